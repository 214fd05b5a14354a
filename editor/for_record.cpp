/*
 * Builds the fixed-column loop record, refusing oversized fields before anything is inserted.
 */
#include "editor/for_record.h"

#include "document/columns.h"

namespace quorvel {

std::optional<std::string> BuildForRecord(long start, long end, const std::string& variable) {
    std::string a = std::to_string(start), b = std::to_string(end);
    if (a.size() > kForFieldWidth || b.size() > kForFieldWidth || variable.size() > kForFieldWidth)
        return std::nullopt;
    std::string record = PaddedTo("For3", kForRecordLength);
    InsertAtColumn(record, 10, a);
    InsertAtColumn(record, 20, b);
    InsertAtColumn(record, 30, variable);
    // Equal values give "-", as 5 < 5 is false; TForm19 refuses them before calling.
    InsertAtColumn(record, 40, start < end ? "+" : "-");
    return record;
}

} // namespace quorvel
