/* The registers and flags of a PIC16 chip as plain host variables, with
   the types of the dialect, for a CC5X program compiled as a shared
   object and driven by the tests' host runner. A name the chip lacks is
   not declared, so a program that uses it does not build. */
#ifndef QUORVEL_CC5X_REGISTERS_H
#define QUORVEL_CC5X_REGISTERS_H

typedef unsigned char uns8;
typedef unsigned short uns16;
typedef unsigned int uns24; /* 32 bits on the host: no wrap at 24 bits */
typedef unsigned int uns32;
typedef signed char int8;
typedef short int16;
typedef int int24;
typedef int int32;
/* A bit variable holds 0 or 1; any other value stored in it reads as 1. */
typedef _Bool bit;

typedef struct {
    unsigned char b0 : 1, b1 : 1, b2 : 1, b3 : 1, b4 : 1, b5 : 1, b6 : 1, b7 : 1;
} qv_bits8_t;
typedef struct {
    unsigned short b0 : 1, b1 : 1, b2 : 1, b3 : 1, b4 : 1, b5 : 1, b6 : 1, b7 : 1, b8 : 1, b9 : 1,
        b10 : 1, b11 : 1, b12 : 1, b13 : 1, b14 : 1, b15 : 1;
} qv_bits16_t;

/* NAME.n of the dialect: an lvalue that reads and writes one bit. */
#define QV_BIT(var, n) (((qv_bits8_t*)&(var))->b##n)
#define QV_BIT16(var, n) (((qv_bits16_t*)&(var))->b##n)

/* Registers by group, with their values after reset. */
#define QV_CORE_REGISTERS(X)                                                                       \
    X(STATUS, 0x18)                                                                                \
    X(FSR, 0) X(TMR0, 0) X(OPTION_REG, 0xFF) X(PORTA, 0) X(TRISA, 0xFF) X(PORTB, 0) X(TRISB, 0xFF)
#define QV_INTERRUPT_REGISTERS(X) X(INTCON, 0)
#define QV_TIMER1_REGISTERS(X)                                                                     \
    X(T1CON, 0) X(TMR1H, 0) X(TMR1L, 0) X(PIR1, 0) X(PIE1, 0) X(TMR2, 0) X(T2CON, 0) X(PR2, 0xFF)
#define QV_USART_REGISTERS(X) X(TXSTA, 0x02) X(RCSTA, 0) X(TXREG, 0) X(RCREG, 0) X(SPBRG, 0)
#define QV_ADC_REGISTERS(X) X(ADCON0, 0) X(ADCON1, 0) X(ADRESH, 0) X(ADRESL, 0)
#define QV_PORTC_REGISTERS(X) X(PORTC, 0) X(TRISC, 0xFF)
#define QV_PORTD_PORTE_REGISTERS(X) X(PORTD, 0) X(TRISD, 0xFF) X(PORTE, 0) X(TRISE, 0x07)
#define QV_COMPARATOR_REGISTERS(X) X(CMCON, 0)

#define QV_DEFINE_REGISTER(name, reset) unsigned char name = reset;
QV_CORE_REGISTERS(QV_DEFINE_REGISTER)
#if QV_HAS_INTERRUPTS
QV_INTERRUPT_REGISTERS(QV_DEFINE_REGISTER)
#endif
#if QV_HAS_TIMER1
QV_TIMER1_REGISTERS(QV_DEFINE_REGISTER)
#endif
#if QV_HAS_USART
QV_USART_REGISTERS(QV_DEFINE_REGISTER)
#endif
#if QV_HAS_ADC
QV_ADC_REGISTERS(QV_DEFINE_REGISTER)
#endif
#if QV_HAS_PORTC
QV_PORTC_REGISTERS(QV_DEFINE_REGISTER)
#endif
#if QV_HAS_PORTD_PORTE
QV_PORTD_PORTE_REGISTERS(QV_DEFINE_REGISTER)
#endif
#if QV_HAS_COMPARATORS
QV_COMPARATOR_REGISTERS(QV_DEFINE_REGISTER)
#endif

/* The table the host runner reads the registers through. */
struct quorvel_register {
    const char* name;
    unsigned char* address;
};
#define QV_LIST_REGISTER(name, reset) {#name, &name},
/* clang-format off */
const struct quorvel_register quorvel_registers[] = {
    QV_CORE_REGISTERS(QV_LIST_REGISTER)
#if QV_HAS_INTERRUPTS
    QV_INTERRUPT_REGISTERS(QV_LIST_REGISTER)
#endif
#if QV_HAS_TIMER1
    QV_TIMER1_REGISTERS(QV_LIST_REGISTER)
#endif
#if QV_HAS_USART
    QV_USART_REGISTERS(QV_LIST_REGISTER)
#endif
#if QV_HAS_ADC
    QV_ADC_REGISTERS(QV_LIST_REGISTER)
#endif
#if QV_HAS_PORTC
    QV_PORTC_REGISTERS(QV_LIST_REGISTER)
#endif
#if QV_HAS_PORTD_PORTE
    QV_PORTD_PORTE_REGISTERS(QV_LIST_REGISTER)
#endif
#if QV_HAS_COMPARATORS
    QV_COMPARATOR_REGISTERS(QV_LIST_REGISTER)
#endif
    {0, 0}};
/* clang-format on */
const char quorvel_chip_name[] = QV_CHIP_NAME;

/* The dialect's names of registers and flags. */
#define OPTION OPTION_REG
#define INTEDG QV_BIT(OPTION_REG, 6)
#if QV_HAS_INTERRUPTS
#define GIE QV_BIT(INTCON, 7)
#if QV_HAS_EEIE_IN_INTCON
#define EEIE QV_BIT(INTCON, 6)
#else
#define PEIE QV_BIT(INTCON, 6)
#endif
#define T0IE QV_BIT(INTCON, 5)
#define INTE QV_BIT(INTCON, 4)
#define RBIE QV_BIT(INTCON, 3)
#define T0IF QV_BIT(INTCON, 2)
#define INTF QV_BIT(INTCON, 1)
#define RBIF QV_BIT(INTCON, 0)
#endif
#if QV_HAS_TIMER1
#define TMR1ON QV_BIT(T1CON, 0)
#define TMR1IF QV_BIT(PIR1, 0)
#define TMR1IE QV_BIT(PIE1, 0)
#define TMR2IF QV_BIT(PIR1, 1)
#define TMR2IE QV_BIT(PIE1, 1)
#endif
#if QV_HAS_USART
#define TXIF QV_BIT(PIR1, 4)
#define RCIF QV_BIT(PIR1, 5)
#define TXIE QV_BIT(PIE1, 4)
#define RCIE QV_BIT(PIE1, 5)
#define TRMT QV_BIT(TXSTA, 1)
#define BRGH QV_BIT(TXSTA, 2)
#define TXEN QV_BIT(TXSTA, 5)
#define CREN QV_BIT(RCSTA, 4)
#define SPEN QV_BIT(RCSTA, 7)
#endif
#if QV_HAS_ADC
#define ADON QV_BIT(ADCON0, 0)
#define GO QV_BIT(ADCON0, 2)
#define ADIF QV_BIT(PIR1, 6)
#define ADIE QV_BIT(PIE1, 6)
#endif

/* Called by the adapted program at every pass of the main loop and every
   turn of any other while loop; set by the host runner. */
void (*quorvel_pass_hook)(int line) = 0;
void (*quorvel_wait_hook)(int line) = 0;
#define QV_PASS(line) (quorvel_pass_hook ? quorvel_pass_hook(line) : (void)0)
#define QV_WAIT(line) (quorvel_wait_hook ? quorvel_wait_hook(line) : (void)0)

#endif
