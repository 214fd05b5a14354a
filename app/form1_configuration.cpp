// The project configuration between the dialogs and the document: storing
// the dialogs into the configuration lines and loading them back.
#include <algorithm>

#include "app/app_windows.h"
#include "app/form1.h"
#include "document/configuration_lines.h"
#include "document/project_document.h"

namespace quorvel {
namespace {

// The lists of the interrupts and peripherals dialog behind each option's
// stored indexes, in the stored order.
std::array<std::vector<ComboBox*>, kPeripheralOptions> OptionLists(TForm5& p) {
    // The position in this table is the option number. Option 0 has no list, so the inner loops
    // over its lists run zero times. Options 5 and 6 share ComboBox4 and ComboBox6: both are
    // stored with the same two indexes, and on loading the higher one that is checked has the last
    // word.
    return {{{},
             {&p.ComboBox2},
             {&p.ComboBox3},
             {&p.ComboBox9},
             {&p.ComboBox10, &p.ComboBox12, &p.ComboBox13},
             {&p.ComboBox4, &p.ComboBox6},
             {&p.ComboBox4, &p.ComboBox6},
             {&p.ComboBox5, &p.ComboBox7},
             {&p.ComboBox8},
             {&p.ComboBox14}}};
}

// The position in this array is the routine block number, which RoutineBoxes and RoutineBodies
// share. Reordering one of the three alone would pair a name with another block's text.
std::array<Edit*, kRoutineBlocks> RoutineNameBoxes(TForm2& f) {
    return {&f.Edit33, &f.Edit34, &f.Edit35, &f.Edit36, &f.Edit37, &f.Edit38};
}

// These boxes are only written, by LoadRoutines, from whether a name is stored. ReadDialogs takes
// the names and bodies and does not look at them.
std::array<CheckBox*, kRoutineBlocks> RoutineBoxes(TForm2& f) {
    return {&f.CheckBox11, &f.CheckBox12, &f.CheckBox13,
            &f.CheckBox14, &f.CheckBox15, &f.CheckBox16};
}

// The six blocks are spread over two dialogs: blocks 0 to 2 are in Form10, blocks 3 to 5 in
// Form15.
std::array<Memo*, kRoutineBlocks> RoutineBodies(AppWindows& w) {
    return {&w.Form10.Memo1, &w.Form10.Memo2, &w.Form10.Memo3,
            &w.Form15.Memo1, &w.Form15.Memo2, &w.Form15.Memo3};
}

std::array<CheckBox*, 4> PullUpBoxes(TForm2& f) {
    return {&f.CheckBox20, &f.CheckBox21, &f.CheckBox22, &f.CheckBox23};
}

// The prescaler list of the peripherals dialog for a chip family.
ComboBox& PrescalerList(TForm5& p, const std::string& family) {
    // Whatever is not "AT", an empty family included, gets ComboBox11.
    return family == "AT" ? p.ComboBox1 : p.ComboBox11;
}

void LoadPullUps(TForm2& f, const LoadedConfiguration& c) {
    auto pullUps = PullUpBoxes(f);
    for (std::size_t port = 0; port < 4; ++port)
        pullUps[port]->SetChecked(c.PullUps[port]);
}

// Takes a snapshot of the dialogs without touching the document; StoreProjectConfiguration then
// hands it on to be written.
StoredConfiguration ReadDialogs(AppWindows& w) {
    TForm2& f = w.Form2;
    TForm5& p = w.Form5;
    StoredConfiguration c;
    c.Grafcet = f.RadioButton1.Checked();
    c.Chip = f.ComboBox1.Text;
    c.ClockIndex = f.ComboBox2.ItemIndex();
    c.Timer0Prescaler = PrescalerList(p, c.Chip.substr(0, 2)).ItemIndex();
    c.Timer0Reload = p.SpinEdit1.Value;
    // Rows count from 1. A pin is stored as an output whenever its Input button is not checked, so
    // a row with neither button checked counts as an output too.
    for (std::size_t row = 1; row <= 32; ++row)
        c.Pins[row] = {!f.Pins[row].Input->Checked(), f.Pins[row].Mnemonic->Text};
    c.RA4 = {!f.RA4.Input->Checked(), f.RA4.Mnemonic->Text};
    auto memos = f.VariableMemos();
    // At most kVariableSlots lines of each memo are taken. The minimum also keeps the end iterator
    // inside a shorter memo.
    for (std::size_t type = 0; type < kVariableTypes; ++type) {
        const auto& lines = memos[type]->Lines.Lines();
        c.Variables[type].assign(lines.begin(),
                                 lines.begin() + std::min(lines.size(), kVariableSlots));
    }
    c.Library = f.Edit39.Text;
    auto names = RoutineNameBoxes(f);
    auto bodies = RoutineBodies(w);
    for (std::size_t block = 0; block < kRoutineBlocks; ++block) {
        c.RoutineNames[block] = names[block]->Text;
        c.RoutineBodies[block] = bodies[block]->Lines.Lines();
    }
    auto boxes = p.OptionBoxes();
    auto lists = OptionLists(p);
    // The list indexes are stored for unchecked options as well; LoadFlowchartConfiguration uses
    // only those of the checked ones.
    for (std::size_t option = 0; option < kPeripheralOptions; ++option) {
        c.Options[option] = boxes[option]->Checked();
        for (std::size_t k = 0; k < lists[option].size(); ++k)
            c.OptionIndexes[option][k] = lists[option][k]->ItemIndex();
    }
    c.PageFormat20x40 = f.RadioButton70.Checked();
    auto pullUps = PullUpBoxes(f);
    for (std::size_t port = 0; port < 4; ++port)
        c.PullUps[port] = pullUps[port]->Checked();
    return c;
}

} // namespace

void TForm1::ConfigurationES1Click() {
    // Loading first makes the dialog start from the document, not from edits left by a dialog that
    // was cancelled earlier.
    LoadGrafcetConfiguration();
    ShowConfigurationDialog();
}

void TForm1::ConfigurationES2Click() {
    LoadFlowchartConfiguration();
    TForm2& f = Windows().Form2;
    // The page format cannot be changed here; Nouveau1Click enables these controls again for a new
    // project.
    f.RadioButton69.Enabled = f.RadioButton70.Enabled = f.Label54.Enabled = false;
    ShowConfigurationDialog();
}

// A confirmed dialog posts its mode request, which the main timer carries out.
void TForm1::ShowConfigurationDialog() {
    if (WorkingMode == "Normal")
        Windows().Form2.ShowModal();
    else
        Windows().Form26.ShowModal();
}

void TForm1::StoreProjectConfiguration() {
    StoreConfigurationLines(ReadDialogs(Windows()), ProjectDocument);
}

bool TForm1::ParseConfiguration(LoadedConfiguration& c) {
    loadProblems_.clear();
    outOfRange_.clear();
    std::vector<FieldError> errors;
    c = ParseConfigurationLines(ProjectDocument, errors);
    if (errors.empty()) return true;
    loadProblems_.push_back(UnreadableFieldsText(FileAccess().language, errors));
    return false;
}

// A list takes the stored index; one it does not have gives its nearest
// item, and the value is reported.
void TForm1::SelectLoaded(ComboBox& list, int index, std::size_t line, std::size_t column) {
    int last = static_cast<int>(list.Items().size()) - 1;
    int used = std::clamp(index, 0, std::max(last, 0));
    if (used != index && last >= 0) outOfRange_.push_back({line, column, index, used});
    list.SetItemIndex(last >= 0 ? used : -1);
}

void TForm1::LoadTimer0(const LoadedConfiguration& c) {
    TForm5& p = Windows().Form5;
    if (!c.Timer0Prescaler) return;
    ComboBox& prescaler = PrescalerList(p, HeaderChipFamily(ProjectDocument.Get(HeaderLine)));
    int last = static_cast<int>(prescaler.Items().size()) - 1;
    int index = std::clamp(*c.Timer0Prescaler, 0, std::max(last, 0));
    int reload = std::clamp(*c.Timer0Reload, p.SpinEdit1.MinValue, p.SpinEdit1.MaxValue);
    if (index != *c.Timer0Prescaler || reload != *c.Timer0Reload)
        outOfRange_.push_back(
            {Timer0Line, 1, *c.Timer0Prescaler * 1000 + *c.Timer0Reload, index * 1000 + reload});
    prescaler.SetItemIndex(index);
    p.SpinEdit1.Value = reload;
}

// The channels are set as the rows name them; a set the converter cannot
// make is widened, and said so.
void TForm1::LoadAnalogueChannels() {
    TForm2& f = Windows().Form2;
    std::vector<int> stored;
    for (int channel = 0; channel < 8; ++channel)
        if (f.Row(channel + 1).Text() == "CAN" + std::to_string(channel)) stored.push_back(channel);
    std::vector<int> added = f.LoadAnalogueChannels();
    if (!added.empty())
        loadProblems_.push_back(
            WidenedChannelsText(FileAccess().language, f.ComboBox1.Text, stored, added));
}

// One message for everything the load could not take as the lines hold it.
void TForm1::ReportLoadProblems() {
    if (!outOfRange_.empty())
        loadProblems_.push_back(OutOfRangeFieldsText(FileAccess().language, outOfRange_));
    if (loadProblems_.empty()) return;
    std::string text;
    for (const std::string& problem : loadProblems_)
        text += (text.empty() ? "" : "\n\n") + problem;
    services().dialogs.MessageBox(text, "QUORVEL", MsgIcon::Warning, MsgButtons::Ok);
}

void TForm1::LoadPinTable(const LoadedConfiguration& c) {
    TForm2& f = Windows().Form2;
    if (c.ClockIndex) SelectLoaded(f.ComboBox2, *c.ClockIndex, ClockLine, 1);
    ComboBox& chips = f.ComboBox1;
    std::string familyDefault = ChipFamily == "PI" ? "PIC16F877A" : "AT90S8535";
    if (!c.HeaderEmpty) {
        int match = -1;
        for (int position = 0; position <= 20; ++position) {
            bool inList = position < static_cast<int>(chips.Items().size());
            if ((inList ? chips.Items()[static_cast<std::size_t>(position)] : "") == c.Chip)
                match = position;
        }
        if (match >= 0)
            chips.SetItemIndex(match); // past the end of the list: nothing selected
        else                           // the previous selection stays
            loadProblems_.push_back(UnknownChipText(FileAccess().language, c.Chip, chips.Text));
        (c.Grafcet ? f.RadioButton1 : f.RadioButton2).SetChecked(true);
    } else {
        chips.SetItemIndex(chips.IndexOf(familyDefault));
    }
    for (std::size_t row = 1; row <= 32; ++row) {
        PinRow& pin = f.Pins[row];
        (c.Pins[row].Output ? pin.Output : pin.Input)->SetChecked(true);
        pin.Mnemonic->Text = c.Pins[row].Mnemonic;
    }
    (c.RA4.Output ? f.RA4.Output : f.RA4.Input)->SetChecked(true);
    f.RA4.Mnemonic->Text = c.RA4.Mnemonic;
}

void TForm1::LoadRoutines(const LoadedConfiguration& c, bool flowchart) {
    AppWindows& w = Windows();
    auto names = RoutineNameBoxes(w.Form2);
    auto boxes = RoutineBoxes(w.Form2);
    auto bodies = RoutineBodies(w);
    // The bodies are filled by appending, so without this a second load would double their lines.
    for (Memo* body : bodies)
        body->Lines.Clear();
    for (std::size_t block = 0; block < kRoutineBlocks; ++block) {
        // The name decides whether a block exists: without one, its box is unchecked and its
        // stored body is not loaded.
        if (c.RoutineNames[block].empty()) {
            names[block]->Text.clear();
            boxes[block]->SetChecked(false);
            continue;
        }
        names[block]->Text = c.RoutineNames[block];
        boxes[block]->SetChecked(true);
        for (const std::string& line : c.RoutineBodies[block])
            bodies[block]->Lines.Append(line);
    }
    if (flowchart)
        ListFlowchartRoutines();
    else
        ListGrafcetFunctions();
}

void TForm1::LoadCommonConfiguration(const LoadedConfiguration& c) {
    TForm2& f = Windows().Form2;
    // A missing library and a library with an empty name are different cases: only the first
    // unchecks the box.
    if (c.Library) {
        f.CheckBox17.SetChecked(true);
        f.Edit39.Text = *c.Library;
    } else {
        f.CheckBox17.SetChecked(false);
    }
}

void TForm1::LoadGrafcetConfiguration() {
    LoadedConfiguration c;
    ParseConfiguration(c);
    TForm2& f = Windows().Form2;
    LoadPinTable(c);
    ListGrafcetOutputs();
    LoadCommonConfiguration(c);
    std::string prefix = f.ComboBox1.Text.substr(0, 2);
    auto first3 = [&](int row) {
        return f.Pins[static_cast<std::size_t>(row)].Mnemonic->Text.substr(0, 3);
    };
    f.CheckBox9.SetChecked(first3(27) == "CR1" && prefix == "AT");
    f.CheckBox10.SetChecked(first3(28) == "CR2" && prefix == "AT");
    f.CheckBox19.SetChecked(first3(9) == "CR1" && prefix == "PI");
    ListFastCounters();
    ListGrafcetCountersAndInputs();
    LoadAnalogueChannels();
    ListAnalogueInputs(Vocabulary::Grafcet);
    LoadRoutines(c, false);
    LoadPullUps(f, c);
    ReportLoadProblems();
}

void TForm1::LoadFlowchartConfiguration() {
    LoadedConfiguration c;
    ParseConfiguration(c);
    AppWindows& w = Windows();
    TForm2& f = w.Form2;
    TForm5& p = w.Form5;
    for (std::size_t row = 1; row <= 32; ++row)
        for (Control* control :
             {static_cast<Control*>(f.Pins[row].Input), static_cast<Control*>(f.Pins[row].Output),
              static_cast<Control*>(f.Pins[row].Mnemonic)})
            control->Enabled = true;
    f.RA4.Input->Enabled = f.RA4.Output->Enabled = f.RA4.Mnemonic->Enabled = true;
    LoadTimer0(c);
    LoadPinTable(c);
    auto memos = f.VariableMemos();
    for (std::size_t type = 0; type < kVariableTypes; ++type) {
        memos[type]->Lines.Clear();
        for (const std::string& slot : c.VariableSlots[type])
            memos[type]->Lines.Append(slot);
    }
    ListFlowchartOutputs();
    LoadCommonConfiguration(c);
    ListVariables();
    f.CheckBox9.Enabled = false;
    f.CheckBox10.Enabled = false;
    ListFlowchartInputs();
    LoadAnalogueChannels();
    ListAnalogueInputs(Vocabulary::Flowchart);
    LoadRoutines(c, true);
    auto boxes = p.OptionBoxes();
    auto lists = OptionLists(p);
    for (std::size_t option = 0; option < kPeripheralOptions; ++option) {
        boxes[option]->SetChecked(c.Options[option]);
        if (!boxes[option]->Checked()) continue;
        for (std::size_t k = 0; k < lists[option].size(); ++k)
            SelectLoaded(*lists[option][k], c.OptionIndexes[option][k], PeripheralFlagsLine,
                         PeripheralFields()[option].IndexColumns[k]);
    }
    ListLibraryItems();
    f.RadioButton70.SetChecked(c.PageFormat20x40);
    f.RadioButton69.SetChecked(!c.PageFormat20x40);
    PageFormatFactor = c.PageFormat20x40 ? 1 : 2;
    int width = (20 / PageFormatFactor) * FlowCellWidth;
    int height = PageFormatFactor * 40 * FlowCellHeight;
    for (Image* picture : {&Image22, &Image38}) {
        picture->Width = width;
        picture->Height = height;
        // A new size starts a blank picture; the same size keeps the page
        // shown while an element dialog is open over it.
        if (picture->Canvas.Width() != width || picture->Canvas.Height() != height)
            picture->Canvas.SetSize(width, height);
    }
    LoadPullUps(f, c);
    ReportLoadProblems();
}

} // namespace quorvel
