#pragma chip PIC16F876
#include <int16CXX.H>

//Définition des sorties
#pragma bit LED         @ PORTA.2 
#pragma bit RS2         @ PORTB.0 
#pragma bit RD2         @ PORTB.1 
#pragma bit EN          @ PORTB.2
#pragma bit DB4         @ PORTB.4 
#pragma bit DB5         @ PORTB.5 
#pragma bit DB6         @ PORTB.6 
#pragma bit DB7         @ PORTB.7 
#pragma bit X1          @ PORTC.0
#pragma bit X2          @ PORTC.1
#pragma bit X3          @ PORTC.2
#pragma bit X4          @ PORTC.3

//Définition des entrées
#pragma bit Y1          @ PORTC.4 
#pragma bit Y2          @ PORTC.5 
#pragma bit Y3          @ PORTC.6 
#pragma bit Y4          @ PORTC.7 

//Déclaration des différentes variables
uns8 touche;
int16 mesure;

void delay_ms(uns16 millisec);
void delay_us(uns16 microsec);
uns16 CAN(uns8 entree);
void lcd_command(uns8 valeur);
void lcd_clear();
void lcd_gotoxy(uns8 x,uns8 y);
void lcd_init(uns8 taille);
void lcd_aff_nbr(int16 valeur);
void lcd_putsf(const char *__texte);

uns8 Keyb();

void affiche(void);
// Conversion CAN
uns16 CAN(uns8 entree)
{
uns16 i;
uns8 registre;
registre=entree * 8;
registre=registre+1;
ADCON0=registre;
GO=1;
while (GO);
i=ADRESH * 256;
i=ADRESL + i;
return i;
}

void affiche(void)
{
lcd_aff_nbr(mesure);
}
void lcd_command(uns8 valeur)
 {
  uns8 decalage,decalage2;
  EN=1;
  delay_ms(1);
  decalage=PORTB & 0x0F;
  decalage2=(valeur & 0xF0);
  PORTB=decalage | decalage2;
  EN=0;
  delay_ms(1);
  EN=1;
  decalage=PORTB & 0x0F;
  decalage2=(valeur & 0x0F);
  decalage2=decalage2 << 4;
  PORTB=decalage | decalage2;
  delay_ms(1);
  EN=0;
  delay_ms(1);
  }
void lcd_init(uns8 taille)
 {
  RS2=0;EN=0;RD2=0;
  delay_ms(20);
  EN=1;
  delay_ms(1);
  PORTB=PORTB| 0x30;
  delay_ms(1);
  EN=0;
  delay_ms(10);
  EN=1;
  delay_ms(1);
  PORTB=PORTB| 0x30;
  delay_ms(1);
  EN=0;
  lcd_command(0x32);
  lcd_command(0x2C);
  lcd_command(0x01);
  lcd_command(0x0C);
 }
 
void lcd_clear()
 {uns8 tempo;
  RS2=0;EN=0;RD2=0;
  lcd_command(0x01);
  delay_ms(10);
 }
 
void lcd_gotoxy(uns8 x,uns8 y)
  {uns8 position;
   RS2=0;EN=0;RD2=0;
   position=y << 6;
   position=0x80+position;
   position=x+position;
   lcd_command(position);
  }
void lcd_aff_nbr(int16 valeur)
  {
   uns16 valeur2,valeur3,valeur4,valeur5; 
   RS2=1;EN=0;RD2=0;
   if (valeur<0)
      {lcd_command(0x2D);
valeur2=-valeur;
      }
      else
      {
       valeur2=valeur;
      };
   valeur5=valeur2;
   valeur3=(valeur2/10000);
   if (valeur5>9999) lcd_command(valeur3+0x30);
   valeur4=valeur3*10000;
   valeur2=valeur2-valeur4;
   valeur3=(valeur2/1000);
   if (valeur5>999) lcd_command(valeur3+0x30);
   valeur4=valeur3*1000;
   valeur2=valeur2-valeur4;
   valeur3=(valeur2/100);
   if (valeur5>99) lcd_command(valeur3+0x30);
   valeur4=valeur3*100;
   valeur2=valeur2-valeur4;
   valeur3=(valeur2/10);
   if (valeur5>9) lcd_command(valeur3+0x30);
   valeur4=valeur3*10;
   valeur2=valeur2-valeur4;
   lcd_command(valeur2+0x30);
  }
void lcd_putsf(const char *__texte)
 {
  char __i;
  RS2=1;EN=0;RD2=0;
  __i=*__texte;
  while(__i>0)
  {
  __texte++;
  if (__i==0) break;
  lcd_command(__i);
  __i=*__texte;
  }
 }
 
uns8 Keyb()
 {uns8 touche;
  touche=16;
  X1=1;X2=0;X3=0;X4=0;
  if (PORTC>15) touche=PORTC;
  X1=0;X2=1;X3=0;X4=0;
  if (PORTC>15) touche=PORTC;
  X1=0;X2=0;X3=1;X4=0;
  if (PORTC>15) touche=PORTC;
  X1=0;X2=0;X3=0;X4=1;
  if (PORTC>15) touche=PORTC;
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
 TRISA=0x3B;
 PORTA=0x00;
 TRISB=0x08;
 PORTB=0x00;
 TRISC=0xF0;
 PORTC=0x00;
 GIE = 1;
 PEIE = 1;
 RBIE = 0;
 T0IF = 0;
 T0IE = 0;
 INTE = 0;
 ADCON1=0x84;

}

//Programme Principal
void main(void)
{
    init();
    lcd_init(16);

    mesure=CAN(1);
    affiche();
    touche=Keyb();
    delay_ms(100);
}
