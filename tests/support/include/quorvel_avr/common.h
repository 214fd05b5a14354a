/* What every adapted AVR program includes first: avr-libc, the bit access
   of the dialect, its bit variables, its keywords, and the interrupt
   vectors by the dialect's names, resolved for the chip being built. */
#ifndef QUORVEL_AVR_COMMON_H
#define QUORVEL_AVR_COMMON_H

#include <avr/interrupt.h>
#include <avr/io.h>

typedef struct {
    unsigned char b0 : 1, b1 : 1, b2 : 1, b3 : 1, b4 : 1, b5 : 1, b6 : 1, b7 : 1;
} qv_bits8_t;
typedef struct {
    unsigned int b0 : 1, b1 : 1, b2 : 1, b3 : 1, b4 : 1, b5 : 1, b6 : 1, b7 : 1, b8 : 1, b9 : 1,
        b10 : 1, b11 : 1, b12 : 1, b13 : 1, b14 : 1, b15 : 1;
} qv_bits16_t;

/* NAME.n of the dialect: an lvalue that reads and writes one bit. */
#define QV_BIT(reg, n) (((volatile qv_bits8_t*)&(reg))->b##n)
#define QV_BIT16(reg, n) (((volatile qv_bits16_t*)&(reg))->b##n)

/* A bit variable holds 0 or 1; any other value stored in it reads as 1. */
typedef _Bool bit;

#define flash const
#define eeprom __attribute__((section(".eeprom")))

/* Interrupt vectors by the dialect's names. A vector the chip lacks
   expands to a declaration the compiler rejects, naming the vector. */
#define QV_NO_VECTOR(name) no_##name##_interrupt_on_this_chip[-1]

#if defined(TIMER0_OVF_vect)
#define QV_VECTOR_TIM0_OVF TIMER0_OVF_vect
#elif defined(TIMER0_OVF0_vect)
#define QV_VECTOR_TIM0_OVF TIMER0_OVF0_vect
#else
#define QV_VECTOR_TIM0_OVF QV_NO_VECTOR(TIM0_OVF)
#endif

#if defined(TIMER0_COMP_vect)
#define QV_VECTOR_TIM0_COMP TIMER0_COMP_vect
#else
#define QV_VECTOR_TIM0_COMP QV_NO_VECTOR(TIM0_COMP)
#endif

#if defined(TIMER1_OVF_vect)
#define QV_VECTOR_TIM1_OVF TIMER1_OVF_vect
#elif defined(TIMER1_OVF1_vect)
#define QV_VECTOR_TIM1_OVF TIMER1_OVF1_vect
#else
#define QV_VECTOR_TIM1_OVF QV_NO_VECTOR(TIM1_OVF)
#endif

#if defined(TIMER1_COMPA_vect)
#define QV_VECTOR_TIM1_COMPA TIMER1_COMPA_vect
#elif defined(TIMER1_COMP1_vect)
#define QV_VECTOR_TIM1_COMPA TIMER1_COMP1_vect
#else
#define QV_VECTOR_TIM1_COMPA QV_NO_VECTOR(TIM1_COMPA)
#endif

#if defined(TIMER1_COMPB_vect)
#define QV_VECTOR_TIM1_COMPB TIMER1_COMPB_vect
#else
#define QV_VECTOR_TIM1_COMPB QV_NO_VECTOR(TIM1_COMPB)
#endif

#if defined(TIMER1_CAPT_vect)
#define QV_VECTOR_TIM1_CAPT TIMER1_CAPT_vect
#elif defined(TIMER1_CAPT1_vect)
#define QV_VECTOR_TIM1_CAPT TIMER1_CAPT1_vect
#else
#define QV_VECTOR_TIM1_CAPT QV_NO_VECTOR(TIM1_CAPT)
#endif

#if defined(TIMER2_OVF_vect)
#define QV_VECTOR_TIM2_OVF TIMER2_OVF_vect
#else
#define QV_VECTOR_TIM2_OVF QV_NO_VECTOR(TIM2_OVF)
#endif

#if defined(TIMER2_COMP_vect)
#define QV_VECTOR_TIM2_COMP TIMER2_COMP_vect
#else
#define QV_VECTOR_TIM2_COMP QV_NO_VECTOR(TIM2_COMP)
#endif

#if defined(INT0_vect)
#define QV_VECTOR_EXT_INT0 INT0_vect
#else
#define QV_VECTOR_EXT_INT0 QV_NO_VECTOR(EXT_INT0)
#endif

#if defined(INT1_vect)
#define QV_VECTOR_EXT_INT1 INT1_vect
#else
#define QV_VECTOR_EXT_INT1 QV_NO_VECTOR(EXT_INT1)
#endif

#if defined(INT2_vect)
#define QV_VECTOR_EXT_INT2 INT2_vect
#else
#define QV_VECTOR_EXT_INT2 QV_NO_VECTOR(EXT_INT2)
#endif

/* The UART of the AT90S chips and the USART of the ATmega chips keep
   their own names: a program written for one group fails on the other. */
#if defined(__AVR_AT90S2313__) || defined(__AVR_AT90S8515__) || defined(__AVR_AT90S8535__)
#define QV_VECTOR_UART_RXC UART_RX_vect
#define QV_VECTOR_UART_TXC UART_TX_vect
#define QV_VECTOR_UART_DRE UART_UDRE_vect
#else
#define QV_VECTOR_UART_RXC QV_NO_VECTOR(UART_RXC)
#define QV_VECTOR_UART_TXC QV_NO_VECTOR(UART_TXC)
#define QV_VECTOR_UART_DRE QV_NO_VECTOR(UART_DRE)
#endif

#if defined(USART_RXC_vect)
#define QV_VECTOR_USART_RXC USART_RXC_vect
#elif defined(USART_RX_vect)
#define QV_VECTOR_USART_RXC USART_RX_vect
#else
#define QV_VECTOR_USART_RXC QV_NO_VECTOR(USART_RXC)
#endif

#if defined(USART_TXC_vect)
#define QV_VECTOR_USART_TXC USART_TXC_vect
#elif defined(USART_TX_vect)
#define QV_VECTOR_USART_TXC USART_TX_vect
#else
#define QV_VECTOR_USART_TXC QV_NO_VECTOR(USART_TXC)
#endif

#if defined(USART_UDRE_vect)
#define QV_VECTOR_USART_DRE USART_UDRE_vect
#else
#define QV_VECTOR_USART_DRE QV_NO_VECTOR(USART_DRE)
#endif

#if defined(ADC_vect)
#define QV_VECTOR_ADC_INT ADC_vect
#else
#define QV_VECTOR_ADC_INT QV_NO_VECTOR(ADC_INT)
#endif

#if defined(ANA_COMP_vect)
#define QV_VECTOR_ANA_COMP ANA_COMP_vect
#else
#define QV_VECTOR_ANA_COMP QV_NO_VECTOR(ANA_COMP)
#endif

#if defined(EE_RDY_vect)
#define QV_VECTOR_EE_RDY EE_RDY_vect
#else
#define QV_VECTOR_EE_RDY QV_NO_VECTOR(EE_RDY)
#endif

#if defined(SPI_STC_vect)
#define QV_VECTOR_SPI_STC SPI_STC_vect
#else
#define QV_VECTOR_SPI_STC QV_NO_VECTOR(SPI_STC)
#endif

#if defined(TWI_vect)
#define QV_VECTOR_TWI TWI_vect
#else
#define QV_VECTOR_TWI QV_NO_VECTOR(TWI)
#endif

/* Bit numbers of avr-libc that the dialect's programs use as names of their
   own: the flowchart programs' PWM2() routine (TCCR2 bit on some chips). */
#undef PWM2

#endif
