/* The PIC16F877, for a CC5X program built as a host program. */
#define QV_CHIP_NAME "PIC16F877"
#define QV_HAS_INTERRUPTS 1
#define QV_HAS_EEIE_IN_INTCON 0
#define QV_HAS_TIMER1 1
#define QV_HAS_USART 1
#define QV_HAS_ADC 1
#define QV_HAS_PORTC 1
#define QV_HAS_PORTD_PORTE 1
#define QV_HAS_COMPARATORS 0
#include "quorvel_cc5x/registers.h"
