/* The chip include of a program written for the ATmega32. */
#ifndef __AVR_ATmega32__
#error "the program is written for the ATmega32: build it with the matching -mmcu"
#endif
#include "quorvel_avr/common.h"
