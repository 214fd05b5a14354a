/*
 * Fills the pick lists of the entry dialogs from a project document and compares their items, in
 * order. The fixture writes a blank document whose pin, variable and flag lines the tests then
 * change, and runs the list steps in the loaders' sequence. Most checks follow a second load,
 * because a list that is not emptied first would show its items twice. The Grafcet and flowchart
 * steps share some boxes, so the tests also check what one vocabulary leaves of the other's items.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace quorvel {
namespace {

using Items = std::vector<std::string>;

class PickListsAppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form = &f.Start();
        ResetProjectDocument(form->ProjectDocument);
        // Pin lines with a kind letter and no name: they must add nothing to the lists, so the
        // items expected come from the lines a test sets.
        for (std::size_t k = 1; k <= 31; ++k)
            Doc().Set(k, "E ");
        // This line carries two entries, the second starting at column 10, after two characters
        // and seven blanks.
        Doc().Set(32, "E " + std::string(7, ' ') + "E " + std::string(20, ' '));
        // The flag line must exist at full length before SetFlag is used, since that writes into
        // the string without extending it.
        Doc().Set(45, std::string(251, ' '));
    }
    LineBuffer& Doc() { return form->ProjectDocument; }
    AppWindows& W() { return *f.windows; }
    // Columns count from 1, so SetFlag(60) changes index 59. A column beyond 251 would write
    // outside the line.
    void SetFlag(std::size_t column) {
        std::string line = Doc().Get(45);
        line[column - 1] = '*';
        Doc().Set(45, line);
    }
    // The list steps in the order the loaders run them.
    void LoadGrafcetLists() {
        form->ListGrafcetOutputs();
        form->ListFastCounters();
        form->ListGrafcetCountersAndInputs();
        form->ListAnalogueInputs(Vocabulary::Grafcet);
        form->ListGrafcetFunctions();
    }
    void LoadFlowchartLists() {
        form->ListFlowchartOutputs();
        form->ListVariables();
        form->ListFlowchartInputs();
        form->ListAnalogueInputs(Vocabulary::Flowchart);
        // Has to run before ListLibraryItems: the project's own routines are expected ahead of the
        // library calls in the shared boxes.
        form->ListFlowchartRoutines();
        form->ListLibraryItems();
    }

    AppFixture f;
    TForm1* form = nullptr;
};

TEST_F(PickListsAppTest, FlowchartExampleLoadedOnceOrTwice) {
    Doc().Set(9, "S LED");
    Doc().Set(10, "S MOTOR");
    Doc().Set(17, "E BP");
    // A variable line of 94 characters with one name in its first column; the blanks must not give
    // further variables.
    Doc().Set(33, "i" + std::string(93, ' '));
    SetFlag(60);
    for (int load = 1; load <= 2; ++load) {
        LoadFlowchartLists();
        // Each output gives two assignments here and two comparisons in ComboBox16, in pin order.
        // The pass number is printed on failure to tell a first load from a repeated one.
        for (ComboBox* box : W().Form3.ActionBoxes())
            EXPECT_EQ(box->Items(), (Items{"LED=1", "LED=0", "MOTOR=1", "MOTOR=0"})) << load;
        EXPECT_EQ(form->OutputCount, 2);
        EXPECT_EQ(W().Form4.ComboBox16.Items(),
                  (Items{"LED==1", "LED==0", "MOTOR==1", "MOTOR==0"}));
        EXPECT_EQ(W().Form4.ComboBox1.Items(), (Items{"BP==1", "BP==0"}));
        EXPECT_EQ(form->InputCount, 1);
        for (ComboBox* box : {&W().Form4.ComboBox13, &W().Form4.ComboBox15, &W().Form19.ComboBox1})
            EXPECT_EQ(box->Items(), (Items{"i"}));
        EXPECT_EQ(W().Form4.ComboBox11.Items(), (Items{"RX_RS232()"}));
        EXPECT_EQ(W().Form13.ComboBox1.Items(), (Items{"TX_RS232()"}));
        EXPECT_EQ(W().Form4.ComboBox7.Items(), (Items{"RX_RS232()"}));
    }
}

TEST_F(PickListsAppTest, FlowchartRoutinesComeBeforeTheLibraryCalls) {
    Doc().Set(1000, "moyenne");
    Doc().Set(1300, "init");
    SetFlag(60);
    SetFlag(140);
    SetFlag(180);
    W().Form4.ComboBox7.SetItems({"CR1", "CR2"}); // left by a Grafcet with fast counters
    W().Form4.Edit7.Text = "12";
    LoadFlowchartLists();
    LoadFlowchartLists();
    // The old CR1 and CR2 are gone, and the routine moyenne is not listed here although ComboBox11
    // has it.
    EXPECT_EQ(W().Form4.ComboBox7.Items(), (Items{"RX_RS232()", "Keyb()"}));
    EXPECT_EQ(W().Form4.ComboBox11.Items(), (Items{"moyenne", "RX_RS232()", "Keyb()"}));
    EXPECT_EQ(W().Form13.ComboBox1.Items(),
              (Items{"init", "TX_RS232()", "lcd_clear()", "lcd_putsf()", "lcd_aff_nbr()",
                     "lcd_gotoxy(,)"}));
    EXPECT_EQ(W().Form4.Edit7.Text, "");
}

TEST_F(PickListsAppTest, GrafcetListsLeaveTheFlowchartBoxes) {
    Doc().Set(1, "S LED");
    Doc().Set(2, "E BP");
    W().Form4.ComboBox16.SetItems({"kept"});
    W().Form13.ComboBox1.SetItems({"kept"});
    W().Form19.ComboBox1.SetItems({"kept"});
    LoadGrafcetLists();
    LoadGrafcetLists();
    Items actions = W().Form3.ComboBox4.Items();
    // One entry for the named output, then 18 that need no named output, beginning with C1=0. Two
    // loads must not give 37 or 38.
    ASSERT_EQ(actions.size(), 1u + 18u);
    EXPECT_EQ(actions[0], "LED");
    EXPECT_EQ(actions[1], "C1=0");
    EXPECT_EQ(form->OutputCount, 1);
    // A Grafcet condition names the input itself or its negation with a leading underscore, where
    // the flowchart list has ==1 and ==0.
    EXPECT_EQ(W().Form4.ComboBox1.Items(), (Items{"BP", "_BP"}));
    EXPECT_EQ(W().Form4.ComboBox16.Items(), Items{"kept"});
    EXPECT_EQ(W().Form13.ComboBox1.Items(), Items{"kept"});
    EXPECT_EQ(W().Form19.ComboBox1.Items(), Items{"kept"});
}

// The marker takes 15 characters and four blanks follow, so the number begins at column 20. The
// cell is then filled up to 80 characters.
std::string StepCell(int number) {
    std::string cell = "Etape initiale*" + std::string(4, ' ') + std::to_string(number);
    cell.resize(80, ' ');
    return cell;
}

TEST_F(PickListsAppTest, StepListsAndTimersOfTheGrafcetPage) {
    Doc().Set(50 + 1, StepCell(1));
    Doc().Set(50 + 2, StepCell(2));
    Doc().Set(50 + 3 * 40 + 5, StepCell(10));
    W().Form7.ComboBox1.Text = "X7";
    for (int load = 1; load <= 2; ++load) {
        form->ListSteps();
        form->ListStepTimers();
        // Step names are padded to three characters, so X1 carries a blank and X10 none. Timer
        // names are padded to five in the same way.
        EXPECT_EQ(W().Form4.ComboBox6.Items(),
                  (Items{"X1 ", "_X1 ", "X2 ", "_X2 ", "X10", "_X10"}));
        EXPECT_EQ(W().Form7.ComboBox1.Items(), (Items{"X1 ", "X2 ", "X10"}));
        EXPECT_EQ(W().Form9.ComboBox1.Items(), (Items{"X1 ", "X2 ", "X10"}));
        EXPECT_EQ(W().Form4.TimerPickList.Items(), (Items{"TX1  ", "TX2  ", "TX10 "}));
        EXPECT_EQ(form->StepCount, 3);
    }
    EXPECT_EQ(W().Form7.ComboBox1.Text, ""); // emptying a list empties its text
    form->ListFlowchartOutputs();            // the flowchart lists leave the step lists
    EXPECT_EQ(W().Form4.TimerPickList.Items().size(), 3u);
}

} // namespace
} // namespace quorvel
