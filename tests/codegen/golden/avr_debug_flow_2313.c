#include <90s2313.h>
#include <delay.h>
#include <stdlib.h>

//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées

//Déclaration des différentes variables
volatile unsigned char n;
unsigned long grand;
volatile unsigned short map;
volatile unsigned char OK;

//Sous programme "Mise au point"
void lpt(unsigned short sortie)
{
unsigned char decalage; 
    decalage=0;
    while (decalage<16)
      { if (PINB.7)
         {if (((sortie>>decalage) & 0x01)==0x01)
           PORTB.6=1;
           else
           PORTB.6=0;
      while (PINB.7);
      decalage++;  
         }
       } 
}

interrupt [TIM1_OVF] void timer1_ovf_isr(void)
{unsigned short PA,PB,PC,PD;
TCNT1H=0xFF;
TCNT1L=0xD9;
if (PINB.5) 
   {PORTB.6=0;
    OK=1; 
    lpt(map); 
    PA=0x00;
    PB=PINB;
    PC=0x00;
    PD=PIND;
    lpt(PA+(PB<<8));
    lpt(PC+(PD<<8));
    lpt(n);
    while (PINB.5); 
   }
   else
   PORTB.6=1; 
}
void step(unsigned short envoi)
     {
      OK=0;
      map=envoi;
      while (OK==0);
     }


void init(void)
{
 PORTB=0x00;
 DDRB=0x41;
 PORTD=0x00;
 DDRD=0x00;

 TCCR1A=0x00;
 TCCR1B=0x00;
 TCNT1H=0xFF;
 TCNT1L=0xD9;
 OCR1AL=0x00;
 OCR1AH=0x00;
 TCCR1A=0x00;
 TCCR1B=0x05;

 PORTB.6=1;

 TIMSK=0x80;

}

//Programme Principal
void main(void)
{
    init();
    #asm("sei")

    LED=1;
    step(256);
    n=n+1;
    step(512);
}
