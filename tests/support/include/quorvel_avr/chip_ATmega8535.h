/* The chip include of a program written for the ATmega8535. */
#ifndef __AVR_ATmega8535__
#error "the program is written for the ATmega8535: build it with the matching -mmcu"
#endif
#include "quorvel_avr/common.h"
