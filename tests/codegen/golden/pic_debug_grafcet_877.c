#pragma chip PIC16F877
#include <int16CXX.H>

//Définition des sorties
#pragma bit LED         @ PORTB.0 
#pragma bit MOTEUR      @ PORTB.1    

//Définition des entrées
#pragma bit BP          @ PORTC.0 
#define _BP             BP==0
#pragma bit FC          @ PORTC.1 
#define _FC             FC==0

//E-S Mise au point
#pragma bit DATA        @ PORTB.7
#pragma bit VALID       @ PORTB.3
#pragma bit CLOCK       @ PORTB.6

//Liste des variables
bit PX1 ,PX2 ;    //Variables étapes
bit X1 ,X2 ;    //Variables étapes
uns16 C1,C2,C3,C4,C5,C6;    //Variables compteur
uns16 TX1  ,TX2  ;    //Variables tempo
uns16 PTA,PTB,PTC,PTD,PTE;
uns16 E1,E2,E3,E4,E5,E6;
uns16 valeur;

void lpt(uns16 envoi);

#pragma origin 4
interrupt int_server(void)
{
int_save_registers
if (T0IF)
{
 TMR0 = 0xD9;
 T0IF = 0;

if (X1 ) TX1  ++;    else TX1  =0;
if (X2 ) TX2  ++;    else TX2  =0;
}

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
    lpt(C2);
    lpt(C3);
    lpt(C4);
    lpt(C5);
    lpt(C6);
    lpt(TX1  );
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

int_restore_registers
}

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

void init(void)
{
 TRISA=0x3F;
 PORTA=0x00;
 TRISB=0x7C;
 PORTB=0x00;
 TRISC=0xFF;
 PORTC=0x00;
 TRISD=0xFF;
 PORTD=0x00;
 TRISE=0x07;
 PORTE=0x00;

 TMR0 = 0xD9;
 OPTION = 0x07;
 GIE = 1;
 PEIE = 1;
 RBIE = 0;
 T0IF = 0;
 T0IE = 1;
 T1CON=0x31;
 TMR1H=0xD8;
 TMR1L=0xF8;
 PIE1=0x01;
 INTE = 0;
 ADCON1=0x06;
}

//Fonctions définies par l'utilisateur

//Programme Principal
void main(void)
{
init();

C1=0;C2=0;C3=0;C4=0;C5=0;C6=0;
X1 =1;
X2 =0;

while(1)
   {
//Mise à un des sorties en fonction des étapes

if ((X1 ))
   LED   =1;
   else
   LED   =0;
if ((X2 ))
   MOTEUR=1;
   else
   MOTEUR=0;
if (((X2 ==1) && (PX2 ==0)))
   C1++  ;

PX1 =X1 ;
PX2 =X2 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((BP)))
   {X1  =0;X2  =1;}
if ((X2  ) && ((FC)))
   {X2  =0;X1  =1;}
   };
}
