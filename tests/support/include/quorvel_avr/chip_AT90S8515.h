/* The chip include of a program written for the AT90S8515. */
#ifndef __AVR_AT90S8515__
#error "the program is written for the AT90S8515: build it with the matching -mmcu"
#endif
#include "quorvel_avr/common.h"
