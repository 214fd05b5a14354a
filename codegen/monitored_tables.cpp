/*
 * Builds the slot list of monitored names and the step-to-cell positions. Both fill functions
 * restart at slot 1 and pass their names through AddName, so slot order is simply call order and
 * the capacity is enforced in one place. They neither empty old slots nor clear NamesDropped:
 * without a Reset first, a shorter list leaves earlier names behind it.
 */
#include "codegen/monitored_tables.h"

#include "codegen/grafcet_page.h"
#include "document/columns.h"
#include "document/configuration_lines.h"
#include "document/project_document.h"

namespace quorvel {

void MonitoredTables::Reset() {
    MonitoredNameTable.fill({});
    StepColumn.fill(0);
    StepRow.fill(0);
    NextMonitoredSlot = 1;
    NamesDropped = false;
}

void MonitoredTables::AddName(std::string_view name) {
    // After slot 80 is filled the index rests at 81, so each later name only sets the flag.
    if (NextMonitoredSlot < 1 || NextMonitoredSlot > kMonitoredSlots) {
        NamesDropped = true;
        return;
    }
    MonitoredNameTable[NextMonitoredSlot] = std::string(name.substr(0, kMonitoredNameWidth));
    ++NextMonitoredSlot;
}

std::vector<std::string> MonitoredTables::Names() const {
    std::vector<std::string> names;
    for (std::size_t slot = 1; slot <= kMonitoredSlots; ++slot)
        if (!MonitoredNameTable[slot].empty()) names.push_back(MonitoredNameTable[slot]);
    return names;
}

void FillGrafcetNames(MonitoredTables& tables, const std::vector<std::string>& timers,
                      std::size_t stepCount, const std::array<bool, 8>& analogue) {
    tables.NextMonitoredSlot = 1;
    for (const char* counter : {"C1", "C2", "C3", "C4", "C5", "C6"})
        tables.AddName(counter);
    // Counters take slots 1 to 6. With 70 timers the next free slot is 77, so only four analogue
    // channels still fit.
    for (std::size_t k = 0; k < stepCount && k < timers.size(); ++k)
        tables.AddName(timers[k]);
    for (std::size_t channel = 0; channel < analogue.size(); ++channel)
        if (analogue[channel]) tables.AddName("CAN" + std::to_string(channel));
}

void FillFlowchartNames(MonitoredTables& tables, const LineBuffer& document) {
    tables.NextMonitoredSlot = 1;
    // Lines 33 to 36: char, unsigned char, short, unsigned short.
    for (std::size_t line = VariableLinesFirst; line < VariableLinesFirst + 4; ++line) {
        const std::string& text = document.Get(line);
        for (std::size_t slot = 0; slot < kVariableSlots; ++slot) {
            // Columns count from 1, and 10 * slot would give 0 for the first name.
            std::size_t column = slot == 0 ? 1 : 10 * slot;
            std::string name = VariableName(FieldAt(text, column, kVariableNameWidth));
            if (!name.empty()) tables.AddName(name);
        }
    }
}

std::string MonitoredNamesDroppedText(Language language) {
    switch (language) {
    case Language::English:
        return "More than 80 variables to monitor: the debug link shows the first 80 only.";
    case Language::Spanish:
        return "M\xe1s de 80 variables a visualizar: el ajuste solo muestra las 80 primeras.";
    default:
        return "Plus de 80 variables \xe0 visualiser : la mise au point ne montre que les 80 "
               "premi\xe8res.";
    }
}

// Zero also stands for a blank or non-digit number, which the structure check relies on. Only two
// characters are read: "5 " gives 5.
int StepPositionNumber(std::string_view cell) {
    int n = 0, digits = 0;
    for (char c : ShortStepNumber(cell)) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') return 0;
        n = 10 * n + (c - '0');
        ++digits;
    }
    return digits ? n : 0;
}

void RecordStepPositions(MonitoredTables& tables, const LineBuffer& document) {
    for (std::uint8_t c = 0; c < 20; ++c)
        for (std::uint8_t r = 0; r < 40; ++r) {
            // Cells are stored column by column: column 2, row 5 is at offset 85.
            const std::string& cell = document.Get(MainPageCellsFirst + 40u * c + r);
            if (cell.compare(0, 5, "Etape") != 0) continue;
            int n = StepPositionNumber(cell);
            // Two digits can reach 99, past the end of the arrays.
            if (n < 1 || n > static_cast<int>(kRecordedSteps)) continue;
            // If a number is drawn twice, the cell scanned last wins.
            tables.StepColumn[static_cast<std::size_t>(n)] = c;
            tables.StepRow[static_cast<std::size_t>(n)] = r;
        }
}

} // namespace quorvel
