/*
 * Turns a puzzle into the bytes of its grid and definitions files and reads such files back.
 * Writing and reading mirror each other: the key line encodes the key, a LetterScrambler built
 * from the key replaces the letters, and the reader rebuilds the same scrambler from the decoded
 * line. Definitions stay plain; only grid letters and entry words are replaced. The grid file
 * carries no key, so a scrambled grid has to be restored by UnscrambleGrid with a scrambler built
 * from the key of the definitions file.
 */
#include "lattice/puzzle/grid_file_format.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace puzzle {
namespace {

// The key line writes a key byte as its low four bits added to one base
// character and its high four bits taken from another: 'A'..'P' and
// 'z'..'k', printable and far from the line ends.
constexpr unsigned char kLowBase = 'A';
constexpr unsigned char kHighBase = 'z';

// Definitions lines are read up to this length: room for a key line of
// some hundred characters; entry texts are cut far below it.
constexpr std::size_t kDefinitionLineCapacity = 1024;

bool IsPlainCapital(unsigned char ch) { return ch >= 'A' && ch <= 'Z'; }

// The % operator keeps the sign of its left side, and unscrambling subtracts shifts larger than
// the index. For 2 - 110 = -108 the remainder is -4, which becomes 22.
int Modulo26(int n) { return ((n % 26) + 26) % 26; }

}  // namespace

std::string EncodeKeyLine(std::string_view key) {
  std::string line = "@";
  for (auto it = key.rbegin(); it != key.rend(); ++it) {
    const unsigned char ch = static_cast<unsigned char>(*it);
    // For the byte 0x8E the low bits 14 give 'O' and the high bits 8 give 'r'.
    line += static_cast<char>(kLowBase + (ch & 0x0F));
    line += static_cast<char>(kHighBase - (ch >> 4));
  }
  return line;
}

bool IsScrambleKeyLine(std::string_view line) {
  return line.size() >= 3 && line.size() % 2 == 1 && line[0] == '@';
}

std::string DecodeKeyLine(std::string_view line) {
  // The line must not be empty, as the subtraction is unsigned; IsScrambleKeyLine is the test to
  // make first.
  const std::size_t count = (line.size() - 1) / 2;
  std::string key(count, '\0');
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char low = static_cast<unsigned char>(line[1 + 2 * i]);
    const unsigned char high = static_cast<unsigned char>(line[2 + 2 * i]);
    // The masks keep each half within four bits, so characters outside the two written ranges
    // still give a byte.
    const int value = ((low - kLowBase) & 0x0F) | (((kHighBase - high) & 0x0F) << 4);
    key[count - 1 - i] = static_cast<char>(value);  // filled from the key's end
  }
  return key;
}

LetterScrambler::LetterScrambler(std::string_view key) {
  for (int i = 0; i < 26; ++i) forward_[i] = static_cast<char>('A' + i);
  for (std::size_t l = 0; l < 26; ++l) {
    // Read as unsigned, so that key bytes above 127 cannot give a negative index. An empty key
    // would divide by zero here.
    const unsigned char k = static_cast<unsigned char>(key[l % key.size()]);
    std::swap(forward_[l], forward_[k % 26]);
  }
  // Swaps keep all 26 letters present, so each slot of the inverse is filled exactly once.
  for (int i = 0; i < 26; ++i) inverse_[forward_[i] - 'A'] = static_cast<char>(i);
}

unsigned char LetterScrambler::Scramble(unsigned char ch, int shift) const {
  if (!IsPlainCapital(ch)) return ch;
  return static_cast<unsigned char>(forward_[Modulo26(ch - 'A' + shift)]);
}

unsigned char LetterScrambler::Unscramble(unsigned char ch, int shift) const {
  if (!IsPlainCapital(ch)) return ch;
  return static_cast<unsigned char>('A' + Modulo26(inverse_[ch - 'A'] - shift));
}

// Characters that are not replaced still count as positions: in "KREUZ-WORT" the W has shift 7.
std::string ScrambleWord(std::string_view word, const LetterScrambler& scrambler) {
  std::string result(word);
  for (std::size_t i = 0; i < result.size(); ++i)
    result[i] = static_cast<char>(
        scrambler.Scramble(static_cast<unsigned char>(result[i]), static_cast<int>(i + 1)));
  return result;
}

std::string UnscrambleWord(std::string_view word, const LetterScrambler& scrambler) {
  std::string result(word);
  for (std::size_t i = 0; i < result.size(); ++i)
    result[i] = static_cast<char>(
        scrambler.Unscramble(static_cast<unsigned char>(result[i]), static_cast<int>(i + 1)));
  return result;
}

void UnscrambleGrid(puzzle::Grid& grid, const LetterScrambler& scrambler) {
  for (int y = 1; y <= puzzle::kGridRows; ++y)
    for (int x = 1; x <= puzzle::kGridColumns; ++x)
      grid.Set(x, y, scrambler.Unscramble(grid.At(x, y), x + y));
}

std::string GridFileText(const puzzle::Puzzle& s, const LetterScrambler* scrambler) {
  std::string text;
  for (int y = 1; y <= s.usedRows; ++y) {
    const int last = puzzle::LastUsedColumn(s, y);
    for (int x = 1; x <= last; ++x) {
      const unsigned char ch = s.working.At(x, y);
      text += static_cast<char>(scrambler ? scrambler->Scramble(ch, x + y) : ch);
    }
    text += "\r\n";
  }
  return text;
}

std::string DefinitionsFileText(const puzzle::Puzzle& s, std::string_view key) {
  std::string text;
  std::optional<LetterScrambler> scrambler;
  // The key line has to come before the section lines, because the reader accepts it only as the
  // first line.
  if (!key.empty()) {
    scrambler.emplace(key);
    text += EncodeKeyLine(key) + "\r\n";
  }
  const auto list = [&](std::string_view section, const puzzle::EntryList& entries) {
    text += std::string(section) + "\r\n";
    for (const puzzle::ClueEntry& entry : entries)
      text += (scrambler ? ScrambleWord(entry.word, *scrambler) : entry.word) + "=" +
              entry.definition + "\r\n";
  };
  list("-", s.across);
  list("|", s.down);
  return text;
}

bool ReadGridFile(platform::InputFile& file, puzzle::Grid& grid) {
  platform::LineReader lines(file);
  std::string line;
  // Empty lines set no cells but still use up a row, which is why the grid must be cleared
  // beforehand.
  for (int y = 1; y <= puzzle::kGridRows && lines.ReadLine(line, puzzle::kGridColumns); ++y)
    for (std::size_t i = 0; i < line.size(); ++i)
      grid.Set(static_cast<int>(i) + 1, y, static_cast<unsigned char>(line[i]));
  return !lines.Failed();
}

DefinitionLine ParseDefinitionLine(std::string_view line) {
  DefinitionLine result;
  using Kind = DefinitionLine::Kind;
  if (line == "Waagrecht" || line == "-") {
    result.kind = Kind::kAcross;
  } else if (line == "Senkrecht" || line == "|") {
    result.kind = Kind::kDown;
  } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
    result.kind = Kind::kEntry;
    result.word = line.substr(0, std::min(equals, puzzle::kWordCapacity));
    result.definition = line.substr(equals + 1, puzzle::kDefinitionCapacity);
  }
  return result;
}

DefinitionsFile ReadDefinitionsFile(platform::InputFile& file) {
  DefinitionsFile result;
  platform::LineReader lines(file);
  std::string line;
  puzzle::EntryList* list = &result.across;
  std::optional<LetterScrambler> scrambler;
  // The flag is cleared in the loop header so that the continue after a key line clears it too.
  for (bool first = true; lines.ReadLine(line, kDefinitionLineCapacity); first = false) {
    if (first && IsScrambleKeyLine(line)) {
      result.scrambled = true;
      result.key = DecodeKeyLine(line);
      scrambler.emplace(result.key);
      continue;
    }
    DefinitionLine parsed = ParseDefinitionLine(line);
    switch (parsed.kind) {
      case DefinitionLine::Kind::kAcross: list = &result.across; break;
      case DefinitionLine::Kind::kDown: list = &result.down; break;
      case DefinitionLine::Kind::kRefused: ++result.refusedLines; break;
      case DefinitionLine::Kind::kEntry:
        // Surplus entries are dropped without counting as refused, and reading goes on so that the
        // other direction can still fill.
        if (list->size() >= kEntriesReadPerDirection) break;
        // The word may already be cut to its capacity; shifts count from the start, so the
        // remaining letters still decode.
        if (scrambler) parsed.word = UnscrambleWord(parsed.word, *scrambler);
        list->push_back({std::move(parsed.word), std::move(parsed.definition), false});
        break;
    }
  }
  result.readFailed = lines.Failed();
  return result;
}

}  // namespace puzzle
