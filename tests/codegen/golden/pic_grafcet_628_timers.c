#pragma chip PIC16F628
#include <int16CXX.H>

//Définition des sorties
#pragma bit SIRENE      @ PORTB.6    
#pragma bit LED         @ PORTB.7 

//Définition des entrées
#pragma bit BP          @ PORTB.1 
#define _BP             BP==0

//Liste des variables
bit PX1 ,PX2 ,PX10;    //Variables étapes
bit X1 ,X2 ,X10;    //Variables étapes
uns16 C1,C2,C3,C4,C5,C6;    //Variables compteur
uns16 TX1  ,TX10 ,TX2  ;    //Variables tempo
uns16 CR1;
bit I_CR1,D_CR1;

#pragma origin 4
interrupt int_server(void)
{
int_save_registers
if (T0IF)
{
 TMR0 = 0xD9;
 T0IF = 0;

if (X1 ) TX1  ++;    else TX1  =0;
if (X10) TX10 ++;    else TX10 =0;
if (X2 ) TX2  ++;    else TX2  =0;
}
if (INTF)
{
    INTF = 0;
if (I_CR1) CR1++;
if (D_CR1) CR1--;
}

int_restore_registers
}


void init(void)
{
 TRISA=0xFF;
 PORTA=0x00;
 CMCON = 0x07;
 TRISB=0x3F;
 PORTB=0x00;
 TMR0 = 0xD9;
 OPTION = 0x07;
 GIE = 1;
 PEIE = 1;
 RBIE = 0;
 T0IF = 0;
 T0IE = 1;
 INTE = 1;
 INTEDG = 1;
}

//Fonctions définies par l'utilisateur

//Programme Principal
void main(void)
{
init();

C1=0;C2=0;C3=0;C4=0;C5=0;C6=0;
CR1=0;
X1 =1;
X2 =0;
X10=0;

while(1)
   {
//Mise à un des sorties en fonction des étapes

if ((X2 ))
   SIRENE=1;
   else
   SIRENE=0;
if ((X1 )||(X10))
   LED   =1;
   else
   LED   =0;
if ((X1 ))
   I_CR1 =1;
   else
   I_CR1 =0;
if ((PX10==0) && (X10==1))
   C2=CR1         ;
if (((X2 ==1) && (PX2 ==0)))
   C1++  ;

PX1 =X1 ;
PX2 =X2 ;
PX10=X10;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((BP)))
   {X1  =0;X2  =1;}
if ((X2  ) && ((TX2>100)))
   {X2  =0;X10 =1;}
if ((X10 ) && ((C1>=3)))
   {X10 =0;X1  =1;}
   };
}
