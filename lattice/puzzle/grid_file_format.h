#pragma once
// The grid file (.RTL) and definitions file (.RTD) formats and the
// scrambled letters, as functions over the puzzle and plain files; the
// commands that talk to the user are in grid_files.h.
//
// Grid file: line k holds grid row k up to its last non-blank cell, rows
// 1..usedRows, CR LF after each. Definitions file: an optional scramble key
// line, "-", the across entries as word "=" definition, "|", the down
// entries. With a key every letter A..Z of the grid and of the entry words
// is replaced through a permutation of the alphabet built from the key.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "lattice/puzzle/puzzle.h"
#include "platform/files.h"

namespace puzzle {

// The longest scramble key the save command takes.
inline constexpr std::size_t kSavedKeyCapacity = 26;

// '@' and two characters per key character, the key written from its last
// character to its first.
std::string EncodeKeyLine(std::string_view key);
// A first line of a definitions file that holds a scramble key: '@' and an
// even number (at least 2) of characters.
bool IsScrambleKeyLine(std::string_view line);
// The key of a scramble key line (any length; every pair gives a byte).
std::string DecodeKeyLine(std::string_view line);

// The permutation of 'A'..'Z' that a key defines, and the shifted
// replacement of a letter through it. Other characters are left alone.
class LetterScrambler {
 public:
  // `key` must not be empty.
  explicit LetterScrambler(std::string_view key);
  unsigned char Scramble(unsigned char ch, int shift) const;
  unsigned char Unscramble(unsigned char ch, int shift) const;
  std::string Permutation() const { return {forward_.begin(), forward_.end()}; }

 private:
  std::array<char, 26> forward_;
  std::array<char, 26> inverse_;  // letter index of each permutation entry
};

// Grid cells shift by x + y, entry word letters by their position (from 1).
std::string ScrambleWord(std::string_view word, const LetterScrambler& scrambler);
std::string UnscrambleWord(std::string_view word, const LetterScrambler& scrambler);
void UnscrambleGrid(puzzle::Grid& grid, const LetterScrambler& scrambler);

// The bytes of the grid file of the working grid: rows 1..usedRows (the
// extent must be up to date), scrambled when `scrambler` is given.
std::string GridFileText(const puzzle::Puzzle& s, const LetterScrambler* scrambler);
// The bytes of the definitions file: the key line when `key` is not empty,
// then both entry lists with their words scrambled by that key.
std::string DefinitionsFileText(const puzzle::Puzzle& s, std::string_view key);

// Reads a grid file into rows 1..50 of `grid` (which the caller cleared):
// lines after the 50th and characters after the 60th are ignored. False on
// a read error: the grid then holds only part of the file.
bool ReadGridFile(platform::InputFile& file, puzzle::Grid& grid);

// One line of a definitions file.
struct DefinitionLine {
  enum class Kind { kAcross, kDown, kEntry, kRefused } kind = Kind::kRefused;
  std::string word;        // entries: before the first '=', at most 40
  std::string definition;  // the rest, at most 120
};
DefinitionLine ParseDefinitionLine(std::string_view line);

// A grid holds at most 1500 words in each direction, so a list longer
// than this always loses entries when it is ordered. Entries beyond it are
// left unread, which bounds what a file can make the program hold.
inline constexpr std::size_t kEntriesReadPerDirection = 10000;

struct DefinitionsFile {
  bool scrambled = false;  // the first line was a key line
  std::string key;
  puzzle::EntryList across;  // words unscrambled, in file order
  puzzle::EntryList down;
  int refusedLines = 0;    // neither entries nor section lines
  bool readFailed = false; // a read error: the lists hold only part of the file
};
// Reads a definitions file. Entries before any section line are across
// entries; at most kEntriesReadPerDirection are kept in each list.
DefinitionsFile ReadDefinitionsFile(platform::InputFile& file);

}  // namespace puzzle
