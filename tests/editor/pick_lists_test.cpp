/*
 * Checks how the pick lists of the editors are built from stored project lines. Each test fills a
 * PickListSource with pin, variable, routine or peripheral data and compares whole lists, so both
 * order and blanks count as part of the result. The step lists are the exception, as they are read
 * from a project document. The Grafcet and flowchart vocabularies turn the same pins into
 * different texts.
 */
#include "editor/pick_lists.h"

#include <gtest/gtest.h>

#include "document/project_document.h"

namespace quorvel {
namespace {

using Items = std::vector<std::string>;

// Line 32 as the configuration store writes it: row 32, then the RA4 field
// at column 10.
std::string Line32(const std::string& row32, const std::string& ra4) {
    // The 27 blanks make the line long enough for the insertion at index 9. The row text must stay
    // within nine characters, or the RA4 field would split it.
    std::string line = row32 + std::string(27, ' ');
    line.insert(9, ra4);
    return line;
}

// Every pin an input without a mnemonic, as a stored new project has them.
PickListSource EmptyPins() {
    PickListSource source;
    for (std::size_t k = 1; k <= 31; ++k)
        source.PinLines[k] = "E ";
    source.PinLines[32] = Line32("E ", "E ");
    return source;
}

// The flowchart of the example: LED and MOTOR out, BP in, char i, RS232.
PickListSource ExampleFlowchart() {
    PickListSource source = EmptyPins();
    source.PinLines[9] = "S LED";
    source.PinLines[10] = "S MOTOR";
    source.PinLines[17] = "E BP";
    source.VariableLines[0] = "i" + std::string(93, ' ');
    source.PeripheralFlags = std::string(251, ' ');
    // Index 59 is column 60, the flag that brings in the RS232 routines.
    source.PeripheralFlags[59] = '*';
    return source;
}

TEST(PickListsTest, FlowchartExampleListsComeInOrder) {
    PickListSource source = ExampleFlowchart();
    PinItems outputs = OutputItems(source, Vocabulary::Flowchart);
    EXPECT_EQ(outputs.Items, (Items{"LED=1", "LED=0", "MOTOR=1", "MOTOR=0"}));
    // Count gives the pins, not the list entries: two outputs make four items here.
    EXPECT_EQ(outputs.Count, 2);
    EXPECT_EQ(OutputComparisonItems(source), (Items{"LED==1", "LED==0", "MOTOR==1", "MOTOR==0"}));
    PinItems inputs = InputItems(source, Vocabulary::Flowchart);
    EXPECT_EQ(inputs.Items, (Items{"BP==1", "BP==0"}));
    EXPECT_EQ(inputs.Count, 1);
    EXPECT_EQ(VariableItems(source), (Items{"i"}));
    LibraryItems library = LibraryItemsOf(source);
    EXPECT_EQ(FunctionItems(source), Items{});
    EXPECT_EQ(library.Functions, (Items{"RX_RS232()"}));
    EXPECT_EQ(library.Procedures, (Items{"TX_RS232()"}));
    EXPECT_EQ(library.FastCounterRow, (Items{"RX_RS232()"}));
}

// In Grafcet an output appears once by its bare name, while an input appears twice, plain and with
// a leading underscore for its complement. The flowchart writes both levels out instead, as =1 and
// =0 or ==1 and ==0.
TEST(PickListsTest, GrafcetNamesAreBareAndCountersFollowTheOutputs) {
    PickListSource source = EmptyPins();
    source.PinLines[1] = "S LED";
    source.PinLines[2] = "E BP";
    source.PinLines[3] = "E CAN2";
    source.PinLines[27] = "E CR1";
    source.FastCounter1Avr = true;
    EXPECT_EQ(OutputItems(source, Vocabulary::Grafcet).Items, (Items{"LED"}));
    PinItems inputs = InputItems(source, Vocabulary::Grafcet);
    EXPECT_EQ(inputs.Items, (Items{"BP", "_BP"})); // CAN and CR pins are not inputs
    EXPECT_EQ(inputs.Count, 1);
    EXPECT_EQ(FastCounterItems(source), (Items{"CR1"}));
    Items actions = CounterActionItems(source);
    // CR1 gives three actions and the counters C1 to C6 give three each, 18 in all, which are
    // listed even when no fast counter is on.
    ASSERT_EQ(actions.size(), 3u + 18u);
    EXPECT_EQ(Items(actions.begin(), actions.begin() + 6),
              (Items{"I_CR1", "D_CR1", "CR1=0", "C1=0", "C1++", "C1--"}));
    EXPECT_EQ(actions.back(), "C6--");
}

// The two Avr counters are grouped, with their count actions first and their resets after, and the
// Pic counter follows as a group of its own. Its name is CR1 too, and the repeated entries are
// kept.
TEST(PickListsTest, AllFastCountersInTheirOrder) {
    PickListSource source;
    source.FastCounter1Avr = source.FastCounter2Avr = source.FastCounter1Pic = true;
    EXPECT_EQ(FastCounterItems(source), (Items{"CR1", "CR2", "CR1"}));
    Items actions = CounterActionItems(source);
    EXPECT_EQ(
        Items(actions.begin(), actions.begin() + 9),
        (Items{"I_CR1", "D_CR1", "I_CR2", "D_CR2", "CR1=0", "CR2=0", "I_CR1", "D_CR1", "CR1=0"}));
}

TEST(PickListsTest, NoOutputLeavesOnlyTheCounters) {
    PickListSource source = EmptyPins();
    EXPECT_EQ(OutputItems(source, Vocabulary::Grafcet).Count, 0);
    EXPECT_EQ(OutputItems(source, Vocabulary::Flowchart).Items, Items{});
    EXPECT_EQ(CounterActionItems(source).size(), 18u);
}

// The mnemonic field is six characters wide, so LED comes back with three blanks. Only the RA4
// name is trimmed, and only for the flowchart, which is why "LED   =1" stands beside "BTN=1".
TEST(PickListsTest, Row32KeepsItsPaddingAndRa4LosesItInAFlowchart) {
    PickListSource source = EmptyPins();
    source.PinLines[32] = Line32("S LED", "S BTN");
    EXPECT_EQ(OutputItems(source, Vocabulary::Grafcet).Items, (Items{"LED   ", "BTN   "}));
    EXPECT_EQ(OutputItems(source, Vocabulary::Flowchart).Items,
              (Items{"LED   =1", "LED   =0", "BTN=1", "BTN=0"}));
}

TEST(PickListsTest, ThePagePainterListsThePinRowOutputsWithoutRa4) {
    PickListSource source = EmptyPins();
    source.PinLines[1] = "S LED";
    source.PinLines[2] = "S ";       // no mnemonic
    source.PinLines[3] = "S       "; // six blanks
    source.PinLines[32] = Line32("S ", "S BTN");
    PinItems outputs = PinRowOutputItems(source);
    EXPECT_EQ(outputs.Items, (Items{"LED"}));
    EXPECT_EQ(outputs.Count, 1);
}

TEST(PickListsTest, AnalogueRoutinesAndVariables) {
    PickListSource source;
    source.AnalogueChannels[0] = source.AnalogueChannels[5] = true;
    EXPECT_EQ(AnalogueItems(source, Vocabulary::Grafcet), (Items{"CAN0", "CAN5"}));
    EXPECT_EQ(AnalogueItems(source, Vocabulary::Flowchart), (Items{"CAN(0)", "CAN(5)"}));
    // The first three names are functions and the last three procedures. Empty names are skipped
    // without moving the others across that border.
    source.RoutineNames = {"", "moyenne", "calc", "init", "", "affiche"};
    EXPECT_EQ(FunctionItems(source), (Items{"moyenne", "calc"}));
    EXPECT_EQ(ProcedureItems(source), (Items{"init", "affiche"}));
    std::string longs = std::string(29, ' ') + "total    " + std::string(55, ' ');
    source.VariableLines[4] = longs; // slot 3 of the long line
    source.VariableLines[1] = "a        b";
    EXPECT_EQ(VariableItems(source), (Items{"a", "b", "total"}));
}

TEST(PickListsTest, LibraryItemsKeepTheirOrder) {
    PickListSource source;
    source.PeripheralFlags = std::string(251, ' ');
    // Columns count from 1 and string indexes from 0, hence the minus one.
    for (std::size_t column : {60u, 100u, 120u, 140u, 180u})
        source.PeripheralFlags[column - 1] = '*';
    LibraryItems library = LibraryItemsOf(source);
    EXPECT_EQ(library.FastCounterRow, (Items{"RX_RS232()", "Keyb()"}));
    EXPECT_EQ(library.Functions, (Items{"RX_RS232()", "Keyb()"}));
    EXPECT_EQ(library.Procedures, (Items{"TX_RS232()", "PWM1()", "PWM2()", "lcd_clear()",
                                         "lcd_putsf()", "lcd_aff_nbr()", "lcd_gotoxy(,)"}));
    EXPECT_EQ(LibraryItemsOf(PickListSource{}).Procedures, Items{}); // a short line 45
}

// A step cell: its marker, then the number at column 20 and template blanks.
std::string StepCell(int number) {
    // Six marker characters and 13 blanks put the number at index 19, which is column 20.
    std::string cell = "Etape*" + std::string(13, ' ') + std::to_string(number);
    cell.resize(80, ' ');
    return cell;
}

TEST(PickListsTest, StepListsFollowTheColumnsAndKeepTheFieldBlanks) {
    LineBuffer document;
    ResetProjectDocument(document);
    // A cell's line is the first cell line plus column * 40 plus row, so scanning the lines in
    // order goes down each column before the next one.
    document.Set(MainPageCellsFirst + 0 * 40 + 1, StepCell(1));
    document.Set(MainPageCellsFirst + 0 * 40 + 3, StepCell(2));
    document.Set(MainPageCellsFirst + 3 * 40 + 0, StepCell(10));
    document.Set(MainPageCellsFirst + 4 * 40 + 0, StepCell(97)); // past the debug tables
    document.Set(MainPageCellsFirst + 5 * 40 + 0, "Transition*");
    StepItems steps = StepItemsOf(document);
    // The number keeps a field of two characters, so step 1 gives "X1 " and step 10 gives "X10".
    // The timers keep three, giving "TX1  " and "TX10 ".
    EXPECT_EQ(steps.Conditions, (Items{"X1 ", "_X1 ", "X2 ", "_X2 ", "X10", "_X10"}));
    EXPECT_EQ(steps.Targets, (Items{"X1 ", "X2 ", "X10"}));
    EXPECT_EQ(steps.Timers, (Items{"TX1  ", "TX2  ", "TX10 "}));
    EXPECT_EQ(steps.Count, 3);
}

} // namespace
} // namespace quorvel
