/*
 * Picks out names whose number after the prefix exceeds the limit; a different prefix or no
 * readable number gives false.
 */
#include "editor/step_limit.h"

#include "document/columns.h"

namespace quorvel {

bool StepNumberAboveLimit(const std::string& name, std::string_view prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    std::optional<int> number =
        ParseDecimal(TrimBlanks(std::string_view(name).substr(prefix.size())));
    return number && *number > kHighestStepNumber;
}

} // namespace quorvel
