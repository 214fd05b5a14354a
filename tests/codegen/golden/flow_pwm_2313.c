#include <90s2313.h>
#include <delay.h>
#include <stdlib.h>

//Définition des sorties
#define S_PWM      (PORTB.3)    

//Définition des entrées

//Déclaration des différentes variables

void PWM1(unsigned long alpha1)
    {
    unsigned short maxi;
    maxi=0x00FF;
    OCR1=maxi-(((100-alpha1) * maxi)/100);
    }


void init(void)
{
 PORTB=0x00;
 DDRB=0x08;
 PORTD=0x00;
 DDRD=0x00;

 TCCR1B = 0x00;
 TCNT1  = 0x0000;
 OCR1   = 0x0000;
 ICR1L   = 0x00;
 ICR1H   = 0x00;
 TCCR1A = 0xA1;
 TCCR1B = 0x05;

}

//Programme Principal
void main(void)
{
    init();
    #asm("sei")

    PWM1(50);
}
