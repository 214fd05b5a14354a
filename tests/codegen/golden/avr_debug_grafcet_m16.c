#include <mega16.h>
#include <delay.h>
#include <stdlib.h>


//Définition des sorties
#define LED        (PORTB.0)  
#define MOTEUR     (PORTB.1)     

//Définition des entrées
#define BP         (PINC.0==1) 
#define FC         (PINC.1==1) 

#define _BP        (PINC.0==0)  
#define _FC        (PINC.1==0)  

//Liste des variables
bit PX1 ,PX2 ;    //Variables étapes
volatile bit X1 ,X2 ;    //Variables étapes
volatile unsigned short C1,C2,C3,C4,C5,C6;    //Variables compteur
volatile unsigned short TX1  ,TX2  ;    //Variables tempo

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

interrupt [TIM2_OVF] void timer2_ovf_isr(void)
{unsigned short PA,PB,PC,PD;
 unsigned short E1,E2,E3,E4,E5,E6;
TCNT2=0;
if (PINB.5) 
   {PORTB.6=0;
    E1=0;
    E2=0;
    E3=0;
    E4=0;
    E5=0;
    E6=0;
    if (X2) E1=E1+2;
    lpt(E1);
    lpt(E2);
    lpt(E3);
    lpt(E4);
    lpt(E5);
    lpt(E6);
    PA=PINA;
    PB=PINB;
    PC=PINC;
    PD=PIND;
    lpt(PA+(PB<<8));
    lpt(PC+(PD<<8));
    lpt(C1);
    lpt(C2);
    lpt(C3);
    lpt(C4);
    lpt(C5);
    lpt(C6);
    lpt(TX1  );
    lpt(TX2  );
    while (PINB.5);
   }
   else
   PORTB.6=1;
}
interrupt [TIM0_OVF] void timer0_ovf_isr(void)
{
 TCNT0 = 0xD9;

if (X1 ) TX1  ++;    else TX1  =0;
if (X2 ) TX2  ++;    else TX2  =0;
}

void init(void)
{
 PORTA=0x00;
 DDRA=0x00;
 PORTB=0x00;
 DDRB=0x43;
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

 ASSR=0x00;
 TCCR2=0x07;
 TCNT2=0x00;
 OCR2=0x00;

 PORTB.6=1;

 TIMSK=0x41;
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

if (X1 )
   LED   =1;
   else
   LED   =0;
if (X2 )
   MOTEUR=1;
   else
   MOTEUR=0;
if (((X2 ==1) && (PX2 ==0)))
   C1++  ;

PX1 =X1 ;
PX2 =X2 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((BP)))
   {X1  =0;X2  =1;}
if ((X2  ) && ((FC)))
   {X2  =0;X1  =1;}
   };
}
