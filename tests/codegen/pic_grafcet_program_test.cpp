/*
 * Checks the lines a Grafcet's PIC program has around its main loop: declarations, prototypes,
 * routines and the zeroing at the start of main. A test first fills the shared document, setup,
 * routines and keypad flag, then calls Generate() and searches the resulting text. The loop body
 * itself comes from a callback, here a one-line stub, so these tests don't depend on how the steps
 * are evaluated.
 */
#include "codegen/pic_grafcet_program.h"

#include <gtest/gtest.h>

#include "document/project_document.h"
#include "editor/cell_texts.h"
#include "editor/grafcet_cells.h"
#include "line_search.h"

namespace quorvel {
namespace {

class PicGrafcetProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProjectDocument(doc);
        texts.Apply(Language::French);
        setup.Chip = "PIC16F877";
    }
    void Step(int c, int r, bool initial, int number) {
        doc.Set(GrafcetCellLine(c, r), StepCellText(initial, {number, {"", "", "", ""}, ""}));
    }
    // Call this after the cells and setup are in place. Pins is read again from the document, so a
    // value a test puts there is lost, and the output starts empty, so a second call doesn't
    // append to the first.
    void Generate() {
        setup.Pins = ReadPicPins(doc);
        out = PicTexts{};
        PicGrafcetInput input{doc, texts, setup, routines, keypad, "PORTB"};
        AppendPicGrafcetProgram(
            input, [](PicTexts& texts) { texts.C("while(1)"); }, out);
    }
    LineBuffer doc;
    LanguageTable texts;
    PicGrafcetSetup setup;
    std::vector<UserRoutine> routines;
    bool keypad = false;
    PicTexts out;
};

TEST_F(PicGrafcetProgramTest, DeclaresStepBitsTimersAndCountersWithTheirBlanks) {
    Step(0, 0, true, 1);
    Step(0, 2, false, 12);
    Step(1, 0, false, 2);
    // Timer names are padded to five characters and listed in text order, so 12 comes before 2.
    // The step bits pad the number to two places instead: X1 takes a blank, X12 doesn't.
    setup.StepTimers = {"TX1  ", "TX12 ", "TX2  "};
    setup.Channels[0] = setup.Channels[1] = true;
    Generate();
    EXPECT_TRUE(Has(out.Code, "bit PX1 ,PX12,PX2 ;    //Variables \xe9tapes"));
    EXPECT_TRUE(Has(out.Code, "bit X1 ,X12,X2 ;    //Variables \xe9tapes"));
    EXPECT_TRUE(Has(out.Code, "uns16 C1,C2,C3,C4,C5,C6;    //Variables compteur"));
    EXPECT_TRUE(Has(out.Code, "uns16 TX1  ,TX12 ,TX2  ;    //Variables tempo"));
    EXPECT_TRUE(Has(out.Code, "uns16 CAN0,CAN1;"));
    EXPECT_TRUE(Has(out.Code, "uns16 CAN(uns8 entree);"));
    std::size_t main = IndexOf(out.Code, "void main(void)");
    // The slice runs to the end of the code, so it also proves that nothing follows the stub's
    // while(1).
    EXPECT_EQ(Slice(out.Code, main, out.Code.size()),
              (Lines{"void main(void)", "{", "init();", "", "C1=0;C2=0;C3=0;C4=0;C5=0;C6=0;",
                     "X1 =1;", "X12=0;", "X2 =0;", "", "while(1)"}));
}

TEST_F(PicGrafcetProgramTest, WithoutStepsThereIsNoEmptyDeclaration) {
    Generate();
    EXPECT_FALSE(std::any_of(out.Code.begin(), out.Code.end(),
                             [](const std::string& l) { return l.starts_with("bit "); }));
    // An empty timer list joined into the declaration would leave a type without a name.
    EXPECT_FALSE(Has(out.Code, "uns16 ;    //Variables tempo"));
}

TEST_F(PicGrafcetProgramTest, TheFastCounterOnRb0IsDeclaredCountedAndZeroed) {
    setup.FastCounter = true;
    Generate();
    EXPECT_TRUE(Has(out.Code, "uns16 CR1;"));
    EXPECT_TRUE(Has(out.Code, "bit I_CR1,D_CR1;"));
    EXPECT_TRUE(Has(out.Code, "if (I_CR1) CR1++;"));
    // The +1 requires the reset to come directly after the line that zeroes C1 to C6.
    EXPECT_EQ(out.Code[IndexOf(out.Code, "C1=0;C2=0;C3=0;C4=0;C5=0;C6=0;") + 1], "CR1=0;");
    EXPECT_FALSE(Has(out.Code, "CR2=0;"));
}

TEST_F(PicGrafcetProgramTest, RoutinesFollowTheInterruptRoutineInTheirOrder) {
    routines = {{0, "double", {"uns8 double(uns8 v)", "{return v*2;}"}}, {5, "rien", {""}}};
    keypad = true;
    setup.Channels[3] = true;
    Generate();
    std::size_t restore = IndexOf(out.Code, "int_restore_registers");
    std::size_t keyb = IndexOf(out.Code, "unsigned char Keyb()");
    std::size_t can = IndexOf(out.Code, "uns16 CAN(uns8 entree)");
    std::size_t init = IndexOf(out.Code, "void init(void)");
    std::size_t users = IndexOf(out.Code, "//Fonctions d\xe9"
                                          "finies par l'utilisateur");
    EXPECT_LT(restore, keyb);
    EXPECT_LT(keyb, can);
    EXPECT_LT(can, init);
    EXPECT_LT(init, users);
    EXPECT_EQ(out.Code[IndexOf(out.Code, "//Liste des variables") - 1], "");
    // A prototype is the first body line plus a semicolon, so the empty body line of the second
    // routine gives a lone semicolon.
    EXPECT_TRUE(Has(out.Code, "uns8 double(uns8 v);"));
    EXPECT_TRUE(Has(out.Code, ";")); // the empty heading of the procedure
    // Two lines belong to the first routine; the blanks include the second one's single empty
    // line. Six lines from users + 1 end at users + 6, which puts the next heading at users + 7.
    EXPECT_EQ(Slice(out.Code, users + 1, 6),
              (Lines{"uns8 double(uns8 v)", "{return v*2;}", "", "", "", ""}));
    EXPECT_EQ(out.Code[users + 7], "//Programme Principal");
    EXPECT_EQ(out.Algorithm[IndexOf(out.Algorithm, "   FIN") + 1], "");
}

} // namespace
} // namespace quorvel
