/* The PIC16F84A, for a CC5X program built as a host program. */
#define QV_CHIP_NAME "PIC16F84A"
#define QV_HAS_INTERRUPTS 1
#define QV_HAS_EEIE_IN_INTCON 1
#define QV_HAS_TIMER1 0
#define QV_HAS_USART 0
#define QV_HAS_ADC 0
#define QV_HAS_PORTC 0
#define QV_HAS_PORTD_PORTE 0
#define QV_HAS_COMPARATORS 0
#include "quorvel_cc5x/registers.h"
