#include <90s8535.h>
#include <delay.h>
#include <stdlib.h>
//Afficheur LCD
#asm
   .equ __lcd_port=0x15
#endasm
#include <lcd.h>

//I2C
#asm
   .equ __i2c_port=0x12
   .equ __sda_bit=0
#endasm
#include <i2c.h>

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
unsigned short C1,C2,C3,C4,C5,C6;    //Variables compteur
volatile unsigned short TX1  ,TX2  ;    //Variables tempo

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
 DDRB=0x03;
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
