/*
 * Gathers what the code generators need into one GeneratorInput by reading the windows directly.
 * ReadGeneratorInput takes the main window's fields itself and leaves the dialogs to ReadProject
 * and ReadPeripherals and the board entries to ReadBoard. Settings are passed on as they stand: a
 * list is read even when the box that goes with it is off, so its value means something only
 * together with that box.
 */
#include "app/generator_input_reader.h"

#include "app/app_windows.h"

namespace quorvel {
namespace {

ListChoice ChoiceOf(const ComboBox& list) {
    return {list.ItemIndex(), list.Text};
}

ProjectChoices ReadProject(TForm2& f) {
    ProjectChoices p;
    p.Chip = f.ComboBox1.Text;
    p.ClockIndex = f.ComboBox2.ItemIndex();
    p.Grafcet = f.RadioButton1.Checked();
    for (int channel = 0; channel < 8; ++channel)
        p.Analogue[static_cast<std::size_t>(channel)] = f.AnalogueBox(channel).Checked();
    p.FastCounter1Avr = f.CheckBox9.Checked();
    p.FastCounter2Avr = f.CheckBox10.Checked();
    p.FastCounter1Pic = f.CheckBox19.Checked();
    // The order fixes the index: CheckBox20 goes to PullUps[0] and CheckBox23 to PullUps[3].
    const std::array<CheckBox*, 4> pullUps{&f.CheckBox20, &f.CheckBox21, &f.CheckBox22,
                                           &f.CheckBox23};
    for (std::size_t port = 0; port < 4; ++port)
        p.PullUps[port] = pullUps[port]->Checked();
    p.Library = f.CheckBox17.Checked();
    p.LibraryName = f.Edit39.Text;
    // Boxes and names are matched by position, so j = 2 joins CheckBox13 with Edit35. Enabled goes
    // along because a greyed box can still be checked.
    const std::array<CheckBox*, 6> boxes{&f.CheckBox11, &f.CheckBox12, &f.CheckBox13,
                                         &f.CheckBox14, &f.CheckBox15, &f.CheckBox16};
    const std::array<Edit*, 6> names{&f.Edit33, &f.Edit34, &f.Edit35,
                                     &f.Edit36, &f.Edit37, &f.Edit38};
    for (std::size_t j = 0; j < 6; ++j)
        p.Routines[j] = {boxes[j]->Checked(), boxes[j]->Enabled, names[j]->Text};
    // The order of VariableMemos is the index into Variables, which needs a place for each memo.
    auto memos = f.VariableMemos();
    for (std::size_t type = 0; type < memos.size(); ++type)
        p.Variables[type] = memos[type]->Lines.Lines();
    return p;
}

PeripheralChoices ReadPeripherals(TForm5& p, const std::string& family) {
    PeripheralChoices c;
    c.CpuClockHz = p.CpuClockHz;
    c.Timer0 = p.CheckBox1.Checked();
    // The prescaler comes from a separate list for each family; a family other than "AT" reads
    // ComboBox11.
    c.Timer0Prescaler = ChoiceOf(family == "AT" ? p.ComboBox1 : p.ComboBox11);
    c.Timer0Reload = p.SpinEdit1.Value;
    c.Int0 = p.CheckBox2.Checked();
    c.Int0Mode = ChoiceOf(p.ComboBox2);
    c.Int1 = p.CheckBox3.Checked();
    c.Int1Mode = ChoiceOf(p.ComboBox3);
    c.Rs232 = p.CheckBox4.Checked();
    c.Rs232Speed = ChoiceOf(p.ComboBox9);
    c.I2c = p.CheckBox5.Checked();
    c.I2cPort = ChoiceOf(p.ComboBox10);
    c.I2cSda = ChoiceOf(p.ComboBox12);
    c.I2cScl = ChoiceOf(p.ComboBox13);
    c.Pwm1 = p.CheckBox6.Checked();
    c.Pwm2 = p.CheckBox7.Checked();
    c.PwmClock = ChoiceOf(p.ComboBox4);
    c.PwmResolution = ChoiceOf(p.ComboBox6);
    c.Lcd = p.CheckBox8.Checked();
    c.LcdPort = ChoiceOf(p.ComboBox5);
    c.LcdCharacters = ChoiceOf(p.ComboBox7);
    c.Watchdog = p.CheckBox9.Checked();
    c.WatchdogPeriod = ChoiceOf(p.ComboBox8);
    c.Keypad = p.CheckBox10.Checked();
    c.KeypadPort = ChoiceOf(p.ComboBox14);
    return c;
}

// The first checked entry in this order wins; Lpt is the answer when none of the three is checked,
// without a look at BREVANLPT1.
BoardChoice ReadBoard(const TForm1& main) {
    if (main.BREVANWIFI1.Checked) return BoardChoice::Wifi;
    if (main.AUTRECARTE1.Checked) return BoardChoice::Other;
    if (main.BREVANUSB1.Checked) return BoardChoice::Usb;
    return BoardChoice::Lpt;
}

} // namespace

GeneratorInput ReadGeneratorInput(AppWindows& w) {
    TForm1& main = w.Form1;
    GeneratorInput in;
    // Document and Texts are pointers into the main window, so it must outlive the input, and
    // later edits show through them.
    in.Document = &main.ProjectDocument;
    in.Texts = &main.Texts;
    in.ProjectKind = main.ProjectKind;
    in.ProjectFileName = main.ProjectFileName;
    in.ProgramFolder = main.ProgramFolder;
    in.ChipFamily = main.ChipFamily;
    in.WorkingMode = main.WorkingMode;
    in.PageFormatFactor = main.PageFormatFactor;
    in.Board = ReadBoard(main);
    in.Project = ReadProject(w.Form2);
    in.Peripherals = ReadPeripherals(w.Form5, main.ChipFamily);
    // Only the items of the first action box are read, so ActionBoxes must not be empty.
    in.Lists.Actions = w.Form3.ActionBoxes()[0]->Items();
    in.Lists.Timers = w.Form4.TimerPickList.Items();
    in.OutputCount = main.OutputCount;
    in.InputCount = main.InputCount;
    in.StepCount = main.StepCount;
    in.DebugBuild = w.Form22.RadioButton1.Checked();
    return in;
}

} // namespace quorvel
