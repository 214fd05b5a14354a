#include <90s8535.h>
#include <delay.h>
#include <stdlib.h>


//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées
#define BP         (PINC.0==1) 

#define _BP        (PINC.0==0)  

//Liste des variables
bit PX1 ,PX2 ,PX3 ;    //Variables étapes
volatile bit X1 ,X2 ,X3 ;    //Variables étapes
unsigned short C1,C2,C3,C4,C5,C6;    //Variables compteur
volatile unsigned short TX1  ,TX2  ,TX3  ;    //Variables tempo

interrupt [TIM0_OVF] void timer0_ovf_isr(void)
{
 TCNT0 = 0xD9;

if (X1 ) TX1  ++;    else TX1  =0;
if (X2 ) TX2  ++;    else TX2  =0;
if (X3 ) TX3  ++;    else TX3  =0;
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

 GIMSK=0x00;
 MCUCR=0x00;
 GIFR=0x00;

 TIMSK=0x01;
}

//Fonctions définies par l'utilisateur
void init_moteur(void)
{
C3=0;
}


//Programme Principal
void main(void)
{
init();
#asm("sei")

C1=0;C2=0;C3=0;C4=0;C5=0;C6=0;
X1 =1;
X2 =0;
X3 =0;

while(1)
   {
//Mise à un des sorties en fonction des étapes

if (X1 | X3 | X3 )
   LED   =1;
   else
   LED   =0;
if ((PX2 ==0) && (X2 ==1))
   init_moteur()  ;
if (((X1 ==1) && (PX1 ==0))||((X3 ==1) && (PX3 ==0)))
   C2++  ;

PX1 =X1 ;
PX2 =X2 ;
PX3 =X3 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((BP)))
   {X1  =0;X2  =1;}
if ((X2  ) && ((!BP)))
   {X2  =0;X3  =1;}
if ((X3  ) && ((BP)))
   {X3  =0;X1  =1;}
   };
}
