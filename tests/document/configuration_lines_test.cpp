#include "document/configuration_lines.h"

#include <gtest/gtest.h>

#include "document/columns.h"
#include "document/project_document.h"

namespace quorvel {
namespace {

// Holds a configuration and the document it is stored in. Store writes into the same document each
// time, so a second call shows what a later store changes or keeps, and a reference taken from an
// earlier call sees the new text.
struct Stored {
    Stored() { ResetProjectDocument(doc); }
    LineBuffer& Store() {
        StoreConfigurationLines(c, doc);
        return doc;
    }
    StoredConfiguration c;
    LineBuffer doc;
};

TEST(ConfigurationLines, EmptyFlowchartFlagsLine) {
    Stored s;
    // The page format star stands at column 200, after 199 blanks. Without it the line is 256
    // blanks, so here the star takes the place of a blank.
    EXPECT_EQ(s.Store().Get(45), Blanks(199) + "*" + Blanks(56));
    s.c.PageFormat20x40 = false;
    EXPECT_EQ(s.Store().Get(45), Blanks(256));
}

TEST(ConfigurationLines, GrafcetFlagsLineHasOnlyThePullUps) {
    Stored s;
    s.c.Grafcet = true;
    s.c.Options[0] = true; // ignored for a Grafcet
    s.c.PullUps = {true, false, false, true};
    // The four pull-ups take columns 210 to 213, so the first and the last being set gives "*  *".
    // The line is 209 + 4 + 42 = 255 characters, one fewer than for a flowchart.
    EXPECT_EQ(s.Store().Get(45), Blanks(209) + "*  *" + Blanks(42));
    EXPECT_EQ(s.doc.Get(45).size(), 255u);
}

TEST(ConfigurationLines, PeripheralFieldsStandAtTheirColumns) {
    Stored s;
    // Each option that is set puts a star at its own column, followed by its selected indexes.
    // Option 4 starts at column 80, so indexes 1, 3 and -1 read "*130" there.
    s.c.Options = {true, true, false, true, true, true, true, false, false, true};
    s.c.OptionIndexes[1] = {2};
    s.c.OptionIndexes[3] = {4};
    s.c.OptionIndexes[4] = {1, 3, -1}; // nothing selected: stored as the prompt item
    s.c.OptionIndexes[5] = {2, 3};
    s.c.OptionIndexes[6] = {2, 3};
    s.c.OptionIndexes[9] = {4};
    const std::string& line = s.Store().Get(45);
    EXPECT_EQ(FieldAt(line, 1, 1), "*");
    EXPECT_EQ(FieldAt(line, 20, 2), "*2");
    EXPECT_EQ(FieldAt(line, 60, 4), "*  4");
    EXPECT_EQ(FieldAt(line, 80, 4), "*130");
    EXPECT_EQ(FieldAt(line, 100, 3), "*23");
    EXPECT_EQ(FieldAt(line, 120, 3), "*23");
    EXPECT_EQ(FieldAt(line, 180, 2), "*4");
    EXPECT_EQ(FieldAt(line, 200, 1), "*");
    // A -1 written as it stands would take two characters and shift every later field by one
    // column.
    EXPECT_EQ(line.find('-'), std::string::npos);
}

TEST(ConfigurationLines, HeaderClockTimer0AndPins) {
    Stored s;
    s.c.Chip = "PIC16F877A";
    s.c.ClockIndex = 14;
    s.c.Timer0Prescaler = 3;
    s.c.Timer0Reload = 100;
    s.c.Pins[1] = {false, "BP1"};
    s.c.Pins[32] = {true, "LED"};
    s.c.RA4 = {false, "BTN"};
    LineBuffer& doc = s.Store();
    EXPECT_EQ(doc.Get(0), "O PIC16F877A");
    EXPECT_EQ(doc.Get(46), "14");
    // The prescaler comes first and the reload value follows with no separator: 3 and 100 give
    // "3100".
    EXPECT_EQ(doc.Get(47), "3100");
    EXPECT_EQ(doc.Get(1), "E BP1");
    EXPECT_EQ(doc.Get(2), "S ");
    EXPECT_EQ(doc.Get(32), "S LED" + Blanks(4) + "E BTN" + Blanks(23));
    s.c.Pins[32] = {false, ""};
    s.c.RA4 = {true, "ABCDEF"};
    s.c.Chip.clear();
    s.c.Grafcet = true;
    EXPECT_EQ(s.Store().Get(32), "E " + Blanks(7) + "S ABCDEF" + Blanks(20));
    EXPECT_EQ(s.doc.Get(0), "G ");
}

TEST(ConfigurationLines, VariablesStandAtTheirSlots) {
    Stored s;
    std::vector<std::string> names;
    for (char ch = 'a'; ch < 'a' + 20; ++ch)
        names.emplace_back(1, ch);
    s.c.Variables[2] = names;
    s.c.Variables[0] = {"compteur1", "x"};
    LineBuffer& doc = s.Store();
    const std::string& shorts = doc.Get(35);
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_EQ(FieldAt(shorts, i == 0 ? 1 : 10 * i, 1), names[i]) << i;
    EXPECT_EQ(doc.Get(33).substr(0, 11), "compteur1x ");
    EXPECT_EQ(doc.Get(34), Blanks(93));
    std::vector<FieldError> errors;
    LoadedConfiguration loaded = ParseConfigurationLines(doc, errors);
    EXPECT_EQ(VariableName(loaded.VariableSlots[2][19]), "t");
    EXPECT_EQ(loaded.VariableSlots[0][0], "compteur1");
    // A Grafcet store keeps the variable lines of the flowchart before it.
    s.c.Grafcet = true;
    s.c.Variables[2].clear();
    EXPECT_EQ(s.Store().Get(35), shorts);
}

// Fields a load gave back padded are stored as they stand, padding included,
// and a second store-and-load changes nothing more.
TEST(ConfigurationLines, ReloadedFieldsAreStoredWithTheirPadding) {
    Stored s;
    s.c.Pins[5] = {true, "MOT  "};
    s.c.Pins[32] = {true, "LED   "};
    s.c.RA4 = {false, "BTN   "};
    s.c.Variables[1] = {"abcd     ", "", "x        "};
    LineBuffer& doc = s.Store();
    EXPECT_EQ(doc.Get(5), "S MOT  ");
    EXPECT_EQ(doc.Get(32), "S LED   " + Blanks(1) + "E BTN   " + Blanks(26)); // 8 + 29 + 6
    EXPECT_EQ(doc.Get(34), "abcd" + Blanks(15) + "x" + Blanks(91)); // 93 blanks + 18 characters
    // Each reload pads what the last store left; the lines settle.
    std::vector<FieldError> errors;
    std::string previous;
    for (int round = 0; round < 5 && doc.Get(34) != previous; ++round) {
        previous = doc.Get(34);
        LoadedConfiguration loaded = ParseConfigurationLines(doc, errors);
        s.c.Variables[1].assign(loaded.VariableSlots[1].begin(), loaded.VariableSlots[1].end());
        s.c.RA4 = loaded.RA4;
        s.Store();
    }
    EXPECT_EQ(doc.Get(34), previous);
    EXPECT_EQ(doc.Get(34).size(), 273u); // 93 blanks + 20 slots of 9
    EXPECT_EQ(doc.Get(32), "S LED   " + Blanks(1) + "E BTN   " + Blanks(26));
    EXPECT_EQ(VariableName(FieldAt(doc.Get(34), 20, 9)), "x");
}

TEST(ConfigurationLines, RoutineBlocksHoldANameAnd99Lines) {
    Stored s;
    s.c.RoutineNames[4] = "clignote";
    s.c.RoutineBodies[4] = {"PORTB=1;", "PORTB=0;"};
    s.c.Library = "maths.h";
    LineBuffer& doc = s.Store();
    EXPECT_EQ(doc.Get(1400), "clignote");
    EXPECT_EQ(doc.Get(1401), "PORTB=1;");
    EXPECT_EQ(doc.Get(1402), "PORTB=0;");
    EXPECT_EQ(doc.Get(39), "maths.h");
    std::vector<FieldError> errors;
    LoadedConfiguration loaded = ParseConfigurationLines(doc, errors);
    // Parsing returns all 99 body lines of the block, including the empty ones after the two that
    // were stored.
    EXPECT_EQ(loaded.RoutineBodies[4].size(), 99u);
    EXPECT_EQ(loaded.RoutineBodies[4][1], "PORTB=0;");
    EXPECT_EQ(*loaded.Library, "maths.h");
    EXPECT_TRUE(errors.empty());
}

TEST(ConfigurationLines, ParsingReadsThePaddedFieldsBack) {
    LineBuffer doc;
    ResetProjectDocument(doc);
    doc.Set(0, "G ATmega16");
    doc.Set(47, "250");
    doc.Set(32, "S LED" + Blanks(4) + "E BTN" + Blanks(23));
    doc.Set(5, "S MOTEUR");
    std::vector<FieldError> errors;
    LoadedConfiguration c = ParseConfigurationLines(doc, errors);
    EXPECT_TRUE(c.Grafcet);
    EXPECT_EQ(c.Chip, "ATmega16");
    EXPECT_FALSE(c.ClockIndex.has_value());
    EXPECT_EQ(*c.Timer0Prescaler, 0);
    EXPECT_EQ(*c.Timer0Reload, 250);
    EXPECT_EQ(c.Pins[32], (PinSetting{true, "LED   "}));
    EXPECT_EQ(c.RA4, (PinSetting{false, "BTN   "}));
    EXPECT_EQ(c.Pins[5], (PinSetting{true, "MOTEUR"}));
    EXPECT_EQ(c.Pins[6], (PinSetting{false, ""})); // an empty line is an input
    EXPECT_TRUE(errors.empty());
}

TEST(ConfigurationLines, FieldsThatAreNotNumbersGetTheirDefaultsAndAreNamed) {
    LineBuffer doc;
    ResetProjectDocument(doc);
    doc.Set(46, "x");
    doc.Set(47, "-5");
    std::string flags = Blanks(251);
    // The string counts from 0 and the columns from 1, so flags[19] is column 20.
    flags[19] = '*'; // INT0 set, its index at column 21 is a blank
    flags[39] = ' '; // INT1 not set: its index column is not read
    flags[40] = '?';
    doc.Set(45, flags);
    std::vector<FieldError> errors;
    LoadedConfiguration c = ParseConfigurationLines(doc, errors);
    EXPECT_EQ(*c.ClockIndex, 6);
    EXPECT_EQ(*c.Timer0Prescaler, 0);
    EXPECT_EQ(c.OptionIndexes[1][0], 0);
    // The errors are compared in order: clock line, timer line, then flags line. Column 41 is
    // missing from the list because the star for INT1 at column 40 is not set.
    EXPECT_EQ(errors, (std::vector<FieldError>{{46, 1}, {47, 1}, {45, 21}}));
}

// The load's messages in the three languages.
TEST(ConfigurationLines, LoadMessagesInTheThreeLanguages) {
    const std::vector<RangeError> range{{47, 1, 3999, 3255}};
    const struct {
        Language language;
        std::string range, chip, channels;
    } cases[] = {
        {Language::English,
         "The project holds values that their boxes cannot take (line 48 column 1: 3999 becomes "
         "3255). The nearest valid values are used.",
         "Unknown microcontroller \"PIC16F999\": the choice \"PIC16F877\" stays as it was.",
         "The converter of the PIC16F877 cannot read CAN2 without CAN0, CAN1: these analogue "
         "inputs are added."},
        {Language::Spanish,
         "El proyecto contiene valores que sus casillas no admiten (l\xednea 48 columna 1: 3999 "
         "pasa a 3255). Se usan los valores v\xe1lidos m\xe1s cercanos.",
         "Microcontrolador desconocido \"PIC16F999\": la elecci\xf3n \"PIC16F877\" queda como "
         "estaba.",
         "El convertidor del PIC16F877 no puede leer CAN2 sin CAN0, CAN1: se a\xf1"
         "aden estas entradas anal\xf3gicas."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OutOfRangeFieldsText(c.language, range), c.range);
        EXPECT_EQ(UnknownChipText(c.language, "PIC16F999", "PIC16F877"), c.chip);
        EXPECT_EQ(WidenedChannelsText(c.language, "PIC16F877", {2}, {0, 1}), c.channels);
    }
    EXPECT_EQ(UnknownChipText(Language::French, "X", ""),
              "Microcontr\xf4leur inconnu \"X\" : le choix reste tel qu'il \xe9tait.");
}

} // namespace
} // namespace quorvel
