#include <mega16.h>
#include <delay.h>
#include <stdlib.h>


//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées
#define BP         (PINA.4==1) 

#define _BP        (PINA.4==0)  

//Liste des variables
bit PX1 ,PX2 ;    //Variables étapes
volatile bit X1 ,X2 ;    //Variables étapes
unsigned short C1,C2,C3,C4,C5,C6;    //Variables compteur
volatile unsigned short TX1  ,TX2  ;    //Variables tempo
volatile unsigned short CAN0,CAN3;

// Conversion CAN
unsigned short CAN(unsigned char entree)
{
ADMUX=entree;
ADCSRA|=0x40;
while ((ADCSRA & 0x10)==0);
ADCSRA|=0x10;
return ADCW;
}

interrupt [TIM0_OVF] void timer0_ovf_isr(void)
{
 TCNT0 = 0xD9;
CAN0=CAN(0);
CAN3=CAN(3);

if (X1 ) TX1  ++;    else TX1  =0;
if (X2 ) TX2  ++;    else TX2  =0;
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

 TCCR0 = 0x00;
 TCNT0 = 0xD9;
 TCCR0 = 0x05;

 GICR|=0x00;
 MCUCR=0x00;
 GIFR=0x00;

 ADCSRA=0x85;

 TIMSK=0x01;
}

//Fonctions définies par l'utilisateur

//Programme Principal
void main(void)
{
init();
#asm("sei")

C1=0;C2=0;C3=0;C4=0;C5=0;C6=0;
X1 =1;
X2 =0;

while(1)
   {
//Mise à un des sorties en fonction des étapes

if (X2 )
   LED   =1;
   else
   LED   =0;

PX1 =X1 ;
PX2 =X2 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((CAN0>512)))
   {X1  =0;X2  =1;}
if ((X2  ) && ((CAN3<100)))
   {X2  =0;X1  =1;}
   };
}
