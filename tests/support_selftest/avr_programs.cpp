/*
 * Builds the source text of small AVR dialect programs for the tests. AvrFrameProgram starts with
 * the line from AvrChipInclude, adds a fixed body with one chip-dependent value, the TIMSK mask,
 * and passes the result through WithCrLf once. The tests look up lines of this text literally, odd
 * spacing included, so a change to the body can break them.
 */
#include "tests/support_selftest/avr_programs.h"

#include <map>

namespace quorvel::testtools {

std::string AvrChipInclude(const std::string& chip) {
    static const std::map<std::string, std::string> includes = {
        {"AT90S2313", "90s2313.h"},   {"AT90S8515", "90s8515.h"},  {"AT90S8535", "90s8535.h"},
        {"ATmega16", "mega16.h"},     {"ATmega32", "mega32.h"},    {"ATmega323", "mega323.h"},
        {"ATmega8515", "mega8515.h"}, {"ATmega8535", "mega8535.h"}};
    // at() throws std::out_of_range for a chip that is not in the table, so a misspelt name stops
    // the test instead of giving a wrong include.
    return "#include <" + includes.at(chip) + ">";
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Every LF gains a CR, even one that already has it, so this must be applied only once to
        // a text.
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string AvrFrameProgram(const std::string& chip) {
    // The Timer 0 overflow enable bit is bit 1 on these chips, bit 0 on the
    // others.
    bool bit1 = chip == "AT90S8515" || chip == "ATmega8515" || chip == "AT90S2313";
    // For ATmega8515 the program gets TIMSK=0x02; and for ATmega16 TIMSK=0x01;.
    std::string timerMask = bit1 ? "0x02" : "0x01";
    // The accented letters are single bytes in ordinary literals because raw strings do not
    // process escapes. They also stand apart from the text that follows: in one literal, the f of
    // "finition" would be read as a further hex digit of the escape.
    return WithCrLf(AvrChipInclude(chip) +
                    R"(
#include <delay.h>
#include <stdlib.h>
//Afficheur LCD
#asm
   .equ __lcd_port=0x18
#endasm
#include <lcd.h>

//I2C
#asm
   .equ __i2c_port=0x18
   .equ __sda_bit=0
   .equ __scl_bit=1
#endasm
#include <i2c.h>

//D)"
                    "\xE9"
                    R"(finition des sorties
#define LED                (PORTB.3)   
//D)"
                    "\xE9"
                    R"(finition des entr)"
                    "\xE9"
                    R"(es
#define BP1                (PIND.4==1)  

#define _BP1               (PIND.4==0)   

//Liste des variables
bit PX1 ,PX2 ;    //Variables )"
                    "\xE9"
                    R"(tapes
bit X1 ,X2 ;    //Variables )"
                    "\xE9"
                    R"(tapes
unsigned short C1,C2,C3,C4,C5,C6;    //Variables compteur
unsigned short TX1  ,TX2  ;    //Variables tempo

void lcd_aff_nbr(unsigned short nombre)
   {unsigned char texte[6];
    itoa(nombre,texte);
    lcd_puts(texte);
   }

interrupt [TIM0_OVF] void timer0_ovf_isr(void)
{
 TCNT0 = 0xD9;

if (X1 ) TX1  ++;    else TX1  =0;
if (X2 ) TX2  ++;    else TX2  =0;
}

interrupt [EXT_INT0] void ext_int0_isr(void)
{
C1++;
}

interrupt [EXT_INT1] void ext_int1_isr(void)
{
C2--;
}

void init(void)
{
 PORTB=0xF7;
 DDRB=0x08;
 PORTD=0xFF;
 DDRD=0x00;

 TCCR0 = 0x00;
 TCNT0 = 0xD9;
 TCCR0 = 0x05;

 MCUCR=0x00;
 GIFR=0x00;

 TIMSK=)" + timerMask +
                    R"(;
}

//Programme Principal
void main(void)
{
init();
#asm("sei")
    i2c_init();
    lcd_init(16);

C1=0;C2=0;C3=0;C4=0;C5=0;C6=0;
X1 =1;
X2 =0;

while(1)
   {
//Mise )"
                    "\xE0"
                    R"( un des sorties en fonction des )"
                    "\xE9"
                    R"(tapes

if (X2 )
   LED   =1;
   else
   LED   =0;
if ((PX2 ==0) && (X2 ==1))
   delay_ms(1)    ;
lcd_gotoxy(0,0);
lcd_aff_nbr(TX1  );

PX1 =X1 ;
PX2 =X2 ;

//Gestion de l')"
                    "\xE9"
                    R"(volution du grafcet
if ((X1 ) && ((BP1)))
   {X1 =0;X2 =1;}
if ((X2 ) && ((_BP1)))
   {X2 =0;X1 =1;}
   };
}
)");
}

} // namespace quorvel::testtools
