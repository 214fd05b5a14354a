#pragma once
// What the "Propriétés" command of the page pictures does with the cell
// under the mouse: which dialog its marker reopens.
#include <string_view>

#include "editor/flowchart_cells.h"

namespace quorvel {

enum class PropertiesKind {
    NothingToDefine, // an empty cell: the user is told so
    Configuration,   // the main page's start symbol: the flowchart I/O dialog
    Tool,            // the dialog of the symbol's tool, preset from the cell
    None,            // any other cell is left alone
};

struct PropertiesAction {
    PropertiesKind Kind = PropertiesKind::None;
    FlowTool Tool = FlowTool::Selection; // for PropertiesKind::Tool
    bool operator==(const PropertiesAction&) const = default;
};

PropertiesAction PropertiesActionFor(std::string_view cell, bool mainPage);

} // namespace quorvel
