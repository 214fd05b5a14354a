/* The chip include of a program written for the ATmega8515. */
#ifndef __AVR_ATmega8515__
#error "the program is written for the ATmega8515: build it with the matching -mmcu"
#endif
#include "quorvel_avr/common.h"
