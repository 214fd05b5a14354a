#pragma chip PIC16F877
#include <int16CXX.H>

//Définition des sorties
#pragma bit LED         @ PORTB.0 
#pragma bit VOYANT      @ PORTD.0    
#pragma bit RELAIS      @ PORTA.4     

//Définition des entrées
#pragma bit FC          @ PORTE.0 
#pragma bit BP          @ PORTB.1 

//Déclaration des différentes variables
int8 a;
uns16 cpt,duree;

void delay_ms(uns16 millisec);
void delay_us(uns16 microsec);
unsigned char RX_RS232();
void TX_RS232(uns8 valeur);

#pragma origin 4
interrupt int_server(void)
{
int_save_registers
if (T0IF)
{
    T0IF = 0;
    TMR0 = 0x38;
    cpt=cpt+1;
}

if (INTF)
{
    INTF = 0;
    LED=1;
}

if (RCIF)
{
    a=RX_RS232();
}

int_restore_registers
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
 TRISA=0x2F;
 PORTA=0x00;
 TRISB=0xFE;
 PORTB=0x00;
 TRISC=0xFF;
 PORTC=0x00;
 TRISD=0xFE;
 PORTD=0x00;
 TRISE=0x07;
 PORTE=0x00;

 TMR0 = 0x38;
 OPTION = 0x05;
 GIE = 1;
 PEIE = 1;
 RBIE = 0;
 T0IF = 0;
 T0IE = 1;
 INTE = 1;
 INTEDG = 1;
 ADCON1=0x06;
 SPBRG = 0x19;
 TXSTA = 0x24;
 RCIE = 1;
 RCSTA = 0x90;

}

//Programme Principal
void main(void)
{
    init();

    LED=0;
    VOYANT=1;
}
