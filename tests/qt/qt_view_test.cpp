// The Qt view of the form models, offscreen.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/app_windows.h"
#include "platform/fake/fake_services.h"
#include "platform/linux/linux_file_system.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_host.h"
#include "qt_program.h"

namespace quorvel {
namespace {

// Widgets can't be made without an application object, and these tests don't make one themselves.
void Qt() {
    ASSERT_NE(QApplication::instance(), nullptr);
}

// The widget of a shown form's control, by the control's name.
template <class Widget> Widget* Find(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* widget = top->findChild<Widget*>(name)) return widget;
    return nullptr;
}

// A form with one control of each kind under test and a count of how often the reactions ran, so
// that a reaction run twice or not at all shows.
class TestForm : public Form {
  public:
    explicit TestForm(Services& s) : Form(s, "TFormTest") {
        ClientWidth = 300;
        ClientHeight = 200;
        Box.SetBounds(10, 10, 100, 20);
        // 0xEE is the letter î in Cp1252; the test expects it on the widget as Unicode.
        Box.Caption = "Bo\xeete";
        Box.OnClick = [this] { ++clicks; };
        List.SetBounds(10, 40, 100, 20);
        List.SetItems({"un", "deux"});
        List.OnChange = [this] { ++changes; };
        Text.SetBounds(10, 70, 100, 20);
        Text.UpperCase = true;
    }
    CheckBox& Box = Add<CheckBox>("CheckBox1", this);
    ComboBox& List = Add<ComboBox>("ComboBox1", this);
    Edit& Text = Add<Edit>("Edit1", this);
    int clicks = 0, changes = 0;
};

// A form model shown on the Qt host for the length of a test.
template <class F> struct ShownForm {
    ShownForm() {
        host.ShowForm(form);
        host.SyncAll();
    }
    ~ShownForm() { host.HideForm(form); }
    FakeServices fake;
    QtHost host{fake.app};
    F form{fake.services};
};

TEST(QtView, WidgetsAndModelsStayInStepBothWays) {
    Qt();
    ShownForm<TestForm> shown;
    QtHost& host = shown.host;
    TestForm& form = shown.form;
    auto* box = Find<QCheckBox>("CheckBox1");
    auto* list = Find<QComboBox>("ComboBox1");
    auto* edit = Find<QLineEdit>("Edit1");
    ASSERT_TRUE(box && list && edit);
    EXPECT_EQ(box->text(), QString::fromUtf8("Boîte"));

    box->click(); // a user's click runs the reaction once
    EXPECT_TRUE(form.Box.Checked());
    EXPECT_EQ(form.clicks, 1);
    EXPECT_TRUE(box->isChecked());

    // Unlike the list below, a check box runs its reaction for a change from code as well, so the
    // count goes from 1 to 2.
    host.Dispatch([&] { form.Box.SetChecked(false); }); // from code: the widget follows
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(form.clicks, 2);

    host.Dispatch([&] { form.List.SetItemIndex(1); }); // selecting from code runs nothing
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(form.changes, 0);
    // Qt sends activated only for a choice by the user, so sending it by hand stands for one. The
    // model takes the text of entry 0 and the reaction runs.
    emit list->activated(0);
    EXPECT_EQ(form.List.Text, "un");
    EXPECT_EQ(form.changes, 1);

    // setText doesn't send textEdited, so the typing is imitated by the signal. The model turns
    // "abc" into capitals, and the result has to come back into the widget, which was empty.
    edit->setText("");
    emit edit->textEdited("abc");
    EXPECT_EQ(form.Text.Text, "ABC");
    EXPECT_EQ(edit->text(), "ABC");
}

// A message box opened inside a reaction, as COMPILER's refusal is after it
// drew its marker: the window under the box already shows what the reaction
// changed, and what a tick changes while the box is up.
TEST(QtView, AMessageBoxShowsTheWindowAsTheReactionLeftIt) {
    Qt();
    ShownForm<TestForm> shown;
    QtHost& host = shown.host;
    TestForm& form = shown.form;
    QtDialogs dialogs(&host);
    auto* box = Find<QCheckBox>("CheckBox1");
    ASSERT_TRUE(box);
    QString underTheBox, afterATick;
    QTimer::singleShot(50, [&] {
        underTheBox = box->text();
        host.Dispatch([&] { form.Box.Caption = "Tick"; });
        afterATick = box->text();
        if (QWidget* message = QApplication::activeModalWidget()) message->close();
    });
    host.Dispatch([&] {
        form.Box.Caption = "Marqu\xe9";
        dialogs.MessageBox("Erreur Compilation", "QUORVEL", MsgIcon::Information, MsgButtons::Ok);
    });
    EXPECT_EQ(underTheBox, QString::fromUtf8("Marqué"));
    EXPECT_EQ(afterATick, "Tick");
}

// The picture is 1000 high in a box of 150, which leaves enough room to scroll to the positions 30
// and 200 used below. The box is declared first because the picture takes it as its parent.
class PageForm : public Form {
  public:
    explicit PageForm(Services& s) : Form(s, "TFormPage") {
        ClientWidth = 300;
        ClientHeight = 200;
        Box.SetBounds(0, 0, 200, 150);
        Picture.SetBounds(0, 0, 400, 1000);
        Picture.Canvas.SetSize(400, 1000);
        Picture.Hint = "Instruction For";
    }
    ScrollBox& Box = Add<ScrollBox>("ScrollBox1", this);
    Image& Picture = Add<Image>("Image1", &Box);
};

// The page pictures' scroll position, cursor and hint as the mouse
// handlers set them, and the user's scrolling back in the model.
TEST(QtView, ScrollBoxesCursorsAndHintsFollowTheModel) {
    Qt();
    ShownForm<PageForm> shown;
    QtHost& host = shown.host;
    PageForm& form = shown.form;
    auto* area = Find<QScrollArea>("ScrollBox1");
    auto* picture = Find<QWidget>("Image1");
    ASSERT_TRUE(area && picture);
    host.Dispatch([&] {
        form.Box.ScrollY = 30;
        form.Picture.Cursor = CursorShape::HandPoint;
    });
    EXPECT_EQ(area->verticalScrollBar()->value(), 30);
    EXPECT_EQ(picture->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(picture->toolTip(), "Instruction For");
    area->verticalScrollBar()->setValue(200); // the user scrolls
    EXPECT_EQ(form.Box.ScrollY, 200);
    // This changes only the picture, yet the box's position could be written back too. It stays at
    // 200 because the user's scrolling has already reached the model.
    host.Dispatch([&] {
        form.Picture.Cursor = CursorShape::Default;
        form.Picture.ShowHint = false;
    });
    EXPECT_EQ(area->verticalScrollBar()->value(), 200); // kept, not reset
    // The default shape removes the widget's own cursor instead of setting an arrow, so the
    // picture takes its parent's again.
    EXPECT_FALSE(picture->testAttribute(Qt::WA_SetCursor));
    EXPECT_TRUE(picture->toolTip().isEmpty());
}

// A fixed-size dialog with one button, on the Qt host.
struct OneButtonDialog {
    OneButtonDialog(int width, int height, const char* buttonName)
        : button(dialog.Add<Button>(buttonName, nullptr)) {
        dialog.ClientWidth = width;
        dialog.ClientHeight = height;
        dialog.Border = BorderStyle::Dialog;
        button.SetBounds(10, 10, 80, 25);
    }
    FakeServices fake;
    QtHost host{fake.app};
    Services services = fake.ShownBy(host);
    Form dialog{services, "TFormDialog"};
    Button& button;
};

TEST(QtView, EscapePressesTheCancelButtonAndTheCloseBoxDoesNot) {
    Qt();
    OneButtonDialog shown(200, 100, "BitBtn2");
    Form& dialog = shown.dialog;
    Button& cancel = shown.button;
    cancel.Cancel = true;
    cancel.ModalResult = 2;
    int cancels = 0;
    cancel.OnClick = [&] { ++cancels; };

    QTimer::singleShot(50, [] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        if (QWidget* shown = QApplication::activeModalWidget())
            QApplication::sendEvent(shown, &escape);
    });
    EXPECT_EQ(dialog.ShowModal(), 2);
    EXPECT_EQ(cancels, 1);

    QTimer::singleShot(50, [] {
        if (QWidget* shown = QApplication::activeModalWidget()) shown->close();
    });
    EXPECT_EQ(dialog.ShowModal(), 2);
    EXPECT_EQ(cancels, 1);
}

// A dialog whose activation changes its controls, as the element dialogs'
// activations do.
class ActivatedDialog : public Form {
  public:
    explicit ActivatedDialog(Services& s) : Form(s, "TFormActivated") {
        ClientWidth = 200;
        ClientHeight = 100;
        Border = BorderStyle::Dialog;
        Hidden.SetBounds(10, 10, 80, 20);
    }
    // Hides a label at the moment of activation. The widget must follow, although the change comes
    // from the form's own reaction and not from a Dispatch in the test.
    void Activate() override {
        ++activations;
        Hidden.Visible = false;
    }
    void Deactivate() override { ++deactivations; }
    Label& Hidden = Add<Label>("Label1", this);
    int activations = 0, deactivations = 0;
    bool shownHidden = false;
};

// A window placed and sized by its model after it was made, before it is
// shown again and while it is shown, as the I/O window is: the window
// follows, and its OK button, moved down with it, is inside and closes it.
TEST(QtView, ADialogMovedAndResizedAtRunTimeKeepsItsButtonInside) {
    Qt();
    OneButtonDialog shown(150, 200, "BitBtn1");
    QtHost& host = shown.host;
    Form& dialog = shown.dialog;
    dialog.Width = 150;
    dialog.Height = 200;
    Button& ok = shown.button;
    ok.SetBounds(30, 160, 75, 25);
    ok.Caption = "OK";
    ok.ModalResult = 1;
    struct Seen {
        QRect frame, client, button; // Left, Top and Height count the frame
        bool buttonShown = false;
    };
    std::vector<Seen> seen;
    auto look = [&] {
        QWidget* shown = QApplication::activeModalWidget();
        auto* button = Find<QAbstractButton>("BitBtn1");
        if (shown && button)
            seen.push_back({shown->frameGeometry(), shown->geometry(), button->geometry(),
                            button->isVisibleTo(shown)});
    };
    auto pressOk = [] {
        if (auto* button = Find<QAbstractButton>("BitBtn1")) button->click();
    };

    QTimer::singleShot(50, [&] {
        look();
        pressOk();
    });
    EXPECT_EQ(dialog.ShowModal(), 1);

    dialog.Height = 500; // while it is hidden
    dialog.Top = 60;
    dialog.Left = 13;
    ok.Top = 440;
    QTimer::singleShot(50, [&] {
        look();
        host.Dispatch([&] { // a tick while it is shown
            dialog.Top = 20;
            dialog.Height = 400;
            ok.Top = 340;
        });
        look();
        pressOk();
    });
    EXPECT_EQ(dialog.ShowModal(), 1);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].client.size(), QSize(150, 200));
    EXPECT_EQ(seen[1].frame.topLeft(), QPoint(13, 60));
    EXPECT_EQ(seen[1].frame.height(), 500);
    EXPECT_EQ(seen[1].client.width(), 150);
    EXPECT_EQ(seen[2].frame.topLeft(), QPoint(13, 20));
    EXPECT_EQ(seen[2].frame.height(), 400);
    for (const Seen& s : seen) {
        EXPECT_TRUE(QRect(QPoint(), s.client.size()).contains(s.button)) << s.button.y();
        EXPECT_TRUE(s.buttonShown);
    }
}

TEST(QtView, AModalDialogIsActivatedWhenShownAndDeactivatedAfterItsLoop) {
    Qt();
    FakeServices fake;
    QtHost host(fake.app);
    Services services = fake.ShownBy(host);
    ActivatedDialog dialog(services);
    // Runs inside the modal loop, the only time the state of the open dialog can be seen:
    // activated once and not yet deactivated. Closing the window then lets ShowModal return.
    QTimer::singleShot(50, [&] {
        QWidget* label = Find<QWidget>("Label1");
        // A label that isn't found leaves shownHidden false, so the test fails instead of passing
        // for want of a widget.
        dialog.shownHidden = label && !label->isVisible();
        EXPECT_EQ(dialog.activations, 1);
        EXPECT_EQ(dialog.deactivations, 0);
        if (QWidget* shown = QApplication::activeModalWidget()) shown->close();
    });
    EXPECT_EQ(dialog.ShowModal(), 2);
    EXPECT_TRUE(dialog.shownHidden);
    EXPECT_EQ(dialog.activations, 1);
    EXPECT_EQ(dialog.deactivations, 1);
}

// Only the first memo names a font. The second keeps the default, to show that the bold face
// doesn't spread to it.
class TextViewForm : public Form {
  public:
    explicit TextViewForm(Services& s) : Form(s, "TFormText") {
        ClientWidth = 300;
        ClientHeight = 200;
        Code.SetBounds(0, 0, 300, 100);
        Code.Font.Name = "Courier";
        Code.Font.Height = 16;
        Code.Font.Bold = true;
        Plain.SetBounds(0, 100, 300, 100);
    }
    Memo& Code = Add<Memo>("Memo1", this);
    Memo& Plain = Add<Memo>("Memo2", this);
};

// The generated program is shown in its fixed-pitch font, so that its
// columns line up as they do in the file.
TEST(QtView, AMemoShowsTheFontItsModelNames) {
    Qt();
    ShownForm<TextViewForm> shown;
    auto* code = Find<QPlainTextEdit>("Memo1");
    auto* plain = Find<QPlainTextEdit>("Memo2");
    ASSERT_TRUE(code && plain);
    // QFontInfo tells about the font really used, not the one asked for. Another family may stand
    // in for Courier as long as it is fixed-pitch, bold and 16 pixels high.
    const QFontInfo info(code->font());
    EXPECT_TRUE(info.fixedPitch());
    EXPECT_TRUE(info.bold());
    EXPECT_EQ(info.pixelSize(), 16);
    EXPECT_FALSE(QFontInfo(plain->font()).bold());
}

// The text is a row of pairs, description|pattern. Each pattern goes into brackets behind its
// description and the pairs are joined by ";;". The "*.gro" already in the description stays, so
// it appears twice.
TEST(QtView, FilterTextBecomesAQtNameFilter) {
    EXPECT_EQ(QtNameFilter("Fichier *.gro|*.gro|Tous les fichiers|*.*"),
              "Fichier *.gro (*.gro);;Tous les fichiers (*.*)");
}

std::string MakeFolder() {
    char pattern[] = "/tmp/quorvel-qt-XXXXXX";
    return std::string(::mkdtemp(pattern)) + "/";
}

// Binary mode keeps the line ends exactly as given, which the test of the saved project depends
// on. The temporary stream closes the file at the end of the statement.
void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that can't be opened gives an empty string.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A program folder of an AVR installation with the given recent-files list.
std::string AvrProgramFolder(const std::string& recentFiles) {
    std::string folder = MakeFolder();
    Write(folder + "repertoire.txt", "c\r\nd\r\nFran\xe7"
                                     "ais\r\n\r\nAUTRE\r\n");
    Write(folder + "Fichier.txt", recentFiles);
    Write(folder + "installation.txt", "family=AVR\nmode=Normal\n");
    ::setenv("XDG_CONFIG_HOME", (folder + "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (folder + "data").c_str(), 1);
    return folder;
}

// The whole program on the offscreen display: a project named on the command
// line opens, the caption names it, and Ctrl+S writes it back unchanged.
TEST(QtProgram, OpensTheCommandLineProjectAndSavesItBackUnchanged) {
    Qt();
    std::string folder = AvrProgramFolder("\r\n\r\n\r\n\r\n");
    LineBuffer doc;
    doc.Assign(std::vector<std::string>(9601));
    doc.Set(0, "G ATmega8535");
    doc.Set(95, "Etape*   1");
    std::string project = folder + "plan.gro";
    // Written with bare LF line ends, so that a save shows by its CR LF.
    std::string bare = doc.ToText();
    std::erase(bare, '\r');
    Write(project, bare);

    QtProgramServices program(folder, {project});
    Application& app = program.app;
    QtHost& host = program.host;
    AppWindows windows(program.services);

    std::string caption;
    QTimer::singleShot(3000, [&] {
        caption = windows.Form1.Caption;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<QMainWindow*>(top))
                for (QAction* action : main->menuBar()->findChildren<QAction*>())
                    if (action->shortcut() == QKeySequence("Ctrl+S")) action->trigger();
        app.Terminate();
    });
    host.Run(windows.Form1);
    EXPECT_EQ(caption, "QUORVEL ATMEL 1.18-" + project);
    EXPECT_EQ(Read(project), doc.ToText());
    EXPECT_EQ(windows.Form1.ProjectKind, 1);
}

// A recent file whose name holds "&" is listed as it is, without a shortcut.
TEST(QtProgram, RecentFileItemsShowTheirNamesAsTheyAre) {
    Qt();
    std::string folder = AvrProgramFolder("\r\n\r\n\r\n/w/R&D.gro\r\n");

    QtProgramServices program(folder, {});
    AppWindows windows(program.services);
    QString shown;
    QTimer::singleShot(3000, [&] {
        windows.Form1.Fichier1Click();
        program.host.SyncAll();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<QMainWindow*>(top))
                for (QAction* action : main->menuBar()->findChildren<QAction*>())
                    if (action->text().contains("D.gro")) shown = action->text();
        program.app.Terminate();
    });
    program.host.Run(windows.Form1);
    EXPECT_TRUE(QKeySequence::mnemonic(shown).isEmpty()) << shown.toStdString();
    EXPECT_EQ(QString(shown).replace("&&", "&"), QString("/w/R&D.gro"));
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

// Qt's own buttons follow the interface language, and English brings back
// Qt's own texts.
TEST(QtView, TheToolkitsOwnTextsFollowTheLanguage) {
    FakeServices fake;
    QtHost host(fake.app);
    // French comes again after English, to show that a language can be brought back once its texts
    // have been taken away.
    const struct {
        const char* code;
        const char* cancel;
    } cases[] = {{"fr", "Annuler"}, {"es", "Cancelar"}, {"en", "Cancel"}, {"fr", "Annuler"}};
    for (const auto& c : cases) {
        host.UseToolkitLanguage(c.code);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString(c.cancel))
            << c.code;
    }
    // Translations hold for the whole application, so English is restored for the tests that run
    // after this one.
    host.UseToolkitLanguage("en");
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

// The memo already holds as many lines as MaxLines allows, so a single further line is too many.
class MemoForm : public Form {
  public:
    explicit MemoForm(Services& s) : Form(s, "TFormMemo") {
        ClientWidth = 300;
        ClientHeight = 200;
        Lines.SetBounds(10, 10, 200, 100);
        Lines.MaxLines = 2;
        Lines.Lines.Assign({"un", "deux"});
        Note.SetBounds(10, 120, 200, 20);
        Note.Caption = "note";
    }
    Memo& Lines = Add<Memo>("Memo1", this);
    Label& Note = Add<Label>("Label1", this);
};

// A widget is copied from its model when the model changed or when the user
// acted on it, and left alone otherwise.
TEST(QtView, OnlyChangedOrTouchedWidgetsAreCopiedAgain) {
    ShownForm<MemoForm> shown;
    auto* memo = Find<QPlainTextEdit>("Memo1");
    auto* note = Find<QLabel>("Label1");
    ASSERT_TRUE(memo && note);
    // Written straight to the widget, so the model knows nothing of it. This text can stay only as
    // long as the host doesn't copy the label again.
    note->setText("behind the model's back");
    // An empty Dispatch changes no model, so the label must be left alone. The next one changes
    // the caption, and the model's text replaces the foreign one.
    shown.host.Dispatch([] {});
    EXPECT_EQ(note->text(), "behind the model's back");
    shown.host.Dispatch([&] { shown.form.Note.Caption = "new"; });
    EXPECT_EQ(note->text(), "new");

    // Setting the text counts as the user's typing. The model keeps its two lines and so hasn't
    // changed, yet the memo has to be copied again, or it would go on showing the refused third
    // line.
    memo->setPlainText("un\ndeux\ntrois"); // refused: one line too many
    EXPECT_EQ(shown.form.Lines.Lines.Count(), 2u);
    EXPECT_EQ(memo->toPlainText(), "un\ndeux");
}

} // namespace
} // namespace quorvel
