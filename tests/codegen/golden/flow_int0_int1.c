#include <mega32.h>
#include <delay.h>
#include <stdlib.h>

//Définition des sorties
#define LED        (PORTB.0)  

//Définition des entrées
#define INT0       (PIND.2)   
#define INT1       (PIND.3)   

//Déclaration des différentes variables

interrupt [EXT_INT0] void ext_int0_isr(void)
{
    LED=1;
}
interrupt [EXT_INT1] void ext_int1_isr(void)
{
    LED=0;
}


void init(void)
{
 PORTA=0x00;
 DDRA=0x00;
 PORTB=0x00;
 DDRB=0x01;
 PORTC=0x00;
 DDRC=0x00;
 PORTD=0x00;
 DDRD=0x00;

 GICR|= 0xC0;
 MCUCR = 0x0C;
 GIFR = 0xC0;

}

//Programme Principal
void main(void)
{
    init();
    #asm("sei")

    LED=0;
}
