/*
 * Checks how a pin row of a PIC project becomes lines of C, port set-up and algorithm text. The
 * first tests call the row-to-port mapping and the column insertion directly. The fixture tests
 * write raw pin lines into a document, read them back with ReadPicPins and compare the texts
 * appended to a PicTexts. Each fixture test starts from a reset document, and pins must be written
 * before the helper that reads them is called. The last test fills the document from a
 * StoredConfiguration instead, which ties the writer of those lines to their reader.
 */
#include "codegen/pic_pin_map.h"

#include <gtest/gtest.h>

#include "document/configuration_lines.h"
#include "document/project_document.h"

namespace quorvel {
namespace {

struct PinMapCase {
    const char* Chip;
    int Row;
    std::optional<std::string> Port;
};

// The same row means different bits on different chips: row 5 is PORTA.4 on the 628 but PORTA.5 on
// the 877 and the 84A, where bit 4 is reached through kPicRa4Field instead. A row without a pin on
// the chip gives nullopt, as row 17 does on the 627.
TEST(PicPinMap, TakesEachRowToItsPortBitOnEveryChipGroup) {
    const PinMapCase cases[] = {
        {"PIC16F628", 1, "@ PORTA.0"},
        {"PIC16F628", 5, "@ PORTA.4"},
        {"PIC16F628", 8, "@ PORTA.7"},
        {"PIC16F628", 9, "@ PORTB.0"},
        {"PIC16F627", 17, std::nullopt},
        {"PIC16F628", 25, std::nullopt},
        {"PIC16F84A", 5, "@ PORTA.5"},
        {"PIC16F84A", 6, std::nullopt},
        {"PIC16F54", 17, std::nullopt},
        {"PIC16F54", 16, "@ PORTB.7"},
        {"PIC16F876", 6, std::nullopt},
        {"PIC16F870", 17, "@ PORTC.0"},
        {"PIC16F873", 24, "@ PORTC.7"},
        {"PIC16F872", 25, std::nullopt},
        {"PIC16F877", 6, "@ PORTE.0"},
        {"PIC16F871", 8, "@ PORTE.2"},
        {"PIC16F874", 25, "@ PORTD.0"},
        {"PIC16F877A", 32, "@ PORTD.7"},
        {"PIC16F877", 5, "@ PORTA.5"},
        {"PIC16F877", kPicRa4Field, "@ PORTA.4"},
        {"PIC16F628", kPicRa4Field, "@ PORTA.4"},
        {"PIC16F54", kPicRa4Field, "@ PORTA.4"},
    };
    for (const PinMapCase& c : cases) {
        auto port = PicPinMap(c.Chip, c.Row);
        SCOPED_TRACE(std::string(c.Chip) + " row " + std::to_string(c.Row));
        // Must be an ASSERT: past it, a port that is present guarantees that c.Port can be
        // dereferenced. A mismatch ends the whole test, so later cases are not tried.
        ASSERT_EQ(port.has_value(), c.Port.has_value());
        if (port) {
            EXPECT_EQ(port->Text(), *c.Port);
        }
    }
}

TEST(PicPinMap, InsertsAtColumn25OrAppendsToAShortLine) {
    // 16 characters and 10 blanks make 26, so the port goes in at index 24 and the 2 blanks left
    // over end up behind it. The one-letter name below makes only 23, too short to reach column
    // 25, so the port is appended one column early.
    std::string line = "#pragma bit LED1" + std::string(10, ' ');
    InsertAtColumn25(line, "@ PORTB.0");
    EXPECT_EQ(line, "#pragma bit LED1        @ PORTB.0  ");
    std::string shortLine = "#pragma bit A" + std::string(10, ' ');
    InsertAtColumn25(shortLine, "@ PORTB.0");
    EXPECT_EQ(shortLine, "#pragma bit A          @ PORTB.0");
    EXPECT_EQ(shortLine.find('@'), 23u); // column 24
}

class PicPinLinesTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProjectDocument(doc); }
    // Stores the line as it stands in the document: S or E first for output or input, the name
    // from the third character on. Row numbers start at 1 and are also the line indexes in doc.
    void Pin(int row, const char* text) { doc.Set(static_cast<std::size_t>(row), text); }
    PicTexts Outputs(const char* chip) {
        PicTexts out;
        AppendPicOutputLines(chip, ReadPicPins(doc), out);
        return out;
    }
    PicTexts Inputs(const char* chip, bool aliases = true) {
        PicTexts out;
        AppendPicInputLines(chip, ReadPicPins(doc), aliases, out);
        return out;
    }
    std::vector<std::string> Directions(const char* chip) {
        PicTexts out;
        AppendPicPortDirectionLines(chip, ReadPicPins(doc), false, out);
        return out.Code;
    }
    LineBuffer doc;
};

TEST_F(PicPinLinesTest, OutputsArePaddedAndMappedWithTheirAlgorithmLines) {
    Pin(9, "S LED1");
    Pin(10, "S A");
    Pin(17, "S MOT");    // no port C on the 628
    Pin(11, "S       "); // blanks only: not named
    Pin(12, "S");        // shorter than 3 characters
    Pin(13, "E BP");     // an input
    PicTexts out = Outputs("PIC16F628");
    // MOT has no port bit, yet its declaration is still written, with its 10 blanks of padding and
    // nothing after them; only its algorithm line is dropped.
    EXPECT_EQ(out.Code, (std::vector<std::string>{"#pragma bit LED1        @ PORTB.0  ",
                                                  "#pragma bit A          @ PORTB.1",
                                                  "#pragma bit MOT          "}));
    // The literal is cut after \xb0 because a hex escape takes in the hex digits that follow it,
    // so the bit number would become part of the character.
    EXPECT_EQ(out.Algorithm, (std::vector<std::string>{"    PORTB    Bit N\xb0"
                                                       "0    LED1",
                                                       "    PORTB    Bit N\xb0"
                                                       "1    A"}));
}

TEST_F(PicPinLinesTest, InputsGetANegatedAliasExceptCountersAndChannels) {
    Pin(9, "E BP1");
    Pin(10, "E A");
    Pin(1, "E CAN0");
    Pin(11, "E CR1");
    Pin(12, "E CRX");
    Pin(25, "E FIN"); // no port D on the 876
    PicTexts out = Inputs("PIC16F876");
    // Input declarations get 11 blanks, so A reaches column 25 exactly (13 + 11 = 24 characters
    // before the port). Alias lines get 13: _BP1 makes 25 characters and keeps one blank after its
    // condition. FIN has no port bit, so its alias has no condition either.
    EXPECT_EQ(out.Code, (std::vector<std::string>{
                            "#pragma bit BP1         @ PORTB.0  ",
                            "#define _BP1            BP1==0 ",
                            "#pragma bit A           @ PORTB.1",
                            "#define _A             A==0",
                            "#pragma bit FIN           ",
                            "#define _FIN             ",
                        }));
    EXPECT_EQ(out.Algorithm.size(), 2u);
    EXPECT_EQ(Inputs("PIC16F876", false).Code.size(), 3u); // flowcharts: bits only
}

TEST_F(PicPinLinesTest, TheRa4FieldFollowsTheRowsOnEveryChip) {
    // Row 32 output LED, RA4 input BTN, as the configuration lines store them.
    Pin(32, "S LED    E BTN                       ");
    PicTexts in = Inputs("PIC16F628");
    EXPECT_EQ(in.Code, (std::vector<std::string>{"#pragma bit BTN         @ PORTA.4     ",
                                                 "#define _BTN            BTN   ==0    "}));
    EXPECT_EQ(in.Algorithm, (std::vector<std::string>{"    PORTA    Bit N\xb0"
                                                      "4    BTN   "}));
    Pin(32, "S LED    S CR1                       "); // no counter test on the RA4 field
    PicTexts out = Outputs("PIC16F877");
    EXPECT_EQ(out.Code.back(), "#pragma bit CR1         @ PORTA.4     ");
    EXPECT_EQ(out.Code.front(), "#pragma bit LED         @ PORTD.7    ");
}

TEST_F(PicPinLinesTest, PortDirectionsFollowTheChipsPorts) {
    Pin(5, "E RA5"); // RA5 on the 877, RA4 on the 628
    Pin(6, "S RE0"); // RE0 on the 877, RA5 on the 628
    Pin(7, "E X");
    Pin(9, "E BP");
    Pin(16, "E BP8");
    Pin(17, "E C0");
    Pin(32, "E D7     E R4");
    // Each input sets its bit in TRIS. On the 877, RA5 from row 5 and the RA4 field give 0x20 +
    // 0x10 = 0x30, and row 7 is RE1, hence 0x02. On the 628, rows 5 and 7 are RA4 and RA6, 0x10 +
    // 0x40 = 0x50.
    EXPECT_EQ(
        Directions("PIC16F877"),
        (std::vector<std::string>{" TRISA=0x30;", " PORTA=0x00;", " TRISB=0x81;", " PORTB=0x00;",
                                  " TRISC=0x01;", " PORTC=0x00;", " TRISD=0x80;", " PORTD=0x00;",
                                  " TRISE=0x02;", " PORTE=0x00;", ""}));
    EXPECT_EQ(Directions("PIC16F628"),
              (std::vector<std::string>{" TRISA=0x50;", " PORTA=0x00;", " CMCON = 0x07;",
                                        " TRISB=0x81;", " PORTB=0x00;"}));
    EXPECT_EQ(Directions("PIC16F873").size(), 6u);
    EXPECT_EQ(Directions("PIC16F84A").size(), 4u);
}

TEST_F(PicPinLinesTest, StoredConfigurationLinesReadBackAsPins) {
    StoredConfiguration c;
    c.Chip = "PIC16F877";
    c.Pins[9] = {false, "BP1"};
    c.Pins[32] = {true, "LED"};
    c.RA4 = {false, "BTN"};
    StoreConfigurationLines(c, doc);
    // StoredConfiguration counts pin rows from 1 and PicPins from 0, so row 9 is pins[8]; index 32
    // is the RA4 field.
    PicPins pins = ReadPicPins(doc);
    EXPECT_TRUE(pins[8].IsInput());
    EXPECT_EQ(pins[8].Mnemonic, "BP1");
    EXPECT_TRUE(pins[31].IsOutput());
    EXPECT_EQ(pins[31].Mnemonic, "LED   ");
    EXPECT_TRUE(pins[32].IsInput());
    EXPECT_EQ(pins[32].Mnemonic, "BTN   ");
}

} // namespace
} // namespace quorvel
