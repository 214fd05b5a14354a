#pragma chip PIC16F877
#include <int16CXX.H>

//Définition des sorties
#pragma bit LAMPE       @ PORTD.0   

//Définition des entrées

//Liste des variables
bit PX1 ,PX2 ;    //Variables étapes
bit X1 ,X2 ;    //Variables étapes
uns16 C1,C2,C3,C4,C5,C6;    //Variables compteur
uns16 TX1  ,TX2  ;    //Variables tempo
uns16 CAN0,CAN6;

uns16 moitie(uns16 v);
void attendre(void);
uns16 CAN(uns8 entree);
#pragma origin 4
interrupt int_server(void)
{
int_save_registers
if (T0IF)
{
 TMR0 = 0xD9;
 T0IF = 0;
CAN0=CAN(0);
CAN6=CAN(6);

if (X1 ) TX1  ++;    else TX1  =0;
if (X2 ) TX2  ++;    else TX2  =0;
}
int_restore_registers
}

// Conversion CAN
uns16 CAN(uns8 entree)
{
uns16 i;
uns8 registre;
registre=entree * 8;
registre=registre+1;
ADCON0=registre;
GO=1;
while (GO);
i=ADRESH * 256;
i=ADRESL + i;
return i;
}


void init(void)
{
 TRISA=0x3F;
 PORTA=0x00;
 TRISB=0xFF;
 PORTB=0x00;
 TRISC=0xFF;
 PORTC=0x00;
 TRISD=0xFE;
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
 INTE = 0;
 ADCON1=0x80;

}

//Fonctions définies par l'utilisateur
uns16 moitie(uns16 v)
{
return v/2;
}

void attendre(void)
{
C3=C3+1;
}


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
   LAMPE =1;
   else
   LAMPE =0;
if ((PX1 ==0) && (X1 ==1))
   attendre()     ;

PX1 =X1 ;
PX2 =X2 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((moitie(CAN0)>256)))
   {X1  =0;X2  =1;}
if ((X2  ) && ((CAN6<100)))
   {X2  =0;X1  =1;}
   };
}
