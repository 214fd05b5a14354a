#pragma chip PIC16F84A
#include <int16CXX.H>

//Définition des sorties
#pragma bit LED         @ PORTA.0 

//Définition des entrées
#pragma bit BP          @ PORTB.0 
#define _BP             BP==0

//Liste des variables
bit PX1 ,PX2 ;    //Variables étapes
bit X1 ,X2 ;    //Variables étapes
uns16 C1,C2,C3,C4,C5,C6;    //Variables compteur
uns16 TX1  ,TX2  ;    //Variables tempo

#pragma origin 4
interrupt int_server(void)
{
int_save_registers
if (T0IF)
{
 T0IF = 0;

if (X1 ) TX1  ++;    else TX1  =0;
if (X2 ) TX2  ++;    else TX2  =0;
}
int_restore_registers
}


void init(void)
{
 TRISA=0x3E;
 PORTA=0x00;
 TRISB=0xFF;
 PORTB=0x00;
 OPTION = 0x07;
 GIE = 1;
 EEIE = 0;
 RBIE = 0;
 T0IF = 0;
 T0IE = 1;
 INTE = 0;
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

PX1 =X1 ;
PX2 =X2 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((BP)))
   {X1  =0;X2  =1;}
if ((X2  ) && ((_BP)))
   {X2  =0;X1  =1;}
   };
}
