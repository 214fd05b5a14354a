#include <90s8535.h>
#include <delay.h>
#include <stdlib.h>

//Définition des sorties
#define LED        (PORTB.0)  
#define MOT        (PORTB.1)  

//Définition des entrées
#define BP         (PIND.2) 

//Déclaration des différentes variables


void init(void)
{
 PORTA=0x00;
 DDRA=0x00;
 PORTB=0x00;
 DDRB=0x03;
 PORTC=0x00;
 DDRC=0x00;
 PORTD=0x00;
 DDRD=0x00;

}

//Programme Principal
void main(void)
{
    init();

    if ((BP==1))                           
       {
       LED=1;
       };
}
