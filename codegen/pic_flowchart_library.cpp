#include "codegen/pic_flowchart_library.h"

#include <string>

namespace quorvel {

// RX_RS232 does not wait: it returns what RCREG holds, so its caller must already know that a byte
// has arrived.
void AppendPicRs232Routines(PicTexts& out) {
    out.C({"unsigned char RX_RS232()", "  {unsigned char reception;", "      reception=RCREG;",
           "      return reception;", "  }", "", "void TX_RS232(uns8 valeur)", "  {TXREG=valeur;",
           "   while (TRMT==0);", "  }", ""});
}

namespace {

// lcd_command sends the high nibble, then the low one, each with an EN pulse,
// keeping bits 0 to 3 of the port.
void AppendLcdCommand(const std::string& p, PicTexts& out) {
    // With 0x41 to send and 0x05 in the port's low bits, the port is written 0x45, then 0x15.
    out.C({"void lcd_command(uns8 valeur)", " {", "  uns8 decalage,decalage2;", "  EN=1;",
           "  delay_ms(1);"});
    out.C("  decalage=" + p + " & 0x0F;");
    out.C("  decalage2=(valeur & 0xF0);");
    out.C("  " + p + "=decalage | decalage2;");
    out.C({"  EN=0;", "  delay_ms(1);", "  EN=1;"});
    out.C("  decalage=" + p + " & 0x0F;");
    out.C({"  decalage2=(valeur & 0x0F);", "  decalage2=decalage2 << 4;"});
    out.C("  " + p + "=decalage | decalage2;");
    out.C({"  delay_ms(1);", "  EN=0;", "  delay_ms(1);", "  }"});
}

// The 3 nibble is pulsed twice by hand because lcd_command needs 4-bit mode; 0x32 then sends a
// third 3 and the 2 that switches the mode.
void AppendLcdInit(const std::string& p, PicTexts& out) {
    std::string wakeUp = "  " + p + "=" + p + "| 0x30;";
    out.C({"void lcd_init(uns8 taille)", " {", "  RS2=0;EN=0;RD2=0;", "  delay_ms(20);", "  EN=1;",
           "  delay_ms(1);"});
    out.C(wakeUp);
    out.C({"  delay_ms(1);", "  EN=0;", "  delay_ms(10);", "  EN=1;", "  delay_ms(1);"});
    out.C(wakeUp);
    out.C({"  delay_ms(1);", "  EN=0;", "  lcd_command(0x32);", "  lcd_command(0x2C);",
           "  lcd_command(0x01);", "  lcd_command(0x0C);", " }", " "});
}

void AppendLcdClearAndGotoxy(PicTexts& out) {
    out.C({"void lcd_clear()", " {uns8 tempo;", "  RS2=0;EN=0;RD2=0;", "  lcd_command(0x01);",
           "  delay_ms(10);", " }", " "});
    // Line y starts at 0x80 + 64 * y, so x=3, y=1 gives 0xC3.
    out.C({"void lcd_gotoxy(uns8 x,uns8 y)", "  {uns8 position;", "   RS2=0;EN=0;RD2=0;",
           "   position=y << 6;", "   position=0x80+position;", "   position=x+position;",
           "   lcd_command(position);", "  }"});
}

// A minus sign for a negative value, then the digits of the magnitude
// without leading zeros.
void AppendLcdNumber(PicTexts& out) {
    out.C({"void lcd_aff_nbr(int16 valeur)", "  {", "   uns16 valeur2,valeur3,valeur4,valeur5; ",
           "   RS2=1;EN=0;RD2=0;", "   if (valeur<0)", "      {lcd_command(0x2D);",
           "valeur2=-valeur;", "      }", "      else", "      {", "       valeur2=valeur;",
           "      };", "   valeur5=valeur2;"});
    // valeur5 keeps the whole magnitude while valeur2 shrinks, so inner zeros survive: 305 skips
    // 10000 and 1000, then prints 3, 0 and 5.
    for (const char* power : {"10000", "1000", "100", "10"}) {
        std::string below = std::to_string(std::stoi(power) - 1);
        out.C(std::string("   valeur3=(valeur2/") + power + ");");
        out.C("   if (valeur5>" + below + ") lcd_command(valeur3+0x30);");
        out.C(std::string("   valeur4=valeur3*") + power + ";");
        out.C("   valeur2=valeur2-valeur4;");
    }
    out.C({"   lcd_command(valeur2+0x30);", "  }"});
}

void AppendLcdText(PicTexts& out) {
    out.C({"void lcd_putsf(const char *__texte)", " {", "  char __i;", "  RS2=1;EN=0;RD2=0;",
           "  __i=*__texte;", "  while(__i>0)", "  {", "  __texte++;", "  if (__i==0) break;",
           "  lcd_command(__i);", "  __i=*__texte;", "  }", " }", " "});
}

} // namespace

void AppendPicLcdRoutines(std::string_view port, PicTexts& out) {
    std::string p(port);
    AppendLcdCommand(p, out);
    AppendLcdInit(p, out);
    AppendLcdClearAndGotoxy(out);
    AppendLcdNumber(out);
    AppendLcdText(out);
}

// delay_us makes one pass per 12 microseconds asked, rounded down: 100 gives 8 passes.
void AppendPicDelayRoutines(PicTexts& out) {
    // The counts assume a 4 MHz clock whatever the project's clock.
    out.C({"void delay_ms(uns16 millisec)", "// Delays a multiple of 1 milliseconds at 4 MHz",
           "{   uns16 i,i2;", "    for (i2=0;i2<millisec;i2++)", "     for (i=0;i<145;i++);", "}",
           "void delay_us(uns16 microsec)", "// Delays a multiple of 1 microseconds at 4 MHz",
           "{   uns16 i2,i;", "    i=microsec/12;", "    for (i2=0;i2<i;i2++);", "}"});
}

} // namespace quorvel
