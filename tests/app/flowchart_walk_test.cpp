/*
 * Hand-made page results are passed to ShowTranslatedPages, and the tests check what the main
 * window shows afterwards: the selected tab, the current page, the marker, the message, the Print
 * command and the three generated texts. The fixture first opens a flowchart project and puts a
 * line into each text, so a cleared text can be told from one left alone. When the pages reach
 * their end the window goes to the C tab and the texts stay; a failed page empties them and
 * reports the error.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "codegen/flowchart_translator.h"
#include "document/columns.h"
#include "document/configuration_lines.h"

namespace quorvel {
namespace {

// A flowchart on pages of 20 x 40 cells with the Timer0 and RX RS232 pages:
// tabs main page, Timer0, RX RS232, C text, algorithm.
struct FlowchartWalkTest : ::testing::Test {
    FlowchartWalkTest() {
        form = &f.Start();
        std::string flags = PaddedTo("", 251);
        // The two flagged entries give the interrupt tabs at positions 1 and 2, between the main
        // page and the C text.
        InsertAtColumn(flags, PeripheralFields()[0].FlagColumn, "*");
        InsertAtColumn(flags, PeripheralFields()[3].FlagColumn, "*");
        InsertAtColumn(flags, PeripheralFields()[3].IndexColumns[0], "4");
        InsertAtColumn(flags, kPageFormatColumn, "*");
        f.OpenProject("O ATmega16", {{PeripheralFlagsLine, flags}});
        // Added after the project is opened: one line per text, which is why the successful case
        // expects a count of exactly 1.
        form->CodeText.Append("#include <mega16.h>");
        form->TraceCodeText.Append("#include <mega16.h>");
        form->AlgorithmText.Append("Algorithme : ");
        // Opening may have shown messages; from here on the list holds just those of the test.
        f.fake.dialogs.Messages.clear();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const ShownMessage& m : f.fake.dialogs.Messages)
            texts.push_back(m.Text);
        return texts;
    }
    bool TextsEmpty() const {
        return form->CodeText.Count() == 0 && form->TraceCodeText.Count() == 0 &&
               form->AlgorithmText.Count() == 0;
    }
    // The middle of cell (c, r) of the page picture shows the marker's middle.
    bool MarkerOn(int c, int r) const {
        const int w = form->FlowCellWidth, h = form->FlowCellHeight;
        return form->Image22.Canvas.Pixel(c * w + w / 2, r * h + h / 2) ==
               form->Image29.Canvas.Pixel(49, 37);
    }
    AppFixture f;
    TForm1* form = nullptr;
};

TEST_F(FlowchartWalkTest, TabsOfTheProject) {
    ASSERT_EQ(form->PageTabs.Tabs.size(), 5u);
    EXPECT_EQ(form->PageTabs.Tabs[2], "RX RS232");
}

TEST_F(FlowchartWalkTest, PagesThatReachTheirEndShowTheCTab) {
    // Switched off first, so that finding it on proves the call enabled it.
    form->ImprimerSchmatisation1.Enabled = false;
    form->ShowTranslatedPages({{1, 1, FlowWalkError::None, false, {}, true},
                               {0, 0, FlowWalkError::None, false, {}, true}});
    EXPECT_EQ(form->PageTabs.TabIndex, 3);
    EXPECT_TRUE(form->ImprimerSchmatisation1.Enabled);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(form->CodeText.Count(), 1u);
}

TEST_F(FlowchartWalkTest, AFaultyInterruptPageIsShownWithItsMarker) {
    form->ShowTranslatedPages({{1, 1, FlowWalkError::None, false, {}, true},
                               {4, 2, FlowWalkError::Walk, true, {3, 5}, false}});
    EXPECT_EQ(form->PageTabs.TabIndex, 2);
    EXPECT_EQ(form->CurrentFlowPage, 4);
    EXPECT_TRUE(MarkerOn(3, 5));
    // The neighbouring cell rules out a picture that is filled with the marker's colour
    // everywhere.
    EXPECT_FALSE(MarkerOn(2, 5));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Erreur Compilation"}));
    EXPECT_EQ(f.fake.dialogs.Messages[0].Icon, MsgIcon::Information);
    EXPECT_TRUE(TextsEmpty());
    EXPECT_FALSE(form->ImprimerSchmatisation1.Enabled);
}

TEST_F(FlowchartWalkTest, TheFaultyPageIsFoundByItsKindAmongTheTabs) {
    // Reported as the first interrupt page translated, but its tab is the second.
    form->ShowTranslatedPages({{4, 1, FlowWalkError::Walk, true, {0, 0}, false}});
    // The 4 selects the tab; going by the 1 would have ended on Timer0.
    EXPECT_EQ(form->PageTabs.TabIndex, 2);
    EXPECT_EQ(form->CurrentFlowPage, 4);
}

TEST_F(FlowchartWalkTest, EachErrorShowsItsMessage) {
    struct Case {
        FlowWalkError error;
        bool marked;
        std::string message;
        int tab;
        bool print;
    };
    for (const Case& k : {
             // no page change, no marker
             Case{FlowWalkError::IterationLimit, false, "Erreur Compilation", 3, false},
             Case{FlowWalkError::MissingBegin, false, "Erreur Compilation: Il manque DEBUT", 0,
                  false},
             // the Print command keeps its state
             Case{FlowWalkError::Conditional, true, "Erreur Compilation", 0, true},
         }) {
        // Starting on tab 3 separates staying put (IterationLimit expects 3) from a jump to the
        // main page (the others expect 0).
        form->PageTabs.TabIndex = 3;
        form->ImprimerSchmatisation1.Enabled = true;
        form->CodeText.Append("x");
        f.fake.dialogs.Messages.clear();
        form->ShowTranslatedPages({{0, 0, k.error, k.marked, {1, 1}, false}});
        EXPECT_EQ(Messages(), std::vector<std::string>{k.message});
        EXPECT_EQ(form->PageTabs.TabIndex, k.tab) << k.message;
        // The loop does not repaint the picture itself, so the marked case stands last, where its
        // marker cannot spoil the unmarked ones.
        EXPECT_EQ(MarkerOn(1, 1), k.marked) << k.message;
        EXPECT_EQ(form->ImprimerSchmatisation1.Enabled, k.print) << k.message;
        EXPECT_TRUE(TextsEmpty());
    }
}

} // namespace
} // namespace quorvel
