/*
 * Sizes the line buffer that holds a project, cuts the chip's family and name out of its first
 * line, and names and deletes the numbered undo files. Deletion first gathers numbers, by matching
 * the folder's entry names or, if the folder cannot be listed, by taking the whole range. It then
 * rebuilds each path from its number.
 */
#include "document/project_document.h"

#include <string_view>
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
    // "Z" is no digit, so DeleteUndoSnapshots leaves this file alone.
    return programFolder + "annulZ.anl";
}

namespace {

constexpr int kLastDeletedSnapshot = 1000;

// The number N of a name "annul" N ".anl" (decimal, no leading zero) from 1
// to the last deleted one, or 0.
int DeletedSnapshotNumber(std::string_view name) {
    constexpr std::string_view prefix = "annul", suffix = ".anl";
    // The name must be longer than prefix and suffix together, so that digits.front() below has a
    // character to read.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix))
        return 0;
    std::string_view digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Four digits are enough for 1000 and keep the sum from overflowing. "annul007.anl" is refused
    // because 7 would turn back into "annul7.anl", a different file.
    if (digits.size() > 4 || digits.front() == '0') return 0;
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return number <= kLastDeletedSnapshot ? number : 0;
}

} // namespace

void DeleteUndoSnapshots(FileSystem& files, const std::string& programFolder) {
    // One look at the folder instead of a thousand: the program's start
    // waits for this.
    std::vector<int> numbers;
    if (auto names = files.EntryNames(programFolder)) {
        for (const std::string& name : *names)
            if (int n = DeletedSnapshotNumber(name)) numbers.push_back(n);
    } else {
        for (int n = 1; n <= kLastDeletedSnapshot; ++n)
            numbers.push_back(n);
    }
    for (int n : numbers) {
        std::string path = UndoSnapshotPath(programFolder, n);
        if (files.Exists(path)) files.Remove(path);
    }
}

} // namespace quorvel
