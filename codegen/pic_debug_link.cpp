/*
 * Builds, as lists of text lines, the C code that lets a generated PIC program report to the live
 * monitor over pins of port B. The interrupt block sends one frame through lpt: the step words or
 * the flowchart's map, the first port word with one extra bit, the second port word, then the
 * monitored slots. The other end drives CLOCK, and the program changes DATA in time with it. In a
 * flowchart, step() and the interrupt block work together through the variables map and OK.
 */
#include "codegen/pic_debug_link.h"

namespace quorvel {
namespace {

// Holds the generated program until the clock line is high. It opens the seventeenth bit and ends
// the frame.
const std::vector<std::string> kWaitClockHigh = {"           while (CLOCK==0)", "               {",
                                                 "               }"};

std::vector<std::string> PortWord1Lines(std::string_view chip) {
    // Packs three ports into 16 bits: port A from bit 0, RE0 and RE1 at bits 6 and 7, port B in
    // the high byte. With both port E pins high, 3 * 64 = 192 is added. RE2 finds no room and goes
    // out as the extra bit.
    return {
        "    PTA=PORTA;",      PicHasPortsDE(chip) ? "    PTE=(PORTE & 0x03);" : "    PTE=0x00;",
        "    PTE=PTE*64;",     "    PTB=PORTB*256;",
        "    valeur=PTE+PTA;", "    valeur=valeur+PTB;",
        "    lpt(valeur);",
    };
}

// RE2 as the 17th bit, sent inverted like every other bit.
std::vector<std::string> SeventeenthBitLines(std::string_view chip) {
    std::vector<std::string> lines = kWaitClockHigh;
    // A chip without port E still sends the bit, as DATA=1 for an inverted zero, so the frame
    // keeps its length on every chip.
    if (PicHasPortsDE(chip))
        Append(lines, {"           if (PORTE.2==1)", "                  {",
                       "                  DATA=0;", "                  }", "                  else",
                       "                  {", "                  DATA=1;", "                  };"});
    else
        lines.push_back("                  DATA=1;");
    Append(lines, {"             while (CLOCK==1)", "               {", "               }"});
    return lines;
}

// A flowchart reuses PTA and PTB for ports C and D.
std::vector<std::string> PortWord2Lines(std::string_view chip, bool grafcet) {
    // The flowchart variables include no PTC or PTD. The first port word has already been sent by
    // then, so PTA and PTB are free. A port the chip lacks is sent as zero, which keeps the word's
    // layout.
    std::string low = grafcet ? "PTC" : "PTA", high = grafcet ? "PTD" : "PTB";
    return {
        "    " + low + (PicHasPortC(chip) ? "=PORTC;" : "=0x00;"),
        "    " + high + (PicHasPortsDE(chip) ? "=PORTD*256;" : "=0x00;"),
        "    valeur=" + low + "+" + high + ";",
        "    lpt(valeur);",
    };
}

} // namespace

bool PicHasPortC(std::string_view chip) {
    // This list and the one in PicHasPortsDE repeat those of IsPic87x and HasPortsDE in
    // pic_chip.cpp, so a new chip has to be entered in both places.
    return chip == "PIC16F870" || chip == "PIC16F871" || chip == "PIC16F872" ||
           chip == "PIC16F873" || chip == "PIC16F874" || chip == "PIC16F876" ||
           chip == "PIC16F877" || chip == "PIC16F877A";
}

bool PicHasPortsDE(std::string_view chip) {
    return chip == "PIC16F871" || chip == "PIC16F874" || chip == "PIC16F877" ||
           chip == "PIC16F877A";
}

std::uint8_t PicLinkTrisb(std::uint8_t trisb) {
    // A set TRISB bit makes the pin an input: bits 3 (VALID) and 6 (CLOCK) are set, bit 7 (DATA)
    // is cleared, and the other five keep the program's choice. 0xFF becomes 0x7F and 0x00 becomes
    // 0x48.
    return static_cast<std::uint8_t>((trisb & ~0xC8) | 0x48);
}

std::vector<std::string> PicLinkPinDeclarations(LinkProgram program) {
    std::vector<std::string> lines = {"//E-S Mise au point", "#pragma bit DATA        @ PORTB.7",
                                      "#pragma bit VALID       @ PORTB.3",
                                      "#pragma bit CLOCK       @ PORTB.6"};
    if (program == LinkProgram::Grafcet) lines.push_back("");
    return lines;
}

std::vector<std::string> PicLinkVariables(LinkProgram program) {
    if (program == LinkProgram::Grafcet)
        return {"uns16 PTA,PTB,PTC,PTD,PTE;", "uns16 E1,E2,E3,E4,E5,E6;", "uns16 valeur;"};
    // Only a flowchart needs map and OK, the pair that step() and the interrupt block share.
    return {"uns16 map;", "uns8 OK;", "uns16 valeur,PTA,PTB,PTE;"};
}

std::vector<std::string> PicLinkPrototype() {
    // Must agree with the first line of PicLptRoutine.
    return {"void lpt(uns16 envoi);"};
}

std::vector<std::string> PicLinkTimerSetup(std::string_view chip) {
    if (chip == "PIC16F84A" || chip == "PIC16F54") return {" PIE1=0x00;"};
    // Timer 1 counts up from 0xD8F8, so it overflows after 65536 - 55544 = 9992 counts. The
    // interrupt block reloads the same two bytes, and both places must change together.
    return {" T1CON=0x31;", " TMR1H=0xD8;", " TMR1L=0xF8;", " PIE1=0x01;"};
}

std::vector<std::string> PicLinkInterruptBlock(const DebugLinkInput& input) {
    const bool grafcet = input.Program == LinkProgram::Grafcet;
    // A frame starts only if the clock is low when the timer overflows; otherwise the closing else
    // branch just sets DATA to 0. The order of the words appended below is the frame format, so
    // the receiver must read them in the same order.
    std::vector<std::string> lines = {
        "",    "if (TMR1IF)", "{", " TMR1IF = 0;", " TMR1H=0xD8;", " TMR1L=0xF8;", "if (CLOCK==0)",
        "   {"};
    if (grafcet) {
        lines.push_back("    DATA=1;");
        Append(lines, StepWordFrame(input.PlacedSteps));
    } else {
        // Setting OK ends the wait in step(), so each step() call lasts until a frame has started.
        Append(lines, {"    OK=1;", "    DATA=1;", "    lpt(map);"});
    }
    Append(lines, PortWord1Lines(input.Chip));
    Append(lines, SeventeenthBitLines(input.Chip));
    Append(lines, PortWord2Lines(input.Chip, grafcet));
    Append(lines, MonitoredSlotLines(input.SlotNames));
    Append(lines, kWaitClockHigh);
    lines.push_back("   }");
    if (grafcet)
        Append(lines, {"else", "   {", "    DATA=0;", "   };", "};"});
    else
        Append(lines, {"    else", "    DATA=0;", "};"});
    lines.push_back("");
    return lines;
}

std::vector<std::string> PicLptRoutine(LinkProgram program) {
    // Sends 16 bits, lowest first and inverted: for 0x0005 DATA goes 0, 1, 0 and then stays 1.
    // Each bit is set while CLOCK is high and held until it falls, so the routine returns only
    // after 16 clock pulses.
    std::vector<std::string> lines = {"void lpt(uns16 envoi)",
                                      "{",
                                      "   uns8 decalage;",
                                      "   uns16 calcul;",
                                      "    decalage=0;",
                                      "    while (decalage<16)",
                                      "        {",
                                      "        if (CLOCK==1)",
                                      "           {",
                                      "           calcul=(envoi&0x0001);",
                                      "           if (calcul==0x0001)",
                                      "                  {",
                                      "                  DATA=0;",
                                      "                  }",
                                      "                  else",
                                      "                  {",
                                      "                  DATA=1;",
                                      "                  };",
                                      "             decalage++;",
                                      "             envoi=envoi/2;",
                                      "             while (CLOCK==1)",
                                      "               {",
                                      "               }",
                                      "           };",
                                      "        }",
                                      "}"};
    if (program == LinkProgram::Flowchart) lines.push_back("");
    return lines;
}

std::vector<std::string> PicStepRoutine() {
    // Leaves its argument in map for the next frame, then loops until the interrupt block sets OK.
    // The flowchart therefore advances no faster than frames are started.
    return {"void step(uns16 envoi)",
            "     {",
            "      OK=0;",
            "      map=envoi;",
            "      while (OK==0);",
            "     }",
            ""};
}

} // namespace quorvel
