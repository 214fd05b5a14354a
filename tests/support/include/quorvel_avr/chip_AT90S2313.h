/* The chip include of a program written for the AT90S2313. */
#ifndef __AVR_AT90S2313__
#error "the program is written for the AT90S2313: build it with the matching -mmcu"
#endif
#include "quorvel_avr/common.h"
