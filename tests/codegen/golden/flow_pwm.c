#include <mega16.h>
#include <delay.h>
#include <stdlib.h>

//Définition des sorties
#define S_PWM2     (PORTD.4)     
#define S_PWM1     (PORTD.5)     

//Définition des entrées

//Déclaration des différentes variables

void PWM1(unsigned long alpha1)
    {
    unsigned short maxi;
    maxi=0x03FF;
    OCR1A=maxi-(((100-alpha1) * maxi)/100);
    }

void PWM2(unsigned long alpha2)
    {
    unsigned short maxi;
    maxi=0x03FF;
    OCR1B=maxi-(((100-alpha2) * maxi)/100);
    }


void init(void)
{
 PORTA=0x00;
 DDRA=0x00;
 PORTB=0x00;
 DDRB=0x00;
 PORTC=0x00;
 DDRC=0x00;
 PORTD=0x00;
 DDRD=0x30;

 TCCR1B = 0x00;
 TCNT1  = 0x0000;
 OCR1A  = 0x0000;
 OCR1B  = 0x0000;
 ICR1L   = 0x00;
 ICR1H   = 0x00;
 TCCR1A = 0xA3;
 TCCR1B = 0x02;

}

//Programme Principal
void main(void)
{
    init();
    #asm("sei")

    PWM1(25);
    PWM2(75);
}
