// The windows at their given geometry with the view's fonts: every text
// fits its control and runs into no other, and the texts spaced out over a
// row of controls stand over them.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/app_windows.h"
#include "document/interface_texts.h"
#include "platform/fake/fake_services.h"
#include "platform/qt/qt_host.h"
#include "platform/text_codec.h"

namespace quorvel {
namespace {

// Decides which neighbours a text must keep clear of. Check boxes and radio buttons count, being
// abstract buttons; labels and group boxes do not, so one label lying across another is not
// reported.
bool IsEntry(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w);
}

// The texts of a shown window that run past their control or into a box
// or button beside it.
std::vector<std::string> Overflowing(QWidget* window) {
    std::vector<std::string> found;
    // In a check box or radio button the text starts after the indicator and a gap. Both widths
    // come from the window's style, so the measure follows the style in use.
    const int indicator = window->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                          window->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    // The offset is where the text starts inside its control. With an offset of 20, a text 90 wide
    // in a control 100 wide is reported as "110 > 100"; a text that ends exactly on the edge
    // passes.
    auto check = [&](QWidget* w, const QString& text, int offset) {
        if (!w->isVisibleTo(window) || text.isEmpty()) return;
        int width = w->fontMetrics().horizontalAdvance(text);
        std::string what = w->objectName().toStdString() + " \"" + text.toStdString() + "\" ";
        if (offset + width > w->width())
            found.push_back(what + std::to_string(offset + width) + " > " +
                            std::to_string(w->width()));
        // The rectangle covers the text's width, not the control's: a wide label may reach under
        // an entry as long as its words stop before it. It is in the parent's coordinates, like
        // the geometry of the siblings it is compared with, so an entry inside another container
        // is not looked at.
        QRect shown(w->x() + offset, w->y(), width, w->height());
        for (QObject* other : w->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(other);
            if (sibling && sibling != w && sibling->isVisibleTo(window) && IsEntry(sibling) &&
                sibling->geometry().intersects(shown))
                found.push_back(what + "runs into " + sibling->objectName().toStdString());
        }
    };
    for (QLabel* label : window->findChildren<QLabel*>())
        check(label, label->text(), 0);
    // Push buttons are passed over here: they have no indicator, and serve only as obstacles for
    // the texts beside them.
    for (QAbstractButton* box : window->findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(box) || qobject_cast<QRadioButton*>(box))
            check(box, box->text(), indicator);
    // A frame's caption stands in its top edge, where the style puts it.
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (!box->isVisibleTo(window) || box->title().isEmpty()) continue;
        // The style places the caption from this option alone, so the title, its alignment and the
        // parts wanted must be filled in before the rectangle is asked for.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                   QStyle::SC_GroupBoxLabel, box);
        // A caption 95 wide that starts at 8 in a frame 100 wide ends at 103 and is reported.
        if (label.left() + box->fontMetrics().horizontalAdvance(box->title()) > box->width())
            found.push_back(box->objectName().toStdString() + " \"" + box->title().toStdString() +
                            "\" runs past its frame");
    }
    // A list shows its item in the field beside its arrow: the item shown,
    // and any other the user may choose.
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        if (!list->isVisibleTo(window)) continue;
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.subControls = QStyle::SC_All;
        QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, list);
        // The current text is measured apart from the items because an editable list may show a
        // text that is none of them. When it is also an item it is measured twice, and reported
        // twice if too wide.
        std::vector<QString> items{list->currentText()};
        for (int i = 0; i < list->count(); ++i)
            items.push_back(list->itemText(i));
        for (const QString& item : items) {
            int width = list->fontMetrics().horizontalAdvance(item);
            if (width > field.width())
                found.push_back(list->objectName().toStdString() + " \"" + item.toStdString() +
                                "\" " + std::to_string(width) + " > " +
                                std::to_string(field.width()));
        }
    }
    return found;
}

// The search goes down through nested containers, so a control inside a group box is found too.
// The result is null when no widget has the name, and callers check for that.
QWidget* Child(QWidget* window, const char* name) {
    return window->findChild<QWidget*>(name);
}

// The middle of each word of a label, in the window's coordinates.
std::vector<int> WordMiddles(QWidget* window, QLabel* label, const std::vector<QString>& words) {
    // Each search starts after the word found before it, so the words must be given in the label's
    // order. This lets "S" be found after the "E" heading, and a repeated word be looked for
    // further on.
    std::vector<int> middles;
    const QString text = label->text();
    const QFontMetrics metrics = label->fontMetrics();
    int from = 0;
    for (const QString& word : words) {
        int at = static_cast<int>(text.indexOf(word, from));
        from = at + static_cast<int>(word.size());
        // The text before the word is measured in the label's own font: 40 pixels before a word 20
        // wide put its middle at 50. This holds for a label whose text starts at its left edge.
        int x = metrics.horizontalAdvance(text.left(at)) + metrics.horizontalAdvance(word) / 2;
        middles.push_back(label->mapTo(window, QPoint(x, 0)).x());
    }
    return middles;
}

// Whether x falls within the control's width.
::testing::AssertionResult Over(QWidget* window, int x, const char* name) {
    QWidget* control = Child(window, name);
    if (!control) return ::testing::AssertionFailure() << "no " << name;
    int left = control->mapTo(window, QPoint(0, 0)).x();
    // The right edge is excluded: a control at 100 with a width of 20 takes 100 to 119.
    if (x >= left && x < left + control->width()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << x << " is not over " << name << " (" << left << " to "
                                         << left + control->width() << ")";
}

// A form is matched to its window by title, after its caption is converted from code page 1252.
// The first visible match wins, so a form still on display with the same caption could be taken
// instead; the tests hide each form when done with it.
QWidget* ShownWindow(const Form& form) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() &&
            top->windowTitle() == QString::fromStdString(Cp1252ToUtf8(form.Caption)))
            return top;
    return nullptr;
}

// The fixture builds new models and a new host for each test, so a language or project kind set by
// one test does not reach the next.
struct LayoutTest : ::testing::Test {
    // The states a window is looked at in: as it opens, and the peripherals
    // dialog with every option checked, so that all its lists and labels
    // show, on each family's chip.
    std::vector<std::pair<std::string, std::function<void()>>> StatesOf(Form& form) {
        // Other forms have a single state, with an empty suffix and nothing to prepare.
        if (&form != &windows.Form5) return {{"", [] {}}};
        auto everything = [this](const char* chip) {
            return [this, chip] {
                windows.Form2.ComboBox1.SetText(chip);
                for (CheckBox* box : windows.Form5.OptionBoxes())
                    box->SetChecked(true);
                // The timer's handler is called directly, after the chip and the options are set,
                // so that the dialog takes them into account without waiting for a tick.
                windows.Form5.Timer1Timer();
            };
        };
        return {{"-AVR", everything("ATmega16")}, {"-PIC", everything("PIC16F877")}};
    }
    // Pending events are processed last, so that the widgets have their final places before
    // anything is measured.
    void Show(Form& form) {
        host.ShowForm(form);
        host.SyncAll();
        QApplication::processEvents();
    }
    // The order of these members matters: the host takes the fake application, the services take
    // the host, and the windows take the services. They are destroyed in the reverse order.
    FakeServices fake{{1280, 1024}};
    QtHost host{fake.app};
    Services services = fake.ShownBy(host, {1280, 1024});
    AppWindows windows{services};
};

// With 26 forms, one of them in two states, and three languages, 81 windows are measured.
TEST_F(LayoutTest, EveryTextFitsItsControl) {
    windows.Form1.ProjectKind = 2; // the flowchart palette and its legend
    windows.Form1.RedrawPage();
    for (Language language : {Language::French, Language::English, Language::Spanish})
        for (Form* form :
             std::vector<Form*>{&windows.Form1,  &windows.Form2,  &windows.Form3,  &windows.Form4,
                                &windows.Form5,  &windows.Form6,  &windows.Form7,  &windows.Form9,
                                &windows.Form10, &windows.Form11, &windows.Form13, &windows.Form14,
                                &windows.Form15, &windows.Form16, &windows.Form17, &windows.Form18,
                                &windows.Form19, &windows.Form22, &windows.Form23, &windows.Form24,
                                &windows.Form26, &windows.Form27, &windows.Form28, &windows.Form29,
                                &windows.Form30, &windows.Form31}) {
            for (const auto& [state, prepare] : StatesOf(*form)) {
                // The language is applied before the state is prepared and the form shown, and
                // inside a dispatch, so that the widgets are brought in step with the models
                // afterwards.
                host.Dispatch([&] {
                    ApplyInterfaceTexts(fake.app, language);
                    windows.Form1.Texts.Apply(language);
                    prepare();
                });
                Show(*form);
                // As it opens: the lists get their prompt in the language.
                host.Dispatch([&] { form->Activate(); });
                QWidget* window = ShownWindow(*form);
                // A window that is not found ends the test, while a text that does not fit is only
                // recorded, so one run lists them all.
                ASSERT_NE(window, nullptr) << form->Name();
                std::string shot =
                    form->Name() + state + "-" + std::to_string(static_cast<int>(language));
                // Pictures are saved only when the variable is set. The folder must already exist,
                // since saving does not create it, and a failed save goes unnoticed.
                if (const char* folder = std::getenv("QUORVEL_SHOTS"))
                    window->grab().save(QString(folder) + "/" + QString::fromStdString(shot) +
                                        ".png");
                for (const std::string& text : Overflowing(window))
                    ADD_FAILURE() << shot << ": " << text;
                // Each activation is paired with a deactivation, and the form is hidden before the
                // next state is prepared.
                host.Dispatch([&] { form->Deactivate(); });
                host.HideForm(*form);
            }
        }
}

TEST_F(LayoutTest, TheFlowchartLegendNamesEachButtonAboveIt) {
    windows.Form1.ProjectKind = 2;
    windows.Form1.RedrawPage();
    Show(windows.Form1);
    QWidget* window = ShownWindow(windows.Form1);
    ASSERT_NE(window, nullptr);
    auto* legend = qobject_cast<QLabel*>(Child(window, "Label1"));
    ASSERT_NE(legend, nullptr);
    // The buttons stand in the order of the legend's words: the word at one index is checked
    // against the button at the same index.
    const char* buttons[] = {"SpeedButton4",  "SpeedButton15", "SpeedButton16",
                             "SpeedButton22", "SpeedButton36", "SpeedButton18",
                             "SpeedButton17", "SpeedButton21", "SpeedButton35"};
    // The words must be spelt as the label shows them in that language, even where it keeps a
    // French one, such as "calcul" in English.
    const struct {
        Language language;
        std::vector<QString> words;
    } legends[] = {
        {Language::French,
         {QString::fromUtf8("début"), "fin", "if", "while", "for", "calcul", "action", "SP",
          "texte"}},
        {Language::English,
         {"begin", "end", "if", "while", "for", "calcul", "action", "SB", "text"}},
        {Language::Spanish,
         {QString::fromUtf8("début"), "fin", "if", "while", "for", "calcul", "Accion", "SP",
          "Texto"}},
    };
    for (const auto& l : legends) {
        // The same window and label serve for the three languages; the new text must have reached
        // the label before its words are measured.
        host.Dispatch([&] { ApplyInterfaceTexts(fake.app, l.language); });
        std::vector<int> middles = WordMiddles(window, legend, l.words);
        for (std::size_t i = 0; i < l.words.size(); ++i)
            EXPECT_TRUE(Over(window, middles[i], buttons[i])) << l.words[i].toStdString();
    }
    host.HideForm(windows.Form1);
}

TEST_F(LayoutTest, ThePinTableHeadingsStandOverTheirColumns) {
    Show(windows.Form2);
    QWidget* window = ShownWindow(windows.Form2);
    ASSERT_NE(window, nullptr);
    // Only the first row of each port is checked. A port without a fourth heading repeats
    // "MNEMONIQUES" as its last word, and its last control is then not used.
    const struct {
        const char* heading;
        int row; // the first pin row of the port
        const char* last;
        const char* lastControl;
    } ports[] = {{"Label33", 1, "CAN", "CheckBox1"},
                 {"Label34", 9, "MNEMONIQUES", "Edit9"},
                 {"Label35", 17, "MNEMONIQUES", "Edit17"},
                 {"Label36", 25, "CR", "CheckBox9"}};
    for (const auto& port : ports) {
        auto* heading = qobject_cast<QLabel*>(Child(window, port.heading));
        ASSERT_NE(heading, nullptr);
        std::vector<int> at = WordMiddles(window, heading, {"E", "S", "MNEMONIQUES", port.last});
        // Each row has two radio buttons, numbered from 3: row 1 has 3 and 4, and row 9 has 19 and
        // 20, beside Edit9.
        std::string input = "RadioButton" + std::to_string(2 * port.row + 1);
        std::string output = "RadioButton" + std::to_string(2 * port.row + 2);
        std::string edit = "Edit" + std::to_string(port.row);
        EXPECT_TRUE(Over(window, at[0], input.c_str())) << port.heading;
        EXPECT_TRUE(Over(window, at[1], output.c_str())) << port.heading;
        EXPECT_TRUE(Over(window, at[2], edit.c_str())) << port.heading;
        // For a repeated "MNEMONIQUES" the fourth position means nothing, since the search for it
        // starts after the only one expected, so it is not checked.
        if (std::string(port.last) != "MNEMONIQUES") {
            EXPECT_TRUE(Over(window, at[3], port.lastControl)) << port.heading;
        }
    }
    host.HideForm(windows.Form2);
}

} // namespace
} // namespace quorvel
