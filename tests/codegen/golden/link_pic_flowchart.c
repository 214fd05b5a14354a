//E-S Mise au point
#pragma bit DATA        @ PORTB.7
#pragma bit VALID       @ PORTB.3
#pragma bit CLOCK       @ PORTB.6
uns16 map;
uns8 OK;
uns16 valeur,PTA,PTB,PTE;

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

