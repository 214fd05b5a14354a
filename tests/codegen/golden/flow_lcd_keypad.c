#include <mega16.h>
#include <delay.h>
#include <stdlib.h>
//Afficheur LCD
#asm
   .equ __lcd_port=0x15
#endasm
#include <lcd.h>

//Définition des sorties
#define X1         (PORTA.0) 
#define X2         (PORTA.1) 
#define X3         (PORTA.2) 
#define X4         (PORTA.3) 
#define RS2        (PORTC.0)  
#define RD2        (PORTC.1)  
#define EN         (PORTC.2) 
#define DB4        (PORTC.4)  
#define DB5        (PORTC.5)  
#define DB6        (PORTC.6)  
#define DB7        (PORTC.7)  

//Définition des entrées
#define Y1         (PINA.4) 
#define Y2         (PINA.5) 
#define Y3         (PINA.6) 
#define Y4         (PINA.7) 

//Déclaration des différentes variables
unsigned char touche;

void lcd_aff_nbr(unsigned short nombre)
   {unsigned char texte[6];
    itoa(nombre,texte);
    lcd_puts(texte);
   }

unsigned char Keyb()
 {unsigned char touche;
  touche=16;
  X1=1;X2=0;X3=0;X4=0;
  if (PINA>15) touche=PINA;
  X1=0;X2=1;X3=0;X4=0;
  if (PINA>15) touche=PINA;
  X1=0;X2=0;X3=1;X4=0;
  if (PINA>15) touche=PINA;
  X1=0;X2=0;X3=0;X4=1;
  if (PINA>15) touche=PINA;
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
 

void init(void)
{
 PORTA=0x00;
 DDRA=0x0F;
 PORTB=0x00;
 DDRB=0x00;
 PORTC=0x00;
 DDRC=0xF7;
 PORTD=0x00;
 DDRD=0x00;

}

//Programme Principal
void main(void)
{
    init();
    #asm("sei")
    lcd_init(16);

    touche=Keyb();
    lcd_aff_nbr(touche);
}
