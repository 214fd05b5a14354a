#pragma once
// A flowchart project built in a few lines for the generator tests: the
// configuration as the dialogs would store it, then the cells of its pages.
#include <string>

#include "codegen/avr_generator.h"
#include "codegen/generator_input.h"
#include "document/columns.h"
#include "document/configuration_lines.h"
#include "editor/flow_page.h"
#include "editor/flowchart_cells.h"
#include "editor/for_record.h"
#include "tests/codegen/test_project.h"

namespace quorvel {

inline const std::string kBeginCell = "D\xe9"
                                      "but_orga";

// The peripherals dialog's options in their stored order.
enum class Option { Timer0, Int0, Int1, Rs232, I2c, Pwm1, Pwm2, Lcd, Watchdog, Keypad };

struct FlowchartProject : TestProject {
    explicit FlowchartProject(std::string chip = "ATmega16")
        : TestProject(std::move(chip), false) {}

    FlowchartProject& Output(int row, std::string name) {
        TestProject::Output(row, std::move(name));
        return *this;
    }
    FlowchartProject& Input(int row, std::string name) {
        TestProject::Input(row, std::move(name));
        return *this;
    }
    FlowchartProject& On(Option option, std::array<int, 3> indexes = {}) {
        config.Options[static_cast<std::size_t>(option)] = true;
        config.OptionIndexes[static_cast<std::size_t>(option)] = indexes;
        return *this;
    }
    FlowchartProject& Variables(int type, std::vector<std::string> names) {
        config.Variables[static_cast<std::size_t>(type)] = std::move(names);
        return *this;
    }
    // Page 0 is the main page, 1 Timer0, 2 INT0, 3 INT1, 4 RX RS232.
    FlowchartProject& Put(int c, int r, std::string text, int page = 0) {
        FlowPage(doc, page, config.PageFormat20x40 ? 1 : 2).Set(c, r, text);
        return *this;
    }
    // A page that runs the actions in turn from a start at (0, 0).
    FlowchartProject& Sequence(std::vector<std::string> cells, int page = 0) {
        Put(0, 0, kBeginCell, page);
        int r = 1;
        for (std::string& cell : cells)
            Put(0, r++, std::move(cell), page);
        return Put(0, r, "Fin_org", page);
    }
};

inline std::string ActionCell(std::string a, std::string b = "", std::string c = "",
                              std::string d = "") {
    return ActionText({std::move(a), std::move(b), std::move(c), std::move(d)});
}

struct FlowchartFileResult : GeneratedTexts {
    MonitoredTables Tables;
    std::vector<std::string> Code() const { return CodeText.Lines(); }
    std::vector<std::string> Trace() const { return TraceCodeText.Lines(); }
};

// The whole AVR file of the project.
inline FlowchartFileResult FlowchartFile(FlowchartProject& p, bool debug = false) {
    GeneratorInput in = p.Read();
    in.DebugBuild = debug;
    FlowchartFileResult file;
    static_cast<GeneratedTexts&>(file) = GenerateAvrSource(in, file.Tables);
    return file;
}

} // namespace quorvel
