#pragma once
// The project document: 9601 text lines that hold the whole project, and
// its line map.
#include <cstddef>
#include <string>

#include "platform/file_system.h"
#include "platform/line_buffer.h"

namespace quorvel {

inline constexpr std::size_t kProjectDocumentLines = 9601;

inline constexpr std::size_t HeaderLine = 0;
inline constexpr std::size_t PinLinesFirst = 1, PinLinesLast = 32;
inline constexpr std::size_t VariableLinesFirst = 33, VariableLinesLast = 38;
inline constexpr std::size_t LibraryLine = 39;
inline constexpr std::size_t PeripheralFlagsLine = 45;
inline constexpr std::size_t ClockLine = 46;
inline constexpr std::size_t Timer0Line = 47;
inline constexpr std::size_t MainPageCellsFirst = 50, MainPageCellsLast = 849;
inline constexpr std::size_t UserRoutineBlocksFirst = 1000, UserRoutineBlocksLast = 1599;
inline constexpr std::size_t InterruptPageCellsFirst = 1650, InterruptPageCellsLast = 5649;

// Empties the document, then appends 9601 empty lines.
void ResetProjectDocument(LineBuffer& document);

// Columns 3 and 4 of the header line: the chip family ("AT" or "PI"), or
// empty when the line is shorter than 4 characters.
std::string HeaderChipFamily(const std::string& headerLine);
// The header line from column 3 on: the chip's name ("ATmega16",
// "PIC16F877"), or empty when the line is shorter than 3 characters.
std::string HeaderChipName(const std::string& headerLine);

// The undo snapshot files in the program folder.
std::string UndoSnapshotPath(const std::string& programFolder, int number);
std::string WorkingSnapshotPath(const std::string& programFolder);
// Deletes snapshots 1 to 1000; a snapshot that cannot be deleted is skipped.
void DeleteUndoSnapshots(FileSystem& files, const std::string& programFolder);

} // namespace quorvel
