/*
 * Starts the program on fake files, registry, dialogs and host, then compares the texts its
 * windows show with the table of interface texts. A language comes in either through the settings
 * file read at start-up or through a menu item, which also rewrites that file. Several tests
 * therefore prepare the fakes first, start the program, act, and compare both the screen and the
 * stored bytes. The remaining tests cover the limits: an unreadable file, an open project, and
 * texts that stay as they were after a switch.
 */
#include <set>

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "document/interface_texts.h"

namespace quorvel {
namespace {

// Windows whose controls are still being built: their texts are applied to
// the controls that exist. Remove a window from here once it is complete.
const std::set<std::string> kPendingWindows = {};

TEST(InterfaceTextsOnWindows, EveryNamedControlExistsOnItsWindow) {
    AppFixture f;
    f.Start();
    // Collects missing controls by window, so one run reports the whole list instead of stopping
    // at the first.
    std::map<std::string, std::vector<std::string>> missing;
    for (const InterfaceText& text : InterfaceTexts()) {
        Form* form = f.fake.app.FindForm(text.Form);
        ASSERT_NE(form, nullptr) << text.Form;
        if (!HasTextTarget(*form, text)) missing[text.Form].push_back(text.Control);
    }
    for (const auto& [form, controls] : missing) {
        std::string names;
        for (const std::string& c : controls)
            names += " " + c;
        EXPECT_TRUE(kPendingWindows.count(form)) << form << " lacks" << names;
    }
    // The check in the other direction: a listed window with nothing missing fails too, so the
    // list cannot go stale. While the list is empty this loop does nothing, and any missing
    // control fails in the loop above.
    for (const std::string& form : kPendingWindows)
        EXPECT_TRUE(missing.count(form)) << form << " is complete: take it off the pending list";
}

const std::string kSettings = "/q/repertoire.txt";

// Items whose captions no language changes, and the recent-file items.
const std::set<std::string> kItemsKeptInEveryLanguage = {
    "Run1",          "Stop1",       "Modecontinu1", "ModePasPas1", "Proprits1",
    "BREVANUSB1",    "BREVANWIFI1", "Franais1",     "English1",    "Espagnol1",
    "Chronogramme1", "FichierN1",   "FichierN21",   "FichierN31",  "FichierN41"};

TEST(Language, WithTheEnglishWordTheMainWindowIsEnglishAfterStartUp) {
    AppFixture f("PIC");
    f.fake.files.Files[kSettings] = "a\r\nb\r\nAnglais\r\n\r\nAUTRE\r\n";
    TForm1& form = f.Start();
    std::set<std::string> named;
    for (const InterfaceText& text : InterfaceTexts()) {
        if (text.Form != "TForm1" && text.Form != "TForm16") continue;
        // An empty control name means the caption of the window itself. A name that matches no
        // control is looked up among the menu items.
        Form& window = *f.fake.app.FindForm(text.Form);
        std::string shown;
        if (text.Control.empty())
            shown = window.Caption;
        else if (Control* c = window.FindControl(text.Control))
            shown = text.Property == TextProperty::Hint ? c->Hint : c->Caption;
        else
            shown = window.FindMenuItem(text.Control)->Caption;
        EXPECT_EQ(shown, *text.In(Language::English)) << text.Form << "." << text.Control;
        // Only names of the main window are kept, because the two loops below walk that window
        // alone; a name from TForm16 could hide a gap there.
        if (text.Form == "TForm1") named.insert(text.Control);
    }
    // The reverse of the loop above: a hint on the window without an entry in the table would stay
    // untranslated, and no table lookup would notice it.
    for (const auto& control : form.Controls())
        EXPECT_TRUE(control->Hint.empty() || named.count(control->Name()))
            << control->Name() << " keeps its hint";
    for (const auto& item : form.MenuItems())
        EXPECT_TRUE(item->Caption.empty() || item->IsSeparator() || named.count(item->Name()) ||
                    kItemsKeptInEveryLanguage.count(item->Name()))
            << item->Name() << " keeps its caption";
    EXPECT_EQ(form.Fichier1.Caption, "File");
    EXPECT_EQ(form.SpeedButton6.Hint, "COMPILE C");
    EXPECT_EQ(f.fake.host.ToolkitLanguage, "en");

    // The answer is queued before the close, which asks its question during the call.
    f.fake.dialogs.Answers.push_back(MsgAnswer::No);
    form.FormClose();
    EXPECT_EQ(f.fake.dialogs.Messages.back().Text, "Close the software ?");
    f.fake.files.FailWrites.insert("/w/p.gro");
    f.fake.dialogs.FileChoices.push_back("/w/p.gro");
    form.Enregistrersous1Click();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(f.fake.dialogs.Messages.back().Text.rfind("Cannot write the file", 0), 0u);
    // A name the dialog cannot hand back is refused in the language too.
    EXPECT_EQ(f.fake.dialogs.FileRequests.back().UnsavableNameText,
              "This file name holds characters that QUORVEL cannot store: ");
}

TEST(Language, TheWordSpeltInUtf8IsTheSameWord) {
    AppFixture f;
    // The two bytes C3 A7 are the UTF-8 form of the letter that the menu writes as the single byte
    // E7. The literal is split because the hex escape would otherwise take in the following "a",
    // itself a hex digit.
    f.fake.files.Files[kSettings] = "a\r\nb\r\nFran\xc3\xa7"
                                    "ais\r\n\r\nAUTRE\r\n";
    TForm1& form = f.Start();
    EXPECT_EQ(form.Texts[MsgCloseApplication], "Fermer l'application ?");
    EXPECT_EQ(form.SpeedButton6.Hint, "COMPILATION C");
    EXPECT_TRUE(f.fake.dialogs.Messages.empty());
}

// One menu item with everything its click must leave behind: the word in the settings file, the
// Language value in the registry, a message text and the toolkit language.
struct MenuCase {
    const char* item;
    const char* word;
    const char* programmerValue;
    const char* closeText;
    const char* toolkitLanguage; // Qt's own dialogs and buttons
};

TEST(Language, TheMenuRewritesLineTwoAndNothingElse) {
    const MenuCase cases[] = {
        {"English1", "Anglais", "0", "Close the software ?", "en"},
        {"Espagnol1", "Espagnol", "1", "Cerrar la aplicaci\xf3n ?", "es"},
        {"Franais1",
         "Fran\xe7"
         "ais",
         "2", "Fermer l'application ?", "fr"},
    };
    for (const MenuCase& c : cases) {
        AppFixture f;
        // The other lines hold an empty line, outer spaces, a non-ASCII byte and a sixth line, so
        // trimming, re-encoding or cutting the file to five lines would show up in the comparison.
        const std::string before = "C:\\a b\\p.c\r\n\r\nAnglais\r\n  -x  \xe9 \r\nWIFI\r\nkept\r\n";
        f.fake.files.Files[kSettings] = before;
        // The key must be there beforehand, since the Language value is written only under an
        // existing key.
        f.fake.registry.Keys.insert({RegistryRoot::CurrentUser, "\\IC-Prog\\Settings\\"});
        TForm1& form = f.Start();
        form.FindMenuItem(c.item)->UserClick();
        std::string expected =
            "C:\\a b\\p.c\r\n\r\n" + std::string(c.word) + "\r\n  -x  \xe9 \r\nWIFI\r\nkept\r\n";
        EXPECT_EQ(f.File(kSettings), expected) << c.word;
        EXPECT_EQ(form.Texts[MsgCloseApplication], c.closeText);
        EXPECT_EQ(f.fake.host.ToolkitLanguage, c.toolkitLanguage);
        EXPECT_EQ(*f.fake.registry.ReadString(RegistryRoot::CurrentUser, "\\IC-Prog\\Settings\\",
                                              "Language"),
                  c.programmerValue);
    }
}

TEST(Language, WithoutTheProgrammerKeyNothingIsWrittenThere) {
    AppFixture f;
    TForm1& form = f.Start();
    form.English1.UserClick();
    EXPECT_FALSE(f.fake.registry.KeyExists(RegistryRoot::CurrentUser, "\\IC-Prog\\Settings\\"));
    EXPECT_EQ(form.Texts[MsgCloseApplication], "Close the software ?");
}

TEST(Language, AShortSettingsFileIsPaddedToFiveLines) {
    AppFixture f;
    f.fake.files.Files[kSettings] = "a\r\nb\r\n";
    TForm1& form = f.Start();
    form.Espagnol1.UserClick();
    EXPECT_EQ(f.File(kSettings), "a\r\nb\r\nEspagnol\r\n\r\n\r\n");
}

TEST(Language, AMissingSettingsFileIsCreatedWithTheBoardInUse) {
    AppFixture f("PIC");
    f.fake.files.Files.erase(kSettings);
    TForm1& form = f.Start();
    // Counted after start-up, so that only the message caused by the click is measured.
    std::size_t shown = f.fake.dialogs.Messages.size();
    form.English1.UserClick();
    EXPECT_EQ(f.fake.dialogs.Messages.size(), shown + 1);
    EXPECT_EQ(f.File(kSettings), "\r\n\r\nAnglais\r\n\r\nAUTRE\r\n");
    EXPECT_EQ(form.Fichier1.Caption, "File");
}

TEST(Language, AnUnreadableSettingsFileIsNeitherChangedNorApplied) {
    AppFixture f;
    TForm1& form = f.Start();
    std::string before = f.File(kSettings);
    // Reads fail only from here on, so start-up has already succeeded in French. The click must
    // then leave file, captions and message texts alone.
    f.fake.files.FailReads.insert(kSettings);
    form.English1.UserClick();
    EXPECT_EQ(f.File(kSettings), before);
    EXPECT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_EQ(form.Fichier1.Caption, "Fichier");
    EXPECT_EQ(form.Texts[MsgCloseApplication], "Fermer l'application ?");
}

// File > New, confirmed with the project dialog's OK (a flowchart).
void NewFlowchart(AppFixture& f, TForm1& form) {
    // The answer is registered first because the dialog opens and closes inside the menu call.
    f.fake.host.AnswerModal("TForm2", [](Form& dialog) {
        static_cast<TForm2&>(dialog).BitBtn1.UserClick();
        return 0;
    });
    form.Nouveau1Click();
}

TEST(Language, TheMenuIsDisabledWhileAProjectIsShown) {
    AppFixture f;
    TForm1& form = f.Start();
    NewFlowchart(f, form);
    // The fake host's time is moved on before the menu state is read, here and again after
    // closing.
    f.fake.host.Advance(200);
    EXPECT_FALSE(form.Langue1.Enabled);
    std::string before = f.File(kSettings);
    form.English1.UserClick();
    EXPECT_EQ(f.File(kSettings), before);
    EXPECT_EQ(form.Fichier1.Caption, "Fichier");

    form.Fermer1Click(); // save dialog cancelled
    f.fake.host.Advance(200);
    EXPECT_TRUE(form.Langue1.Enabled);
}

TEST(Language, WhatWasBuiltBeforeKeepsItsLanguage) {
    AppFixture f;
    TForm1& form = f.Start();
    NewFlowchart(f, form);
    // Called directly, because the menu item does nothing while a project is shown. Texts looked
    // up later are English, but the tabs already built keep their French names.
    form.SetLanguageEnglish();
    EXPECT_EQ(form.Texts[MsgCompilationError], "Compilation error");
    EXPECT_EQ(form.PageTabs.Tabs[0], "Programme Principal");
    EXPECT_EQ(form.PageTabs.Tabs[1], "Programme C");
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

TEST(Language, SpanishAfterEnglishLeavesThePullUpHeadingInEnglish) {
    AppFixture f;
    TForm1& form = f.Start();
    form.English1Click();
    EXPECT_EQ(f.windows->Form2.Label55.Caption, "The pull-up resistor");
    // The caption depends on the order of switches: Spanish replaces others, such as Miseaupoint1,
    // but not this one, and French sets it again.
    form.Espagnol1Click();
    EXPECT_EQ(f.windows->Form2.Label55.Caption, "The pull-up resistor");
    EXPECT_EQ(form.Miseaupoint1.Caption, "Ajuste");
    form.Franais1Click();
    EXPECT_EQ(f.windows->Form2.Label55.Caption, "R\xe9sistances de Tirage");
}

// The "click here" item of every list that starts with one, in each
// language, is the prompt of the interface texts.
TEST(Language, EveryClickHereItemIsThePromptOfTheInterfaceTexts) {
    AppFixture f;
    TForm1& form = f.Start();
    AppWindows& w = *f.windows;
    const struct {
        void (TForm1::*apply)();
        Language language;
    } languages[] = {{&TForm1::English1Click, Language::English},
                     {&TForm1::Espagnol1Click, Language::Spanish},
                     {&TForm1::Franais1Click, Language::French}};
    for (const auto& l : languages) {
        (form.*l.apply)();
        // A set merges equal texts, so a size of one proves that all these entries agree within
        // the language.
        std::set<std::string> prompts;
        for (const InterfaceText& text : InterfaceTexts())
            if (text.Form == "TForm5" && text.Property == TextProperty::Text)
                prompts.insert(*text.In(l.language));
        ASSERT_EQ(prompts.size(), 1u);
        const std::string& prompt = *prompts.begin();
        EXPECT_EQ(form.Texts[ItemClickHere], prompt); // the For dialog's and the refusal's
        // Activated anew after each switch, before its lists are read.
        w.Form5.FormActivate();
        for (ComboBox* list : w.Form5.Lists())
            if (list != &w.Form5.ComboBox11) {
                EXPECT_EQ(list->Items()[0], prompt) << list->Name();
            }
        w.Form4.FormActivate();
        for (ComboBox* name : {&w.Form4.ComboBox1, &w.Form4.ComboBox6, &w.Form4.ComboBox13})
            EXPECT_EQ(name->Text, prompt) << name->Name();
        // Paired with the activation above, so the next language starts from a deactivated window.
        w.Form4.FormDeactivate();
    }
}

} // namespace
} // namespace quorvel
