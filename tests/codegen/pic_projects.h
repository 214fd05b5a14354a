#pragma once
// The PIC projects of the golden and host tests, each built in a few lines
// as the dialogs and the editors would leave the document.
#include <string>

#include "editor/flow_page.h"
#include "editor/flowchart_cells.h"
#include "test_project.h"

namespace quorvel {

// A generated text as a buffer, for the golden files and the host builds.
inline LineBuffer TextOf(const std::vector<std::string>& lines) {
    LineBuffer text;
    text.Assign(lines);
    return text;
}

struct PicFlowProject : TestProject {
    explicit PicFlowProject(std::string chip) : TestProject(std::move(chip), false) {}
    // Options in stored order: 0 Timer0, 1 INT0, 3 RS232, 7 LCD, 9 keypad.
    PicFlowProject& Option(int option, std::array<int, 3> indexes = {}) {
        config.Options[static_cast<std::size_t>(option)] = true;
        config.OptionIndexes[static_cast<std::size_t>(option)] = indexes;
        return *this;
    }
    PicFlowProject& Put(int page, int c, int r, const std::string& text) {
        FlowPage(doc, page, 1).Set(c, r, text);
        return *this;
    }
    // A page of statements from its start symbol down to its end symbol.
    PicFlowProject& Sequence(int page, const std::vector<std::string>& cells) {
        Put(page, 0, 0, std::string(kBeginMarker));
        int r = 1;
        for (const std::string& cell : cells)
            Put(page, 0, r++, cell);
        return Put(page, 0, r, std::string(kEndMarker));
    }
};

} // namespace quorvel
