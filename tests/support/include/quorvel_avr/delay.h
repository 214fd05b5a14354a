/* Delays of the dialect: counted waits at the F_CPU of the build. */
#ifndef QUORVEL_AVR_DELAY_H
#define QUORVEL_AVR_DELAY_H
#ifndef F_CPU
#define F_CPU 4000000UL
#endif
#include <util/delay.h>

static inline void delay_ms(unsigned int ms) {
    while (ms--)
        _delay_ms(1);
}
static inline void delay_us(unsigned int us) {
    while (us--)
        _delay_us(1);
}
#endif
