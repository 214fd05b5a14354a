#include <90s8535.h>
#include <delay.h>
#include <stdlib.h>

//Définition des sorties
#define TX         (PORTD.1) 

//Définition des entrées
#define RX         (PIND.0) 

//Déclaration des différentes variables
volatile unsigned char octet;

unsigned char RX_RS232()
  {unsigned char reception=0;
   if ((USR &0x80)==0x80)
      reception=UDR;
   while ((USR &0x20)==0x00);
   return reception;
  }

void TX_RS232(unsigned char valeur)
  {UDR=valeur;
   while ((USR &0x20)==0x00);
  }

interrupt [UART_RXC] void usart_rx_isr(void)
{
    octet=RX_RS232();
    TX_RS232(octet);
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

 UCR = 0x98;
 UBRR = 0x19;

}

//Programme Principal
void main(void)
{
    init();
    #asm("sei")

    octet=0;
}
