#pragma chip PIC16F628
#include <int16CXX.H>

//Définition des sorties
#pragma bit RA5         @ PORTA.5 
#pragma bit RA7         @ PORTA.7 
#pragma bit LED         @ PORTB.7 

//Définition des entrées
#pragma bit RA4         @ PORTA.4  
#pragma bit INT0        @ PORTB.0   

//Déclaration des différentes variables

void delay_ms(uns16 millisec);
void delay_us(uns16 microsec);
#pragma origin 4
interrupt int_server(void)
{
int_save_registers
if (T0IF)
{
    T0IF = 0;
    TMR0 = 0xFF;
    RA5=1;
}

if (INTF)
{
    INTF = 0;
    RA7=1;
}
int_restore_registers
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
 TRISA=0x5F;
 PORTA=0x00;
 CMCON = 0x07;
 TRISB=0x7F;
 PORTB=0x00;
 TMR0 = 0xFF;
 OPTION = 0x07;
 GIE = 1;
 PEIE = 1;
 RBIE = 0;
 T0IF = 0;
 T0IE = 1;
 INTE = 1;
 INTEDG = 0;
}

//Programme Principal
void main(void)
{
    init();

    LED=1;
}
