#include <mega16.h>
#include <delay.h>
#include <stdlib.h>

//Définition des sorties
#define TX         (PORTD.1) 

//Définition des entrées
#define RX         (PIND.0) 

//Déclaration des différentes variables

unsigned char RX_RS232()
  {unsigned char reception=0;
   if ((UCSRA &0x80)==0x80)
      reception=UDR;
   while ((UCSRA &0x20)==0x00);
   return reception;
  }

void TX_RS232(unsigned char valeur)
  {UDR=valeur;
   while ((UCSRA &0x20)==0x00);
  }

interrupt [USART_RXC] void usart_rx_isr(void)
{
    TX_RS232(RX_RS232());
}


void init(void)
{
 PORTA=0x00;
 DDRA=0x00;
 PORTB=0x00;
 DDRB=0x00;
 PORTC=0x00;
 DDRC=0x00;
 PORTD=0x00;
 DDRD=0x02;

 UCSRA = 0x00;
 UCSRB = 0x98;
 UCSRC = 0x86;
 UBRRH = 0x00;
 UBRRL = 0x19;

}

//Programme Principal
void main(void)
{
    init();
    #asm("sei")

    TX_RS232(65);
}
