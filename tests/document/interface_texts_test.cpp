/*
 * Checks the table of interface texts and the routine that applies it to open windows. The first
 * tests walk through the table's rows to test encoding, duplicates and gaps. The others build two
 * small windows, apply languages one after another and read the captions and hints that result.
 * The order of languages matters, because a text missing from one set leaves the earlier caption
 * in place.
 */
#include "document/interface_texts.h"

#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/fake/fake_services.h"
#include "platform/text_codec.h"

namespace quorvel {
namespace {

TEST(InterfaceTexts, EveryTextFitsTheCodePageAndEveryTargetIsNamedOnce) {
    std::set<std::tuple<std::string, std::string, TextProperty>> seen;
    for (const InterfaceTextRow& row : InterfaceTextRows()) {
        std::string name = std::string(row.Form) + "." + row.Control;
        // The property is part of the key, so a control may have one row for its caption and
        // another for its hint, but not two for the same property.
        EXPECT_TRUE(seen.insert({row.Form, row.Control, row.Property}).second) << name;
        for (const char* text : {row.French, row.English, row.Spanish}) {
            EXPECT_TRUE(!text || Utf8ToCp1252Exact(text).has_value()) << name;
        }
    }
}

TEST(InterfaceTexts, OnlyTheSpanishSetLeavesATextAlone) {
    std::vector<std::string> unset;
    for (const InterfaceTextRow& row : InterfaceTextRows()) {
        EXPECT_TRUE(row.French && row.English) << row.Form << "." << row.Control;
        if (!row.Spanish) unset.push_back(std::string(row.Form) + "." + row.Control);
    }
    EXPECT_EQ(unset, std::vector<std::string>{"TForm2.Label55"});
}

// Two small windows with a few of the named controls.
struct SmallWindows {
    SmallWindows() { menu.Add(debug); }
    // The fake services must be declared before the forms, which take them when they are built.
    // The constructor body runs after all members exist, so it can put one menu under the other.
    FakeServices fake;
    Form main{fake.services, "TForm1"};
    SpeedButton& compile = main.Add<SpeedButton>("SpeedButton6", nullptr);
    Label& legend = main.Add<Label>("Label1", nullptr);
    MenuItem& menu = main.AddMenu("MainMenu1", "", nullptr);
    MenuItem& debug = main.AddMenu("Miseaupoint1", "Mise au point", nullptr);
    Form project{fake.services, "TForm2"};
    Label& pullUps = project.Add<Label>("Label55", nullptr);
    Button& cancel = project.Add<Button>("BitBtn2", nullptr);
    void Apply(Language language) { ApplyInterfaceTexts(fake.app, language); }
};

TEST(InterfaceTexts, SpanishKeepsThePullUpHeadingOfTheLanguageBefore) {
    SmallWindows w;
    w.Apply(Language::English);
    w.Apply(Language::Spanish);
    // The Spanish set has no text for this label, so the English caption stays. Going through
    // French first leaves the French one instead.
    EXPECT_EQ(w.pullUps.Caption, "The pull-up resistor");
    EXPECT_EQ(w.cancel.Caption, "Cancelar");
    EXPECT_EQ(w.project.Caption, "Configuraci\xf3n del Proyecto");
    w.Apply(Language::French);
    w.Apply(Language::Spanish);
    EXPECT_EQ(w.pullUps.Caption, "R\xe9sistances de Tirage");
}

TEST(InterfaceTexts, AppliedByNameToControlsMenusAndHints) {
    SmallWindows w;
    w.Apply(Language::Spanish);
    EXPECT_EQ(w.debug.Caption, "Ajuste");
    EXPECT_EQ(w.compile.Hint, "COMPILAR C");
    EXPECT_EQ(w.compile.Caption, "");
    // The 54 characters compared cover the start of the legend up to "SP". The literal is split
    // after \xe9 because the "b" that follows is also a hex digit.
    EXPECT_EQ(w.legend.Caption.substr(0, 54),
              "d\xe9"
              "but   fin       if   while    for  calcul Accion  SP");
    EXPECT_EQ(w.legend.Caption.substr(w.legend.Caption.size() - 6), " Texto");
    w.Apply(Language::English);
    EXPECT_EQ(w.debug.Caption, "Debugging");
    EXPECT_EQ(w.compile.Hint, "COMPILE C");
}

} // namespace
} // namespace quorvel
