#include <mega16.h>
#include <delay.h>
#include <stdlib.h>

//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées

//Déclaration des différentes variables
volatile unsigned char n;

interrupt [TIM0_OVF] void timer0_ovf_isr(void)
{
 TCNT0 = 0x64;
    n=n+1;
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

 TCCR0 = 0x05;
 TCNT0 = 0x64;
 TIMSK=0x01;

}

//Programme Principal
void main(void)
{
    init();
    #asm("sei")

    LED=1;
}
