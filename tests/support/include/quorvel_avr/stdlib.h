/* avr-libc's stdlib with the two-argument conversions of the dialect. */
#ifndef QUORVEL_AVR_STDLIB_H
#define QUORVEL_AVR_STDLIB_H
#include <stdlib.h>

static inline char* quorvel_itoa(int value, char* text) {
    return itoa(value, text, 10);
}
static inline char* quorvel_ltoa(long value, char* text) {
    return ltoa(value, text, 10);
}
#define itoa(value, text) quorvel_itoa((value), (char*)(text))
#define ltoa(value, text) quorvel_ltoa((value), (char*)(text))
#endif
