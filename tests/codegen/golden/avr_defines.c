#include <90s8535.h>
#include <delay.h>
#include <stdlib.h>


//Définition des sorties
#define A          (PORTA.0)
#define LAMP       (PORTB.3)   
#define MOTEUR     (PORTC.7)     
#define CR1        (PORTD.5)  

//Définition des entrées
#define B          (PINC.0==1)
#define BOUTON     (PIND.1==1)     

#define _B         (PINC.0==0) 
#define _BOUTON    (PIND.1==0)      

//Liste des variables
bit PX1 ;    //Variables étapes
volatile bit X1 ;    //Variables étapes
unsigned short C1,C2,C3,C4,C5,C6;    //Variables compteur
volatile unsigned short TX1  ;    //Variables tempo
volatile unsigned short CR2;
volatile bit I_CR2,D_CR2;
volatile unsigned short CAN3;

// Conversion CAN
unsigned short CAN(unsigned char entree)
{
ADMUX=entree;
ADCSR|=0x40;
while ((ADCSR & 0x10)==0);
ADCSR|=0x10;
return ADCW;
}

interrupt [TIM0_OVF] void timer0_ovf_isr(void)
{
 TCNT0 = 0xD9;
CAN3=CAN(3);

if (X1 ) TX1  ++;    else TX1  =0;
}

interrupt [EXT_INT1] void ext_int1_isr(void)
{
if (I_CR2) CR2++;
if (D_CR2) CR2--;
}

void init(void)
{
 PORTA=0x00;
 DDRA=0x01;
 PORTB=0x00;
 DDRB=0x08;
 PORTC=0x00;
 DDRC=0x80;
 PORTD=0x00;
 DDRD=0x20;

 TCCR0 = 0x00;
 TCNT0 = 0xD9;
 TCCR0 = 0x05;

 GIMSK=0x80;
 MCUCR=0x0C;
 GIFR=0x80;

 ADCSR=0x85;

 TIMSK=0x01;
}

//Fonctions définies par l'utilisateur

//Programme Principal
void main(void)
{
init();
#asm("sei")

C1=0;C2=0;C3=0;C4=0;C5=0;C6=0;
CR2=0;
X1 =1;

while(1)
   {
//Mise à un des sorties en fonction des étapes

if (X1 )
   LAMP  =1;
   else
   LAMP  =0;

PX1 =X1 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((B)))
   {X1  =0;X1  =1;}
   };
}
