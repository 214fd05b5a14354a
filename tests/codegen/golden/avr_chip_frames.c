// ---- AT90S2313
#include <90s2313.h>
#include <delay.h>
#include <stdlib.h>


//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées


//Liste des variables
bit PX1 ;    //Variables étapes
volatile bit X1 ;    //Variables étapes
unsigned short C1,C2,C3,C4,C5,C6;    //Variables compteur
volatile unsigned short TX1  ;    //Variables tempo
volatile unsigned short CR1;
volatile bit I_CR1,D_CR1;

interrupt [TIM0_OVF] void timer0_ovf_isr(void)
{
 TCNT0 = 0xD9;

if (X1 ) TX1  ++;    else TX1  =0;
}

interrupt [EXT_INT0] void ext_int0_isr(void)
{
if (I_CR1) CR1++;
if (D_CR1) CR1--;
}

void init(void)
{
 PORTB=0xFE;
 DDRB=0x01;
 PORTD=0xFF;
 DDRD=0x00;

 TCCR0 = 0x00;
 TCNT0 = 0xD9;
 TCCR0 = 0x05;

 GIMSK=0x40;
 MCUCR=0x03;
 GIFR=0x40;

 TIMSK=0x02;
}

//Fonctions définies par l'utilisateur

//Programme Principal
void main(void)
{
init();
#asm("sei")

C1=0;C2=0;C3=0;C4=0;C5=0;C6=0;
CR1=0;
X1 =1;

while(1)
   {
//Mise à un des sorties en fonction des étapes

if (X1 )
   LED   =1;
   else
   LED   =0;

PX1 =X1 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((CR1>3)))
   {X1  =0;X1  =1;}
   };
}
// ---- AT90S8515
#include <90s8515.h>
#include <delay.h>
#include <stdlib.h>


//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées


//Liste des variables
bit PX1 ;    //Variables étapes
volatile bit X1 ;    //Variables étapes
unsigned short C1,C2,C3,C4,C5,C6;    //Variables compteur
volatile unsigned short TX1  ;    //Variables tempo
volatile unsigned short CR1;
volatile bit I_CR1,D_CR1;

interrupt [TIM0_OVF] void timer0_ovf_isr(void)
{
 TCNT0 = 0xD9;

if (X1 ) TX1  ++;    else TX1  =0;
}

interrupt [EXT_INT0] void ext_int0_isr(void)
{
if (I_CR1) CR1++;
if (D_CR1) CR1--;
}

void init(void)
{
 PORTA=0xFF;
 DDRA=0x00;
 PORTB=0xFE;
 DDRB=0x01;
 PORTC=0xFF;
 DDRC=0x00;
 PORTD=0xFF;
 DDRD=0x00;

 TCCR0 = 0x00;
 TCNT0 = 0xD9;
 TCCR0 = 0x05;

 GIMSK=0x40;
 MCUCR=0x03;
 GIFR=0x40;

 TIMSK=0x02;
}

//Fonctions définies par l'utilisateur

//Programme Principal
void main(void)
{
init();
#asm("sei")

C1=0;C2=0;C3=0;C4=0;C5=0;C6=0;
CR1=0;
X1 =1;

while(1)
   {
//Mise à un des sorties en fonction des étapes

if (X1 )
   LED   =1;
   else
   LED   =0;

PX1 =X1 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((CR1>3)))
   {X1  =0;X1  =1;}
   };
}
// ---- AT90S8535
#include <90s8535.h>
#include <delay.h>
#include <stdlib.h>


//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées


//Liste des variables
bit PX1 ;    //Variables étapes
volatile bit X1 ;    //Variables étapes
unsigned short C1,C2,C3,C4,C5,C6;    //Variables compteur
volatile unsigned short TX1  ;    //Variables tempo
volatile unsigned short CR1;
volatile bit I_CR1,D_CR1;
volatile unsigned short CAN1;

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
CAN1=CAN(1);

if (X1 ) TX1  ++;    else TX1  =0;
}

interrupt [EXT_INT0] void ext_int0_isr(void)
{
if (I_CR1) CR1++;
if (D_CR1) CR1--;
}

void init(void)
{
 PORTA=0xFD;
 DDRA=0x00;
 PORTB=0xFE;
 DDRB=0x01;
 PORTC=0xFF;
 DDRC=0x00;
 PORTD=0xFF;
 DDRD=0x00;

 TCCR0 = 0x00;
 TCNT0 = 0xD9;
 TCCR0 = 0x05;

 GIMSK=0x40;
 MCUCR=0x03;
 GIFR=0x40;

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
CR1=0;
X1 =1;

while(1)
   {
//Mise à un des sorties en fonction des étapes

if (X1 )
   LED   =1;
   else
   LED   =0;

PX1 =X1 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((CR1>3)))
   {X1  =0;X1  =1;}
   };
}
// ---- ATmega16
#include <mega16.h>
#include <delay.h>
#include <stdlib.h>


//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées


//Liste des variables
bit PX1 ;    //Variables étapes
volatile bit X1 ;    //Variables étapes
unsigned short C1,C2,C3,C4,C5,C6;    //Variables compteur
volatile unsigned short TX1  ;    //Variables tempo
volatile unsigned short CR1;
volatile bit I_CR1,D_CR1;
volatile unsigned short CAN1;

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
CAN1=CAN(1);

if (X1 ) TX1  ++;    else TX1  =0;
}

interrupt [EXT_INT0] void ext_int0_isr(void)
{
if (I_CR1) CR1++;
if (D_CR1) CR1--;
}

void init(void)
{
 PORTA=0xFD;
 DDRA=0x00;
 PORTB=0xFE;
 DDRB=0x01;
 PORTC=0xFF;
 DDRC=0x00;
 PORTD=0xFF;
 DDRD=0x00;

 TCCR0 = 0x00;
 TCNT0 = 0xD9;
 TCCR0 = 0x05;

 GICR|=0x40;
 MCUCR=0x03;
 GIFR=0x40;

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
CR1=0;
X1 =1;

while(1)
   {
//Mise à un des sorties en fonction des étapes

if (X1 )
   LED   =1;
   else
   LED   =0;

PX1 =X1 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((CR1>3)))
   {X1  =0;X1  =1;}
   };
}
// ---- ATmega32
#include <mega32.h>
#include <delay.h>
#include <stdlib.h>


//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées


//Liste des variables
bit PX1 ;    //Variables étapes
volatile bit X1 ;    //Variables étapes
unsigned short C1,C2,C3,C4,C5,C6;    //Variables compteur
volatile unsigned short TX1  ;    //Variables tempo
volatile unsigned short CR1;
volatile bit I_CR1,D_CR1;
volatile unsigned short CAN1;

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
CAN1=CAN(1);

if (X1 ) TX1  ++;    else TX1  =0;
}

interrupt [EXT_INT0] void ext_int0_isr(void)
{
if (I_CR1) CR1++;
if (D_CR1) CR1--;
}

void init(void)
{
 PORTA=0xFD;
 DDRA=0x00;
 PORTB=0xFE;
 DDRB=0x01;
 PORTC=0xFF;
 DDRC=0x00;
 PORTD=0xFF;
 DDRD=0x00;

 TCCR0 = 0x00;
 TCNT0 = 0xD9;
 TCCR0 = 0x05;

 GICR|=0x40;
 MCUCR=0x03;
 GIFR=0x40;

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
CR1=0;
X1 =1;

while(1)
   {
//Mise à un des sorties en fonction des étapes

if (X1 )
   LED   =1;
   else
   LED   =0;

PX1 =X1 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((CR1>3)))
   {X1  =0;X1  =1;}
   };
}
// ---- ATmega323
#include <mega323.h>
#include <delay.h>
#include <stdlib.h>


//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées


//Liste des variables
bit PX1 ;    //Variables étapes
volatile bit X1 ;    //Variables étapes
unsigned short C1,C2,C3,C4,C5,C6;    //Variables compteur
volatile unsigned short TX1  ;    //Variables tempo
volatile unsigned short CR1;
volatile bit I_CR1,D_CR1;
volatile unsigned short CAN1;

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
CAN1=CAN(1);

if (X1 ) TX1  ++;    else TX1  =0;
}

interrupt [EXT_INT0] void ext_int0_isr(void)
{
if (I_CR1) CR1++;
if (D_CR1) CR1--;
}

void init(void)
{
 PORTA=0xFD;
 DDRA=0x00;
 PORTB=0xFE;
 DDRB=0x01;
 PORTC=0xFF;
 DDRC=0x00;
 PORTD=0xFF;
 DDRD=0x00;

 TCCR0 = 0x00;
 TCNT0 = 0xD9;
 TCCR0 = 0x05;

 GICR|=0x40;
 MCUCR=0x03;
 GIFR=0x40;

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
CR1=0;
X1 =1;

while(1)
   {
//Mise à un des sorties en fonction des étapes

if (X1 )
   LED   =1;
   else
   LED   =0;

PX1 =X1 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((CR1>3)))
   {X1  =0;X1  =1;}
   };
}
// ---- ATmega8515
#include <mega8515.h>
#include <delay.h>
#include <stdlib.h>


//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées


//Liste des variables
bit PX1 ;    //Variables étapes
volatile bit X1 ;    //Variables étapes
unsigned short C1,C2,C3,C4,C5,C6;    //Variables compteur
volatile unsigned short TX1  ;    //Variables tempo
volatile unsigned short CR1;
volatile bit I_CR1,D_CR1;

interrupt [TIM0_OVF] void timer0_ovf_isr(void)
{
 TCNT0 = 0xD9;

if (X1 ) TX1  ++;    else TX1  =0;
}

interrupt [EXT_INT0] void ext_int0_isr(void)
{
if (I_CR1) CR1++;
if (D_CR1) CR1--;
}

void init(void)
{
 PORTA=0xFF;
 DDRA=0x00;
 PORTB=0xFE;
 DDRB=0x01;
 PORTC=0xFF;
 DDRC=0x00;
 PORTD=0xFF;
 DDRD=0x00;

 TCCR0 = 0x00;
 TCNT0 = 0xD9;
 TCCR0 = 0x05;

 GICR|=0x40;
 MCUCR=0x03;
 GIFR=0x40;

 TIMSK=0x02;
}

//Fonctions définies par l'utilisateur

//Programme Principal
void main(void)
{
init();
#asm("sei")

C1=0;C2=0;C3=0;C4=0;C5=0;C6=0;
CR1=0;
X1 =1;

while(1)
   {
//Mise à un des sorties en fonction des étapes

if (X1 )
   LED   =1;
   else
   LED   =0;

PX1 =X1 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((CR1>3)))
   {X1  =0;X1  =1;}
   };
}
// ---- ATmega8535
#include <mega8535.h>
#include <delay.h>
#include <stdlib.h>


//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées


//Liste des variables
bit PX1 ;    //Variables étapes
volatile bit X1 ;    //Variables étapes
unsigned short C1,C2,C3,C4,C5,C6;    //Variables compteur
volatile unsigned short TX1  ;    //Variables tempo
volatile unsigned short CR1;
volatile bit I_CR1,D_CR1;
volatile unsigned short CAN1;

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
CAN1=CAN(1);

if (X1 ) TX1  ++;    else TX1  =0;
}

interrupt [EXT_INT0] void ext_int0_isr(void)
{
if (I_CR1) CR1++;
if (D_CR1) CR1--;
}

void init(void)
{
 PORTA=0xFD;
 DDRA=0x00;
 PORTB=0xFE;
 DDRB=0x01;
 PORTC=0xFF;
 DDRC=0x00;
 PORTD=0xFF;
 DDRD=0x00;

 TCCR0 = 0x00;
 TCNT0 = 0xD9;
 TCCR0 = 0x05;

 GICR|=0x40;
 MCUCR=0x03;
 GIFR=0x40;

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
CR1=0;
X1 =1;

while(1)
   {
//Mise à un des sorties en fonction des étapes

if (X1 )
   LED   =1;
   else
   LED   =0;

PX1 =X1 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((CR1>3)))
   {X1  =0;X1  =1;}
   };
}
