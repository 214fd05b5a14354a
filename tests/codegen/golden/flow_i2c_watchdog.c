#include <mega32.h>
#include <delay.h>
#include <stdlib.h>
//I2C
#asm
   .equ __i2c_port=0x18
   .equ __sda_bit=0
   .equ __scl_bit=1
#endasm
#include <i2c.h>

//Définition des sorties

//Définition des entrées
#define SDA        (PINB.0)  
#define SCL        (PINB.1)  

//Déclaration des différentes variables


void init(void)
{
 PORTA=0x00;
 DDRA=0x00;
 PORTB=0x00;
 DDRB=0x00;
 PORTC=0x00;
 DDRC=0x00;
 PORTD=0x00;
 DDRD=0x00;

}

//Programme Principal
void main(void)
{
    init();
    #asm("sei")
    i2c_init();
    WDTCR=0x0F;

    i2c_start();
    i2c_stop();
}
