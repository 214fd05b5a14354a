/* The chip include of a program written for the ATmega323. */
#ifndef __AVR_ATmega323__
#error "the program is written for the ATmega323: build it with the matching -mmcu"
#endif
#include "quorvel_avr/common.h"
