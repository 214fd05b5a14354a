#include <mega16.h>
#include <delay.h>
#include <stdlib.h>


//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées


//Liste des variables
bit PX1 ,PX2 ;    //Variables étapes
volatile bit X1 ,X2 ;    //Variables étapes
unsigned short C1,C2,C3,C4,C5,C6;    //Variables compteur
volatile unsigned short TX1  ,TX2  ;    //Variables tempo
volatile unsigned short CR1,CR2;
volatile bit I_CR1,I_CR2,D_CR1,D_CR2;

interrupt [TIM0_OVF] void timer0_ovf_isr(void)
{
 TCNT0 = 0xD9;

if (X1 ) TX1  ++;    else TX1  =0;
if (X2 ) TX2  ++;    else TX2  =0;
}

interrupt [EXT_INT0] void ext_int0_isr(void)
{
if (I_CR1) CR1++;
if (D_CR1) CR1--;
}

interrupt [EXT_INT1] void ext_int1_isr(void)
{
if (I_CR2) CR2++;
if (D_CR2) CR2--;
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

 TCCR0 = 0x00;
 TCNT0 = 0xD9;
 TCCR0 = 0x05;

 GICR|=0xC0;
 MCUCR=0x0F;
 GIFR=0xC0;

 TIMSK=0x01;
}

//Fonctions définies par l'utilisateur

//Programme Principal
void main(void)
{
init();
#asm("sei")

C1=0;C2=0;C3=0;C4=0;C5=0;C6=0;
CR1=0;
CR2=0;
X1 =1;
X2 =0;

while(1)
   {
//Mise à un des sorties en fonction des étapes

if (X2 )
   LED   =1;
   else
   LED   =0;
if (X1 )
   I_CR1 =1;
   else
   I_CR1 =0;
if (X1 )
   I_CR2 =1;
   else
   I_CR2 =0;
if (((X2 ==1) && (PX2 ==0)))
   CR1=0 ;

PX1 =X1 ;
PX2 =X2 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((CR1>10)))
   {X1  =0;X2  =1;}
if ((X2  ) && ((CR2>5)))
   {X2  =0;X1  =1;}
   };
}
