#pragma chip PIC16F84A
#include <int16CXX.H>

//Définition des sorties
#pragma bit LED         @ PORTA.0 
#pragma bit X1          @ PORTB.0
#pragma bit X2          @ PORTB.1
#pragma bit X3          @ PORTB.2
#pragma bit X4          @ PORTB.3

//Définition des entrées
#pragma bit Y1          @ PORTB.4 
#pragma bit Y2          @ PORTB.5 
#pragma bit Y3          @ PORTB.6 
#pragma bit Y4          @ PORTB.7 

//Déclaration des différentes variables
int8 a;
uns8 b;
int16 c;
uns16 d;
int32 e;
uns32 f;

void delay_ms(uns16 millisec);
void delay_us(uns16 microsec);
uns8 Keyb();

uns8 Keyb()
 {uns8 touche;
  touche=16;
  X1=1;X2=0;X3=0;X4=0;
  if (PORTB>15) touche=PORTB;
  X1=0;X2=1;X3=0;X4=0;
  if (PORTB>15) touche=PORTB;
  X1=0;X2=0;X3=1;X4=0;
  if (PORTB>15) touche=PORTB;
  X1=0;X2=0;X3=0;X4=1;
  if (PORTB>15) touche=PORTB;
  switch (touche)
     {
     case 0x41:touche=0;break;
     case 0x88:touche=1;break;
     case 0x48:touche=2;break;
     case 0x28:touche=3;break;
     case 0x84:touche=4;break;
     case 0x44:touche=5;break;
     case 0x24:touche=6;break;
     case 0x82:touche=7;break;
     case 0x42:touche=8;break;
     case 0x22:touche=9;break;
     case 0x81:touche=10;break;
     case 0x21:touche=11;break;
     case 0x11:touche=12;break;
     case 0x12:touche=13;break;
     case 0x14:touche=14;break;
     case 0x18:touche=15;break;
     }
     return touche;
  }
 
void delay_ms(uns16 millisec)
// Delays a multiple of 1 milliseconds at 4 MHz
{   uns16 i,i2;
    for (i2=0;i2<millisec;i2++)
     for (i=0;i<145;i++);
}
void delay_us(uns16 microsec)
// Delays a multiple of 1 microseconds at 4 MHz
{   uns16 i2,i;
    i=microsec/12;
    for (i2=0;i2<i;i2++);
}

void init(void)
{
 TRISA=0x3E;
 PORTA=0x00;
 TRISB=0xF0;
 PORTB=0x00;
 GIE = 1;
 EEIE = 0;
 RBIE = 0;
 T0IF = 0;
 T0IE = 0;
 INTE = 0;
}

//Programme Principal
void main(void)
{
    init();

    b=Keyb();
    LED=1;
}
