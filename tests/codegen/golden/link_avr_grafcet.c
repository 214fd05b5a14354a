//Sous programme "Mise au point"
void lpt(unsigned short sortie)
{
unsigned char decalage; 
    decalage=0;
    while (decalage<16)
      { if (PINB.7)
         {if (((sortie>>decalage) & 0x01)==0x01)
           PORTB.6=1;
           else
           PORTB.6=0;
      while (PINB.7);
      decalage++;  
         }
       } 
}

interrupt [TIM2_OVF] void timer2_ovf_isr(void)
{unsigned short PA,PB,PC,PD;
 unsigned short E1,E2,E3,E4,E5,E6;
TCNT2=0;
if (PINB.5) 
   {PORTB.6=0;
    E1=0;
    E2=0;
    E3=0;
    E4=0;
    E5=0;
    E6=0;
    if (X1) E1=E1+1;
    if (X15) E1=E1+16384;
    if (X16) E1=E1+32768;
    if (X17) E2=E2+1;
    lpt(E1);
    lpt(E2);
    lpt(E3);
    lpt(E4);
    lpt(E5);
    lpt(E6);
    PA=PINA;
    PB=PINB;
    PC=PINC;
    PD=PIND;
    lpt(PA+(PB<<8));
    lpt(PC+(PD<<8));
    lpt(C1);
    lpt(C2);
    lpt(C3);
    lpt(C4);
    lpt(C5);
    lpt(C6);
    lpt(TX1 );
    lpt(CAN0);
    while (PINB.5);
   }
   else
   PORTB.6=1;
}
