/*
 * Chooses from a cell's marker what the properties command opens; the first rule that matches
 * wins, and a cell that matches none is left alone.
 */
#include "editor/element_properties.h"

#include "editor/cell_texts.h"

namespace quorvel {

PropertiesAction PropertiesActionFor(std::string_view cell, bool mainPage) {
    if (cell.empty()) return {PropertiesKind::NothingToDefine};
    if (MatchesWhole(cell, "For1")) return {PropertiesKind::Tool, FlowTool::For};
    if (MatchesWhole(cell, kBeginMarker))
        return {mainPage ? PropertiesKind::Configuration : PropertiesKind::None};
    // The loop prefix ends in a blank, so a "While0" junction matches nothing here and gets None.
    const std::pair<std::string_view, FlowTool> prefixes[] = {
        {kTextMarker, FlowTool::Text},           {kIfMarker, FlowTool::Conditional},
        {kFlowActionMarker, FlowTool::Action},   {kCalculationMarker, FlowTool::Calculation},
        {kProcedureMarker, FlowTool::Procedure}, {kLoopTestPrefix, FlowTool::Loop},
    };
    for (const auto& [marker, tool] : prefixes)
        if (MatchesPrefix(cell, marker)) return {PropertiesKind::Tool, tool};
    return {};
}

} // namespace quorvel
