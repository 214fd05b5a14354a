#include <mega16.h>
#include <delay.h>
#include <stdlib.h>

//Définition des sorties

//Définition des entrées

//Déclaration des différentes variables
char a;
unsigned char b,c;
short d;
unsigned short e;
long f;
unsigned long g,h;


void init(void)
{
 PORTA=0x00;
 DDRA=0x00;
 PORTB=0x00;
 DDRB=0x00;
 PORTC=0x00;
 DDRC=0x00;
 PORTD=0x00;
 DDRD=0x00;

}

//Programme Principal
void main(void)
{
    init();

    a=1;
    b=a+2;
    g=b*100;
}
