//E-S Mise au point
#pragma bit DATA        @ PORTB.7
#pragma bit VALID       @ PORTB.3
#pragma bit CLOCK       @ PORTB.6

uns16 PTA,PTB,PTC,PTD,PTE;
uns16 E1,E2,E3,E4,E5,E6;
uns16 valeur;
void lpt(uns16 envoi);
 T1CON=0x31;
 TMR1H=0xD8;
 TMR1L=0xF8;
 PIE1=0x01;

if (TMR1IF)
{
 TMR1IF = 0;
 TMR1H=0xD8;
 TMR1L=0xF8;
if (CLOCK==0)
   {
    DATA=1;
    E1=0;
    E2=0;
    E3=0;
    E4=0;
    E5=0;
    E6=0;
    if (X2) E1=E1+2;
    if (X17) E2=E2+1;
    lpt(E1);
    lpt(E2);
    lpt(E3);
    lpt(E4);
    lpt(E5);
    lpt(E6);
    PTA=PORTA;
    PTE=(PORTE & 0x03);
    PTE=PTE*64;
    PTB=PORTB*256;
    valeur=PTE+PTA;
    valeur=valeur+PTB;
    lpt(valeur);
           while (CLOCK==0)
               {
               }
           if (PORTE.2==1)
                  {
                  DATA=0;
                  }
                  else
                  {
                  DATA=1;
                  };
             while (CLOCK==1)
               {
               }
    PTC=PORTC;
    PTD=PORTD*256;
    valeur=PTC+PTD;
    lpt(valeur);
    lpt(C1);
    lpt(TX2  );
           while (CLOCK==0)
               {
               }
   }
else
   {
    DATA=0;
   };
};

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
