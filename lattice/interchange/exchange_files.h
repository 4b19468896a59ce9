#pragma once
// Reading and writing a puzzle in the format its file name asks for.
#include <string>
#include <string_view>

#include "lattice/interchange/exchange_puzzle.h"
#include "platform/files.h"

namespace interchange {

// The largest exchange file read: far above any 60 x 50 puzzle.
inline constexpr std::size_t kLargestFile = 4 * 1024 * 1024;

// Reads an open file in `format` (not kNone); false with the fault.
bool ReadExchangeFile(platform::InputFile& file, Format format, const config::LetterTable& letters,
                      ImportedPuzzle& out, Simplifications& notes, std::string& fault);

// The bytes of the puzzle in `format` (not kNone); false with the fault.
bool ExchangeFileBytes(Format format, const puzzle::Puzzle& s, const PuzzleInfo& info,
                       std::string& bytes, Simplifications& notes, std::string& fault);

// The title a puzzle file gives its puzzle: the file part of its name
// without the extension.
std::string TitleOfName(std::string_view name);

// Makes `s` an unlocked puzzle of the imported grid and entries, as if
// typed (ClearGrid first; the entries are in grid order already).
void AdoptPuzzle(ImportedPuzzle& p, puzzle::Puzzle& s);

}  // namespace interchange
