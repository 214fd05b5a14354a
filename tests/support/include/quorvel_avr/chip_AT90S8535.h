/* The chip include of a program written for the AT90S8535. */
#ifndef __AVR_AT90S8535__
#error "the program is written for the AT90S8535: build it with the matching -mmcu"
#endif
#include "quorvel_avr/common.h"
