#include "document/project_document.h"

#include <vector>

namespace quorvel {

void ResetProjectDocument(LineBuffer& document) {
    document.Assign(std::vector<std::string>(kProjectDocumentLines));
}

std::string HeaderChipFamily(const std::string& headerLine) {
    if (headerLine.size() < 4) return {};
    return headerLine.substr(2, 2);
}

std::string HeaderChipName(const std::string& headerLine) {
    return headerLine.size() > 2 ? headerLine.substr(2) : std::string();
}

std::string UndoSnapshotPath(const std::string& programFolder, int number) {
    return programFolder + "annul" + std::to_string(number) + ".anl";
}

std::string WorkingSnapshotPath(const std::string& programFolder) {
    return programFolder + "annulZ.anl";
}

void DeleteUndoSnapshots(FileSystem& files, const std::string& programFolder) {
    for (int n = 1; n <= 1000; ++n) {
        std::string path = UndoSnapshotPath(programFolder, n);
        if (files.Exists(path)) files.Remove(path);
    }
}

} // namespace quorvel
