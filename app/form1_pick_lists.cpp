// The pick lists of the element dialogs: the project's vocabulary, rebuilt
// from the document and the configuration dialogs.
#include "app/app_windows.h"
#include "app/form1.h"
#include "document/project_document.h"

namespace quorvel {
namespace {

// Rebuilds the choices offered by the element dialogs. Each List method takes a fresh
// PickListSource or the document itself, has the items computed from it, and puts them into the
// combo boxes of the forms. Fill replaces a list while Append extends it, so the methods that
// append must run after the one that fills the same box. OutputCount and InputCount are shared by
// the Grafcet and flowchart methods and hold the result of the last one called.
void Fill(ComboBox& box, const std::vector<std::string>& items) {
    box.ClearItems();
    box.SetItems(items);
}

// Keeps what the box already holds, so calling it twice with the same items lists them twice.
void Append(ComboBox& box, const std::vector<std::string>& items) {
    for (const std::string& item : items)
        box.AddItem(item);
}

// The input list of the condition editor; the number of inputs found.
std::uint8_t FillInputs(TForm4& condition, const PickListSource& source, Vocabulary vocabulary) {
    PinItems inputs = InputItems(source, vocabulary);
    Fill(condition.ComboBox1, inputs.Items);
    // Only ever enables the box; with no inputs the list is emptied but Enabled keeps its earlier
    // value.
    if (inputs.Count > 0) condition.ComboBox1.Enabled = true;
    return inputs.Count;
}

} // namespace

// Joins two sources: what the document yields, and the fast counter and analogue boxes of Form2,
// which are read as they are ticked at this moment.
PickListSource TForm1::ReadPickListSource() const {
    PickListSource source = PickListSourceOf(ProjectDocument);
    TForm2& project = Windows().Form2;
    source.FastCounter1Avr = project.CheckBox9.Checked();
    source.FastCounter2Avr = project.CheckBox10.Checked();
    source.FastCounter1Pic = project.CheckBox19.Checked();
    for (int channel = 0; channel < 8; ++channel)
        source.AnalogueChannels[static_cast<std::size_t>(channel)] =
            project.AnalogueBox(channel).Checked();
    return source;
}

// One pass over the document gives both wordings: Form4 gets the steps as conditions, Form7 and
// Form9 as targets.
void TForm1::ListSteps() {
    AppWindows& w = Windows();
    StepItems steps = StepItemsOf(ProjectDocument);
    StepCount = steps.Count;
    Fill(w.Form4.ComboBox6, steps.Conditions);
    Fill(w.Form7.ComboBox1, steps.Targets);
    Fill(w.Form9.ComboBox1, steps.Targets);
}

void TForm1::ListStepTimers() {
    Fill(Windows().Form4.TimerPickList, StepItemsOf(ProjectDocument).Timers);
}

void TForm1::ListGrafcetOutputs() {
    PinItems outputs = OutputItems(ReadPickListSource(), Vocabulary::Grafcet);
    OutputCount = outputs.Count;
    for (ComboBox* box : Windows().Form3.ActionBoxes())
        Fill(*box, outputs.Items);
}

void TForm1::ListFastCounters() {
    Fill(Windows().Form4.ComboBox7, FastCounterItems(ReadPickListSource()));
}

// Extends the action boxes instead of refilling them, so ListGrafcetOutputs has to come first;
// without it the counter actions would pile up behind the old entries.
void TForm1::ListGrafcetCountersAndInputs() {
    PickListSource source = ReadPickListSource();
    std::vector<std::string> actions = CounterActionItems(source);
    for (ComboBox* box : Windows().Form3.ActionBoxes())
        Append(*box, actions);
    InputCount = FillInputs(Windows().Form4, source, Vocabulary::Grafcet);
}

void TForm1::ListAnalogueInputs(Vocabulary vocabulary) {
    Fill(Windows().Form4.ComboBox9, AnalogueItems(ReadPickListSource(), vocabulary));
}

void TForm1::ListGrafcetFunctions() {
    TForm4& condition = Windows().Form4;
    Fill(condition.ComboBox11, FunctionItems(ReadPickListSource()));
    // The list has just been replaced, so text left from an earlier choice is dropped with it.
    condition.Edit7.Text.clear();
}

void TForm1::ListFlowchartOutputs() {
    PickListSource source = ReadPickListSource();
    PinItems outputs = OutputItems(source, Vocabulary::Flowchart);
    OutputCount = outputs.Count;
    for (ComboBox* box : Windows().Form3.ActionBoxes())
        Fill(*box, outputs.Items);
    // Built from the same source as the action boxes, so both lists reflect one state of the
    // project.
    Fill(Windows().Form4.ComboBox16, OutputComparisonItems(source));
}

void TForm1::ListVariables() {
    std::vector<std::string> variables = VariableItems(ReadPickListSource());
    AppWindows& w = Windows();
    for (ComboBox* box : {&w.Form4.ComboBox13, &w.Form4.ComboBox15, &w.Form19.ComboBox1})
        Fill(*box, variables);
}

void TForm1::ListFlowchartInputs() {
    InputCount = FillInputs(Windows().Form4, ReadPickListSource(), Vocabulary::Flowchart);
}

// Shares the function list with Grafcet, and so also clears Edit7 of Form4.
void TForm1::ListFlowchartRoutines() {
    ListGrafcetFunctions();
    Fill(Windows().Form13.ComboBox1, ProcedureItems(ReadPickListSource()));
}

// Runs after ListFastCounters and ListFlowchartRoutines: it replaces the fast counter row of the
// first, and adds to the function and procedure lists of the second. Run earlier, its entries
// would be wiped by their Fill.
void TForm1::ListLibraryItems() {
    LibraryItems library = LibraryItemsOf(ReadPickListSource());
    AppWindows& w = Windows();
    Fill(w.Form4.ComboBox7, library.FastCounterRow);
    Append(w.Form4.ComboBox11, library.Functions);
    Append(w.Form13.ComboBox1, library.Procedures);
}

} // namespace quorvel
