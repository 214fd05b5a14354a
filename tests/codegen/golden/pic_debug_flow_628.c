#pragma chip PIC16F628
#include <int16CXX.H>

//Définition des sorties
#pragma bit LED         @ PORTB.7 

//Définition des entrées

//E-S Mise au point
#pragma bit DATA        @ PORTB.7
#pragma bit VALID       @ PORTB.3
#pragma bit CLOCK       @ PORTB.6
//Déclaration des différentes variables
uns8 n;
uns16 map;
uns8 OK;
uns16 valeur,PTA,PTB,PTE;

void delay_ms(uns16 millisec);
void delay_us(uns16 microsec);
void lpt(uns16 envoi);
#pragma origin 4
interrupt int_server(void)
{
int_save_registers

if (TMR1IF)
{
 TMR1IF = 0;
 TMR1H=0xD8;
 TMR1L=0xF8;
if (CLOCK==0)
   {
    OK=1;
    DATA=1;
    lpt(map);
    PTA=PORTA;
    PTE=0x00;
    PTE=PTE*64;
    PTB=PORTB*256;
    valeur=PTE+PTA;
    valeur=valeur+PTB;
    lpt(valeur);
           while (CLOCK==0)
               {
               }
                  DATA=1;
             while (CLOCK==1)
               {
               }
    PTA=0x00;
    PTB=0x00;
    valeur=PTA+PTB;
    lpt(valeur);
    lpt(n);
           while (CLOCK==0)
               {
               }
   }
    else
    DATA=0;
};

int_restore_registers
}

void lpt(uns16 envoi)
{
   uns8 decalage;
   uns16 calcul;
    decalage=0;
    while (decalage<16)
        {
        if (CLOCK==1)
           {
           calcul=(envoi&0x0001);
           if (calcul==0x0001)
                  {
                  DATA=0;
                  }
                  else
                  {
                  DATA=1;
                  };
             decalage++;
             envoi=envoi/2;
             while (CLOCK==1)
               {
               }
           };
        }
}

void step(uns16 envoi)
     {
      OK=0;
      map=envoi;
      while (OK==0);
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
 TRISA=0xFF;
 PORTA=0x00;
 CMCON = 0x07;
 TRISB=0x7F;
 PORTB=0x00;
 T1CON=0x31;
 TMR1H=0xD8;
 TMR1L=0xF8;
 PIE1=0x01;
 GIE = 1;
 PEIE = 1;
 RBIE = 0;
 T0IF = 0;
 T0IE = 0;
 INTE = 0;
}

//Programme Principal
void main(void)
{
    init();

    LED=1;
    step(256);
    n=n+1;
    step(512);
}
