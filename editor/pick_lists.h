#pragma once
// The vocabularies of the element dialogs, built from the configuration
// and the document. A Grafcet names outputs, inputs and counters bare; a
// flowchart names them as C assignments and comparisons.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/line_buffer.h"

namespace quorvel {

// What the list builders read, as the configuration loaders leave it.
struct PickListSource {
    std::array<std::string, 33> PinLines;     // document lines 1 to 32 (index 0 unused)
    bool FastCounter1Avr = false;             // TForm2.CheckBox9 (CR1 on row 27)
    bool FastCounter2Avr = false;             // TForm2.CheckBox10 (CR2 on row 28)
    bool FastCounter1Pic = false;             // TForm2.CheckBox19 (CR1 on row 9)
    std::array<bool, 8> AnalogueChannels{};   // TForm2.CheckBox1 to CheckBox8
    std::array<std::string, 6> VariableLines; // document lines 33 to 38
    std::array<std::string, 6> RoutineNames;  // name lines of routine blocks 0 to 5
    std::string PeripheralFlags;              // document line 45
};

// The document's part of the source: pin, variable, routine-name and
// peripheral lines; the dialogs' boxes are left unchecked.
PickListSource PickListSourceOf(const LineBuffer& document);

enum class Vocabulary { Grafcet, Flowchart };

// Items a pass over the pin rows gives, and how many rows gave them.
struct PinItems {
    std::vector<std::string> Items;
    std::uint8_t Count = 0;
};

// The action lists' outputs: m (Grafcet) or m=1, m=0 (flowchart).
PinItems OutputItems(const PickListSource& source, Vocabulary vocabulary);
// The outputs of pin rows 1 to 32 alone (no RA4), bare, as the page painter
// puts them into the action lists.
PinItems PinRowOutputItems(const PickListSource& source);
// The output comparisons of a flowchart test: m==1, m==0.
std::vector<std::string> OutputComparisonItems(const PickListSource& source);
// The inputs: m, _m (Grafcet) or m==1, m==0 (flowchart).
PinItems InputItems(const PickListSource& source, Vocabulary vocabulary);
// The Grafcet fast counters of the condition editor.
std::vector<std::string> FastCounterItems(const PickListSource& source);
// The Grafcet counter actions that follow the outputs in the action lists.
std::vector<std::string> CounterActionItems(const PickListSource& source);
// CAN0.. (Grafcet) or CAN(0).. (flowchart) for each channel in use.
std::vector<std::string> AnalogueItems(const PickListSource& source, Vocabulary vocabulary);
// The user functions (blocks 0 to 2) or procedures (blocks 3 to 5) in use.
std::vector<std::string> FunctionItems(const PickListSource& source);
std::vector<std::string> ProcedureItems(const PickListSource& source);
// The declared variables of a flowchart, type by type.
std::vector<std::string> VariableItems(const PickListSource& source);

// The library calls a flowchart's peripherals add to three lists.
struct LibraryItems {
    std::vector<std::string> FastCounterRow; // TForm4.ComboBox7
    std::vector<std::string> Functions;      // appended to TForm4.ComboBox11
    std::vector<std::string> Procedures;     // appended to TForm13.ComboBox1
};
LibraryItems LibraryItemsOf(const PickListSource& source);

// The step lists of the main page's step cells, in line order. Steps above
// the highest step number are left out.
struct StepItems {
    std::vector<std::string> Conditions; // X5 , _X5  ... (TForm4.ComboBox6)
    std::vector<std::string> Targets;    // X5  ... (TForm7 and TForm9)
    std::vector<std::string> Timers;     // TX5   ... (TimerPickList)
    std::uint8_t Count = 0;
};
StepItems StepItemsOf(const LineBuffer& document);

} // namespace quorvel
