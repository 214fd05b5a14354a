/* The chip include of a program written for the ATmega16. */
#ifndef __AVR_ATmega16__
#error "the program is written for the ATmega16: build it with the matching -mmcu"
#endif
#include "quorvel_avr/common.h"
