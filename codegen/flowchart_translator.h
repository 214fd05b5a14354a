#pragma once
// The flowchart page translator: walks one flowchart page from its start
// symbol along the connectors and gives the page's structured C (with and
// without the single-step trace calls) and its pseudo-code. It reads the
// document and the words of the language only; showing an error on the page
// is left to the window.
#include <string>
#include <vector>

#include "codegen/text_lines.h"
#include "document/language_table.h"
#include "editor/flow_page.h"
#include "platform/line_buffer.h"

namespace quorvel {

struct FlowchartPageRequest {
    const LineBuffer& Document;
    int Page = 0;   // 0 the main page, 1 Timer0, 2 INT0, 3 INT1, 4 RX RS232, 5 TX RS232
    int Factor = 1; // 1: pages of 20 x 40 cells, 2: 10 x 80
    // The trace calls go to the traced text (a debug build's main page).
    bool Traces = false;
    const LanguageTable& Words;
};

enum class FlowWalkError {
    None,
    MissingBegin,   // no start symbol on the page
    Conditional,    // a conditional without a connector on its right
    Walk,           // the walk met a cell it cannot go on from
    IterationLimit, // the connectors go round in a circuit
};

// How the walk of a page ended.
struct FlowWalkOutcome {
    FlowWalkError Error = FlowWalkError::None;
    // The cell to mark on the page, when the error has one on the page.
    bool Marked = false;
    FlowCell Cell;
    bool ReachedEnd = false; // the walk came to the end symbol
};

struct FlowchartPageText : FlowWalkOutcome {
    // The lines of the page's body and the routine's closing brace.
    std::vector<std::string> Code;      // the C text shown
    std::vector<std::string> Trace;     // the same with the trace calls
    std::vector<std::string> Algorithm; // the pseudo-code
};

// The texts that a walk appends the lines of its page to.
struct FlowchartTexts {
    TextLines& Code;
    TextLines& Trace;
    TextLines& Algorithm;
};

// What the window shows of one page that a generation translated, in the
// order the pages were translated.
struct TranslatedPage {
    int Page = 0; // as in the request
    int Tab = 0;  // the page's tab, for an interrupt page
    FlowWalkError Error = FlowWalkError::None;
    bool Marked = false;
    FlowCell Cell;
    bool ReachedEnd = false;
};

// The walk takes at most this many steps on a page.
inline constexpr int kFlowWalkLimit = 500;

FlowchartPageText TranslateFlowchartPage(const FlowchartPageRequest& request);
// The same lines appended to the texts; none when the walk fails.
FlowWalkOutcome AppendFlowchartPage(const FlowchartPageRequest& request,
                                    const FlowchartTexts& texts);

} // namespace quorvel
