#include <mega8535.h>
#include <delay.h>
#include <stdlib.h>

//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées

//Déclaration des différentes variables
unsigned short mesure;

// Conversion CAN
unsigned short CAN(unsigned char entree)
{
ADMUX=entree;
ADCSRA|=0x40;
while ((ADCSRA & 0x10)==0);
ADCSRA|=0x10;
return ADCW;
}


void init(void)
{
 PORTA=0xF6;
 DDRA=0x00;
 PORTB=0xFE;
 DDRB=0x01;
 PORTC=0x00;
 DDRC=0x00;
 PORTD=0x00;
 DDRD=0x00;

 ADCSRA=0x85;

}

//Programme Principal
void main(void)
{
    init();

    mesure=CAN(3);
}
