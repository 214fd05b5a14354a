/*
 * Checks that the element dialogs take their texts from the main window's language table. The same
 * refusal, confirming with the placeholder still in the box, is provoked in French and then, after
 * the switch, in English.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace quorvel {
namespace {

// The element dialogs speak the language the main window applied.
TEST(ElementDialogsApp, DialogsReadTheMainWindowsLanguageTable) {
    AppFixture f;
    f.Start();
    AppWindows& w = *f.windows;
    f.fake.host.AnswerModal("TForm4", [](Form& dialog) {
        auto& d = static_cast<TForm4&>(dialog);
        EXPECT_EQ(d.ComboBox1.Text, "Cliquez ici");
        d.BitBtn1.UserClick();
        return 2;
    });
    EXPECT_EQ(w.Form4.ShowModal(), 2);
    w.Form1.SetLanguageEnglish();
    // The placeholder comes from the switched table, so the dialog must know it in English too.
    w.Form19.ComboBox1.SetText(w.Form1.Texts[ItemClickHere]);
    w.Form19.BitBtn1Click();
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 2u);
    EXPECT_EQ(f.fake.dialogs.Messages[0].Text, "Erreur: Il faut valider votre saisie");
    EXPECT_EQ(f.fake.dialogs.Messages[1].Text, "Loop configuration not operated");
}

} // namespace
} // namespace quorvel
