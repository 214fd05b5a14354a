/*
 * Builds the item lists of the element dialogs from configuration texts. PickListSourceOf copies
 * the needed document lines into a PickListSource, a caller sets the counter and analogue flags,
 * and the list builders then read only that source. Pin lists go through PinPieces, which cuts the
 * lines into direction and mnemonic, and then through IsOutput or IsInput. StepItemsOf is the
 * exception and reads the page cells straight from the document.
 */
#include "editor/pick_lists.h"

#include "document/columns.h"
#include "document/project_document.h"
#include "editor/step_limit.h"

namespace quorvel {
namespace {

// Direction is a two-character field, "S " for an output and "E " for an input. Mnemonic is a
// six-character field that keeps its padding blanks unless PinPieces removes them.
struct PinPiece {
    std::string Direction;
    std::string Mnemonic;
};

// Rows 1 to 32, then the RA4 field of line 32, as the lists read them. The
// flowchart vocabulary takes the RA4 mnemonic without its padding.
std::vector<PinPiece> PinPieces(const PickListSource& source, Vocabulary vocabulary) {
    std::vector<PinPiece> pieces;
    for (std::size_t k = 1; k <= 32; ++k)
        pieces.push_back({FieldAt(source.PinLines[k], 1, 2), FieldAt(source.PinLines[k], 3, 6)});
    const std::string& line32 = source.PinLines[32];
    PinPiece ra4{FieldAt(line32, 10, 2), FieldAt(line32, 12, 6)};
    if (vocabulary == Vocabulary::Flowchart) ra4.Mnemonic = WithoutBlanks(ra4.Mnemonic);
    // RA4 must stay the last piece, because PinRowOutputItems drops it with pop_back.
    pieces.push_back(ra4);
    return pieces;
}

bool Named(const std::string& mnemonic) {
    // Both forms of an unnamed pin occur: six blanks from the padded field, and an empty text once
    // WithoutBlanks has stripped the RA4 field.
    return !mnemonic.empty() && mnemonic != "      ";
}

bool IsOutput(const PinPiece& pin) {
    return pin.Direction == "S " && Named(pin.Mnemonic);
}

// Analogue and fast-counter pins are not inputs of the lists.
bool IsInput(const PinPiece& pin) {
    // The comparison is by prefix, so every mnemonic that begins with CAN or CR is left out,
    // whatever follows.
    return pin.Direction == "E " && Named(pin.Mnemonic) && pin.Mnemonic.compare(0, 3, "CAN") != 0 &&
           pin.Mnemonic.compare(0, 2, "CR") != 0;
}

bool FlagSet(const std::string& line, std::size_t column) {
    // A line too short to reach the column counts as not set.
    return ColumnChar(line, column) == '*';
}

std::vector<std::string> NamesOfBlocks(const PickListSource& source, std::size_t first) {
    std::vector<std::string> names;
    // Reads three consecutive blocks, from 0 for functions and from 3 for procedures. Unused
    // blocks are skipped, so a position in the result does not tell the block number.
    for (std::size_t j = first; j < first + 3; ++j)
        if (!source.RoutineNames[j].empty()) names.push_back(source.RoutineNames[j]);
    return names;
}

} // namespace

PickListSource PickListSourceOf(const LineBuffer& document) {
    PickListSource source;
    // The document line number is used directly as the index, which is why PinLines has an unused
    // entry 0.
    for (std::size_t k = PinLinesFirst; k <= PinLinesLast; ++k)
        source.PinLines[k] = document.Get(k);
    for (std::size_t t = 0; t < source.VariableLines.size(); ++t)
        source.VariableLines[t] = document.Get(VariableLinesFirst + t);
    // Routine blocks lie 100 lines apart and carry their name on the first line, so block 2 is
    // read at UserRoutineBlocksFirst + 200.
    for (std::size_t j = 0; j < source.RoutineNames.size(); ++j)
        source.RoutineNames[j] = document.Get(UserRoutineBlocksFirst + 100 * j);
    source.PeripheralFlags = document.Get(PeripheralFlagsLine);
    return source;
}

PinItems OutputItems(const PickListSource& source, Vocabulary vocabulary) {
    PinItems result;
    for (const PinPiece& pin : PinPieces(source, vocabulary)) {
        if (!IsOutput(pin)) continue;
        // Counts pins, not items: three outputs give a Count of 3 but six items in the flowchart
        // vocabulary.
        ++result.Count;
        if (vocabulary == Vocabulary::Grafcet) {
            result.Items.push_back(pin.Mnemonic);
        } else {
            result.Items.push_back(pin.Mnemonic + "=1");
            result.Items.push_back(pin.Mnemonic + "=0");
        }
    }
    return result;
}

PinItems PinRowOutputItems(const PickListSource& source) {
    PinItems result;
    // The Grafcet vocabulary is asked for, though only rows 1 to 32 are kept; their mnemonics are
    // the same in both vocabularies.
    std::vector<PinPiece> pins = PinPieces(source, Vocabulary::Grafcet);
    pins.pop_back(); // the RA4 field
    for (const PinPiece& pin : pins) {
        if (!IsOutput(pin)) continue;
        ++result.Count;
        result.Items.push_back(pin.Mnemonic);
    }
    return result;
}

std::vector<std::string> OutputComparisonItems(const PickListSource& source) {
    std::vector<std::string> items;
    for (const PinPiece& pin : PinPieces(source, Vocabulary::Flowchart)) {
        if (!IsOutput(pin)) continue;
        // A test needs the C comparison ==, where OutputItems writes the assignment =.
        items.push_back(pin.Mnemonic + "==1");
        items.push_back(pin.Mnemonic + "==0");
    }
    return items;
}

PinItems InputItems(const PickListSource& source, Vocabulary vocabulary) {
    PinItems result;
    for (const PinPiece& pin : PinPieces(source, vocabulary)) {
        if (!IsInput(pin)) continue;
        ++result.Count;
        if (vocabulary == Vocabulary::Grafcet) {
            result.Items.push_back(pin.Mnemonic);
            // The leading underscore gives the negated form, which the flowchart writes as ==0.
            result.Items.push_back("_" + pin.Mnemonic);
        } else {
            result.Items.push_back(pin.Mnemonic + "==1");
            result.Items.push_back(pin.Mnemonic + "==0");
        }
    }
    return result;
}

std::vector<std::string> FastCounterItems(const PickListSource& source) {
    std::vector<std::string> items;
    if (source.FastCounter1Avr) items.push_back("CR1");
    if (source.FastCounter2Avr) items.push_back("CR2");
    // CR1 can come from either of two flags; from this one it follows CR2 instead of leading the
    // list.
    if (source.FastCounter1Pic) items.push_back("CR1");
    return items;
}

std::vector<std::string> CounterActionItems(const PickListSource& source) {
    std::vector<std::string> items;
    auto add = [&](bool when, std::initializer_list<const char*> names) {
        if (when) items.insert(items.end(), names.begin(), names.end());
    };
    // The order of these calls is the order of the list. With both Avr flags set it starts I_CR1,
    // D_CR1, I_CR2, D_CR2, CR1=0, CR2=0.
    add(source.FastCounter1Avr, {"I_CR1", "D_CR1"});
    add(source.FastCounter2Avr, {"I_CR2", "D_CR2"});
    add(source.FastCounter1Avr, {"CR1=0"});
    add(source.FastCounter2Avr, {"CR2=0"});
    add(source.FastCounter1Pic, {"I_CR1", "D_CR1"});
    add(source.FastCounter1Pic, {"CR1=0"});
    // Counters C1 to C6 need no flag, so these 18 items are present even when no fast counter is
    // in use.
    for (int counter = 1; counter <= 6; ++counter) {
        std::string name = "C" + std::to_string(counter);
        items.insert(items.end(), {name + "=0", name + "++", name + "--"});
    }
    return items;
}

std::vector<std::string> AnalogueItems(const PickListSource& source, Vocabulary vocabulary) {
    std::vector<std::string> items;
    for (std::size_t channel = 0; channel < source.AnalogueChannels.size(); ++channel) {
        if (!source.AnalogueChannels[channel]) continue;
        // The number is the channel's index, not its place in the list: channels 0 and 3 in use
        // give CAN0 and CAN3, or CAN(0) and CAN(3).
        std::string digit = std::to_string(channel);
        items.push_back(vocabulary == Vocabulary::Grafcet ? "CAN" + digit : "CAN(" + digit + ")");
    }
    return items;
}

std::vector<std::string> FunctionItems(const PickListSource& source) {
    return NamesOfBlocks(source, 0);
}
std::vector<std::string> ProcedureItems(const PickListSource& source) {
    return NamesOfBlocks(source, 3);
}

std::vector<std::string> VariableItems(const PickListSource& source) {
    std::vector<std::string> items;
    for (const std::string& line : source.VariableLines) {
        for (std::size_t slot = 0; slot < 20; ++slot) {
            // Slot 0 starts in column 1 because columns count from 1; the others start at 10, 20
            // and so on up to 190. Each name field is 9 characters wide.
            std::size_t column = slot == 0 ? 1 : 10 * slot;
            std::optional<char> first = ColumnChar(line, column);
            // The first character decides whether a slot is in use, so a name must start in the
            // slot's first column. A line that ends early just has fewer variables.
            if (first && *first != ' ') items.push_back(WithoutBlanks(FieldAt(line, column, 9)));
        }
    }
    return items;
}

LibraryItems LibraryItemsOf(const PickListSource& source) {
    LibraryItems items;
    // Each peripheral has its own column in the flag line, and a star there switches on its calls.
    const std::string& flags = source.PeripheralFlags;
    if (FlagSet(flags, 60)) {
        // The receive call returns a value and is offered in two lists, whereas the transmit call
        // is a procedure.
        items.FastCounterRow.push_back("RX_RS232()");
        items.Functions.push_back("RX_RS232()");
        items.Procedures.push_back("TX_RS232()");
    }
    if (FlagSet(flags, 100)) items.Procedures.push_back("PWM1()");
    if (FlagSet(flags, 120)) items.Procedures.push_back("PWM2()");
    if (FlagSet(flags, 140))
        items.Procedures.insert(items.Procedures.end(),
                                {"lcd_clear()", "lcd_putsf()", "lcd_aff_nbr()", "lcd_gotoxy(,)"});
    if (FlagSet(flags, 180)) {
        items.FastCounterRow.push_back("Keyb()");
        items.Functions.push_back("Keyb()");
    }
    return items;
}

StepItems StepItemsOf(const LineBuffer& document) {
    StepItems items;
    for (std::size_t line = MainPageCellsFirst; line <= MainPageCellsLast; ++line) {
        const std::string& cell = document.Get(line);
        // Five letters are enough to take in both initial and ordinary steps.
        if (cell.compare(0, 5, "Etape") != 0) continue;
        std::string number = FieldAt(cell, 20, 3);
        if (StepNumberAboveLimit(number, "")) continue;
        // Conditions and targets use two characters of the number, timers all three. A field
        // holding 5 and two blanks gives "X5 ", "_X5 " and "TX5  ", blanks included.
        std::string step = "X" + FieldAt(cell, 20, 2);
        // Counts steps, so Conditions holds twice as many entries as Count says.
        ++items.Count;
        items.Conditions.push_back(step);
        items.Conditions.push_back("_" + step);
        items.Targets.push_back(step);
        items.Timers.push_back("TX" + number);
    }
    return items;
}

} // namespace quorvel
