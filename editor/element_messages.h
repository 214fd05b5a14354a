#pragma once
// Refusals of the element dialogs that have no entry of their own in the
// language table, in the language of the table.
#include <string>

#include "document/language_table.h"

namespace quorvel {

// A condition whose display or C form would pass its 60-character column.
std::string ConditionTooLongText(Language language);
// A step or step timer above the last step the debug link can show.
std::string StepAboveLimitText(Language language);
// A block dropped or pasted where part of it would fall off the page.
std::string BlockPastPageEdgeText(Language language);
// A For-loop value or variable longer than the 9 characters of its field.
std::string ForValueTooLongText(Language language);
// A step cell whose number field is not a number; the field is named.
std::string StepNumberUnreadableText(Language language, const std::string& field);

// A number read back from a cell that is not a decimal integer.
std::string NotANumberText(Language language, const std::string& text);

} // namespace quorvel
