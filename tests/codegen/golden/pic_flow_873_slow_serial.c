#pragma chip PIC16F873
#include <int16CXX.H>

//Définition des sorties
#pragma bit LED         @ PORTB.0 
#pragma bit TX          @ PORTC.6

//Définition des entrées
#pragma bit RX          @ PORTC.7 

//Déclaration des différentes variables

void delay_ms(uns16 millisec);
void delay_us(uns16 microsec);
uns16 CAN(uns8 entree);
unsigned char RX_RS232();
void TX_RS232(uns8 valeur);

#pragma origin 4
interrupt int_server(void)
{
int_save_registers

if (RCIF)
{
    TX_RS232(CAN(0));
}

int_restore_registers
}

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

unsigned char RX_RS232()
  {unsigned char reception;
      reception=RCREG;
      return reception;
  }

void TX_RS232(uns8 valeur)
  {TXREG=valeur;
   while (TRMT==0);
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
 TRISA=0x3F;
 PORTA=0x00;
 TRISB=0xFE;
 PORTB=0x00;
 TRISC=0xBF;
 PORTC=0x00;
 GIE = 1;
 PEIE = 1;
 RBIE = 0;
 T0IF = 0;
 T0IE = 0;
 INTE = 0;
 ADCON1=0x89;

 SPBRG = 0x9B;
 TXSTA = 0x20;
 RCIE = 1;
 RCSTA = 0x90;

}

//Programme Principal
void main(void)
{
    init();

    TX_RS232(CAN(4));
    LED=1;
}
