#pragma chip PIC16F877
#include <int16CXX.H>

//Définition des sorties
#pragma bit MOTE51      @ PORTB.1    
#pragma bit MOTE52      @ PORTB.2    
#pragma bit MOTE61      @ PORTB.4    
#pragma bit MOTE62      @ PORTB.5    
#pragma bit MOTE11      @ PORTC.0    
#pragma bit MOTE12      @ PORTC.1    
#pragma bit MOTE21      @ PORTC.2    
#pragma bit MOTE22      @ PORTC.3    
#pragma bit MOTE31      @ PORTC.4    
#pragma bit MOTE32      @ PORTC.5    
#pragma bit MOTE41      @ PORTC.6    
#pragma bit MOTE42      @ PORTC.7    

//Définition des entrées
#pragma bit INFR1       @ PORTA.0    
#define _INFR1          INFR1==0   
#pragma bit MECA2       @ PORTA.1    
#define _MECA2          MECA2==0   
#pragma bit HALL3       @ PORTA.2    
#define _HALL3          HALL3==0   
#pragma bit INFR4       @ PORTA.3    
#define _INFR4          INFR4==0   
#pragma bit HALL6       @ PORTA.5    
#define _HALL6          HALL6==0   
#pragma bit INFR7       @ PORTE.0    
#define _INFR7          INFR7==0   
#pragma bit MECA8       @ PORTE.1    
#define _MECA8          MECA8==0   
#pragma bit HALL9       @ PORTE.2    
#define _HALL9          HALL9==0   
#pragma bit INFR10      @ PORTB.0     
#define _INFR10         INFR10==0    
#pragma bit MECA5       @ PORTA.4     
#define _MECA5          MECA5 ==0    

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
 TMR0 = 0xD9;
 T0IF = 0;

if (X1 ) TX1  ++;    else TX1  =0;
if (X2 ) TX2  ++;    else TX2  =0;
}
int_restore_registers
}


void init(void)
{
 TRISA=0x3F;
 PORTA=0x00;
 TRISB=0xC9;
 PORTB=0x00;
 TRISC=0x00;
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

if ((X2 ))
   MOTE11=1;
   else
   MOTE11=0;
if ((X2 ))
   MOTE21=1;
   else
   MOTE21=0;

PX1 =X1 ;
PX2 =X2 ;

//Gestion de l'évolution du grafcet
if ((X1  ) && ((INFR1)))
   {X1  =0;X2  =1;}
if ((X2  ) && ((_MECA2)&&(HALL3)))
   {X2  =0;X1  =1;}
   };
}
