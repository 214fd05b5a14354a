#include <mega16.h>
#include <delay.h>
#include <stdlib.h>

//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées

//Déclaration des différentes variables

void CLIGNE(void)
{
LED=!LED;
}

void init(void)
{
 PORTA=0x00;
 DDRA=0x00;
 PORTB=0x00;
 DDRB=0x01;
 PORTC=0x00;
 DDRC=0x00;
 PORTD=0x00;
 DDRD=0x00;

}

//Programme Principal
void main(void)
{
    init();

    CLIGNE();
    delay_ms(100);
}
