#pragma chip PIC16F54

//Définition des sorties
#pragma bit LED         @ PORTA.0 

//Définition des entrées
#pragma bit BP          @ PORTB.0 

//Déclaration des différentes variables

void delay_ms(uns16 millisec);
void delay_us(uns16 microsec);
void delay_ms(uns16 millisec)
// Delays a multiple of 1 milliseconds at 4 MHz
{   uns16 i,i2;
    for (i2=0;i2<millisec;i2++)
     for (i=0;i<145;i++);
}
void delay_us(uns16 microsec)
// Delays a multiple of 1 microseconds at 4 MHz
{   uns16 i2,i;
    i=microsec/12;
    for (i2=0;i2<i;i2++);
}

void init(void)
{
 TRISA=0x3E;
 PORTA=0x00;
 TRISB=0xFF;
 PORTB=0x00;
}

//Programme Principal
void main(void)
{
    init();

    LED=1;
}
