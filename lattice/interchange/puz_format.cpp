#include "lattice/interchange/puz_format.h"

#include <array>
#include <vector>

#include "lattice/puzzle/cell_numbers.h"
#include "lattice/interchange/code_pages.h"

namespace interchange {
namespace {

constexpr std::size_t kHeaderSize = 0x34;
constexpr std::size_t kChecksumAt = 0x00;
constexpr std::size_t kMagicAt = 0x02;
constexpr std::string_view kMagic{"ACROSS&DOWN\0", 12};
constexpr std::size_t kCibChecksumAt = 0x0E;
constexpr std::size_t kMaskedAt = 0x10;  // low bytes, then high bytes
constexpr std::size_t kVersionAt = 0x18;
constexpr std::string_view kVersion{"1.3\0", 4};
constexpr std::size_t kCibAt = 0x2C;  // width, height, clue count, bitmask, scrambled tag
constexpr std::size_t kCibSize = 8;
constexpr std::size_t kWidthAt = 0x2C;
constexpr std::size_t kHeightAt = 0x2D;
constexpr std::size_t kClueCountAt = 0x2E;
constexpr std::size_t kBitmaskAt = 0x30;
constexpr std::size_t kScrambledAt = 0x32;
constexpr std::string_view kMask = "ICHEATED";
constexpr char kBlack = '.';
constexpr char kEmpty = '-';

std::uint16_t Short(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

void PutShort(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

// The strings as the checksums take them: title, author, copyright and
// notes with their NUL when not empty, the clues without it. Files before
// version 1.3 leave the notes out of the checksums.
struct PuzStrings {
  std::string title;
  std::string author;
  std::string copyright;
  std::vector<std::string> clues;
  std::string notes;
  bool notesCounted = true;
};

std::uint16_t StringsChecksum(const PuzStrings& t, std::uint16_t sum) {
  const auto withNul = [&sum](const std::string& text) {
    if (!text.empty()) sum = PuzChecksum(std::string_view(text.c_str(), text.size() + 1), sum);
  };
  withNul(t.title);
  withNul(t.author);
  withNul(t.copyright);
  for (const std::string& clue : t.clues) sum = PuzChecksum(clue, sum);
  if (t.notesCounted) withNul(t.notes);
  return sum;
}

// The checksum fields of a file whose header and boards are in place.
struct Checksums {
  std::uint16_t cib = 0;
  std::uint16_t file = 0;
  std::array<unsigned char, 8> masked{};
};

Checksums ComputeChecksums(std::string_view bytes, std::size_t cells, const PuzStrings& t) {
  const std::string_view solution = bytes.substr(kHeaderSize, cells);
  const std::string_view fill = bytes.substr(kHeaderSize + cells, cells);
  Checksums c;
  c.cib = PuzChecksum(bytes.substr(kCibAt, kCibSize), 0);
  c.file = StringsChecksum(t, PuzChecksum(fill, PuzChecksum(solution, c.cib)));
  const std::uint16_t parts[4] = {c.cib, PuzChecksum(solution, 0), PuzChecksum(fill, 0),
                                  StringsChecksum(t, 0)};
  for (std::size_t i = 0; i < 4; ++i) {
    c.masked[i] = static_cast<unsigned char>(kMask[i] ^ (parts[i] & 0xFF));
    c.masked[4 + i] = static_cast<unsigned char>(kMask[4 + i] ^ (parts[i] >> 8));
  }
  return c;
}

// A board of width x height cells, row by row.
struct Board {
  int width = 0;
  int height = 0;
  std::string_view cells;

  bool White(int x, int y) const {
    if (x < 1 || y < 1 || x > width || y > height) return false;
    const char ch = cells[static_cast<std::size_t>((y - 1) * width + (x - 1))];
    return ch != kBlack && ch != ':';
  }
  // Whether (x, y) starts a word of two or more white cells.
  bool Starts(int x, int y, puzzle::Direction d) const {
    const int dx = d == puzzle::Direction::kAcross ? 1 : 0;
    const int dy = 1 - dx;
    return White(x, y) && !White(x - dx, y - dy) && White(x + dx, y + dy);
  }
  // Visits the word starts in clue order.
  template <typename Visit>
  void ForEachWord(Visit&& visit) const {
    for (int y = 1; y <= height; ++y)
      for (int x = 1; x <= width; ++x)
        for (puzzle::Direction d : {puzzle::Direction::kAcross, puzzle::Direction::kDown})
          if (Starts(x, y, d)) visit(x, y, d);
  }
};

// The version field "M.m" as 100 * M + m; 0 when it is not a version.
int PuzVersion(std::string_view bytes) {
  int major = 0, minor = 0;
  std::size_t i = kVersionAt;
  const std::size_t end = kVersionAt + kVersion.size();
  for (; i < end && bytes[i] >= '0' && bytes[i] <= '9'; ++i) major = major * 10 + (bytes[i] - '0');
  if (i == kVersionAt || i == end || bytes[i] != '.') return 0;
  for (++i; i < end && bytes[i] >= '0' && bytes[i] <= '9'; ++i) minor = minor * 10 + (bytes[i] - '0');
  return 100 * major + minor;
}

// Files of version 2.0 and later hold their strings in UTF-8, earlier ones
// in ISO-8859-1 (read as Windows-1252); the cells are single bytes in both.
bool StringsAreUtf8(std::string_view bytes) { return PuzVersion(bytes) >= 200; }

// Reads a NUL-terminated string from `at` on.
bool ReadString(std::string_view bytes, std::size_t& at, std::string& text) {
  const std::size_t end = bytes.find('\0', at);
  if (end == std::string_view::npos) return false;
  text = bytes.substr(at, end - at);
  at = end + 1;
  return true;
}

// Reads the extra sections after the strings; false with the fault.
bool ReadSections(std::string_view bytes, std::size_t at, std::size_t cells,
                  Simplifications& notes, std::string& fault) {
  while (at < bytes.size()) {
    if (bytes.size() - at < 8) {
      fault = "unexpected bytes after the strings";
      return false;
    }
    const std::string name(bytes.substr(at, 4));
    const std::size_t length = Short(bytes, at + 4);
    const std::uint16_t checksum = Short(bytes, at + 6);
    at += 8;
    if (bytes.size() - at < length + 1 || bytes[at + length] != '\0') {
      fault = "extra section " + name + " is truncated";
      return false;
    }
    const std::string_view data = bytes.substr(at, length);
    if (PuzChecksum(data, 0) != checksum) {
      fault = "wrong checksum of extra section " + name;
      return false;
    }
    if ((name == "GRBS" || name == "GEXT") && length != cells) {
      fault = "extra section " + name + " does not match the grid";
      return false;
    }
    for (char ch : data) {
      const auto byte = static_cast<unsigned char>(ch);
      if (name == "GRBS" && byte != 0) ++notes.rebusCells;
      if (name == "GEXT" && (byte & 0x80) != 0) ++notes.markedCells;
    }
    at += length + 1;
  }
  return true;
}

}  // namespace

std::uint16_t PuzChecksum(std::string_view bytes, std::uint16_t sum) {
  for (char ch : bytes) {
    sum = (sum & 1) ? static_cast<std::uint16_t>((sum >> 1) + 0x8000)
                    : static_cast<std::uint16_t>(sum >> 1);
    sum = static_cast<std::uint16_t>(sum + static_cast<unsigned char>(ch));
  }
  return sum;
}

bool WritePuz(const puzzle::Puzzle& s, const PuzzleInfo& info, std::string& bytes,
              Simplifications& notes, std::string& fault) {
  const ExportArea area = AreaOf(s);
  if (area.rows == 0) {
    fault = "the grid is empty";
    return false;
  }
  const int w = area.columns;
  const int h = area.rows;
  const auto cells = static_cast<std::size_t>(w * h);
  const puzzle::Grid& grid = s.WordGrid();
  std::string solution(cells, kBlack);
  std::string fill(cells, kBlack);
  for (int y = 1; y <= h; ++y)
    for (int x = 1; x <= w; ++x) {
      const std::size_t i = static_cast<std::size_t>((y - 1) * w + (x - 1));
      const unsigned char ch = grid.At(x, y);
      if (s.IsLetter(ch)) {
        solution[i] = static_cast<char>(Cp437LetterToLatin1(ch, notes.replacedCharacters));
        const unsigned char solved = s.working.At(x, y);
        fill[i] = s.locked && s.IsLetter(solved)
                      ? static_cast<char>(Cp437LetterToLatin1(solved, notes.replacedCharacters))
                      : kEmpty;
      } else if (ch == ' ') {
        ++notes.unfilledCells;
      }
    }

  // Each word of the board takes the entry the numbered layout gives it.
  const puzzle::CellNumbers numbers = puzzle::NumberCells(s, h, w);
  std::vector<const puzzle::ClueEntry*> entryAt[2];
  for (puzzle::Direction d : {puzzle::Direction::kAcross, puzzle::Direction::kDown}) {
    auto& at = entryAt[d == puzzle::Direction::kAcross ? 0 : 1];
    at.assign(cells, nullptr);
    for (const puzzle::NumberedEntry& n : numbers.Entries(d))
      at[static_cast<std::size_t>((n.y - 1) * w + (n.x - 1))] = &s.Entries(d)[n.entry];
  }
  PuzStrings strings;
  strings.title = Cp437ToLatin1(info.title, notes.replacedCharacters);
  strings.author = Cp437ToLatin1(info.author, notes.replacedCharacters);
  int clued = 0;
  Board{w, h, solution}.ForEachWord([&](int x, int y, puzzle::Direction d) {
    const puzzle::ClueEntry* entry =
        entryAt[d == puzzle::Direction::kAcross ? 0 : 1][static_cast<std::size_t>((y - 1) * w + (x - 1))];
    if (entry == nullptr) ++notes.uncluedWords;
    else ++clued;
    strings.clues.push_back(entry ? Cp437ToLatin1(entry->definition, notes.replacedCharacters)
                                  : std::string());
  });
  notes.droppedClues += static_cast<int>(numbers.across.size() + numbers.down.size()) - clued;

  bytes.assign(kHeaderSize, '\0');
  bytes.replace(kMagicAt, kMagic.size(), kMagic);
  bytes.replace(kVersionAt, kVersion.size(), kVersion);
  bytes[kWidthAt] = static_cast<char>(w);
  bytes[kHeightAt] = static_cast<char>(h);
  PutShort(bytes, kClueCountAt, static_cast<std::uint16_t>(strings.clues.size()));
  PutShort(bytes, kBitmaskAt, 1);
  PutShort(bytes, kScrambledAt, 0);
  bytes += solution;
  bytes += fill;
  for (const std::string* text : {&strings.title, &strings.author, &strings.copyright})
    bytes.append(*text).push_back('\0');
  for (const std::string& clue : strings.clues) bytes.append(clue).push_back('\0');
  bytes.append(strings.notes).push_back('\0');

  const Checksums c = ComputeChecksums(bytes, cells, strings);
  PutShort(bytes, kChecksumAt, c.file);
  PutShort(bytes, kCibChecksumAt, c.cib);
  for (std::size_t i = 0; i < 8; ++i) bytes[kMaskedAt + i] = static_cast<char>(c.masked[i]);
  return true;
}

bool ReadPuz(std::string_view bytes, const config::LetterTable& letters, ImportedPuzzle& out,
             Simplifications& notes, std::string& fault) {
  // Some sites serve the file after other bytes (a line with its name): the
  // header is found by its magic string, which follows the file checksum.
  const std::size_t magic = bytes.find(kMagic);
  if (magic != std::string_view::npos && magic >= kMagicAt) bytes.remove_prefix(magic - kMagicAt);
  if (bytes.size() < kHeaderSize) {
    fault = "truncated: shorter than the 52-byte header";
    return false;
  }
  if (bytes.substr(kMagicAt, kMagic.size()) != kMagic) {
    fault = "wrong magic: not a .puz file";
    return false;
  }
  const int w = static_cast<unsigned char>(bytes[kWidthAt]);
  const int h = static_cast<unsigned char>(bytes[kHeightAt]);
  if (w < 1 || w > puzzle::kGridColumns || h < 1 || h > puzzle::kGridRows) {
    fault = "grid of " + std::to_string(w) + " x " + std::to_string(h) +
            " cells; lattice takes 1 x 1 to 60 x 50";
    return false;
  }
  if (Short(bytes, kScrambledAt) != 0) {
    fault = "the solution is scrambled (locked)";
    return false;
  }
  const auto cells = static_cast<std::size_t>(w * h);
  if (bytes.size() < kHeaderSize + 2 * cells) {
    fault = "truncated in the grids";
    return false;
  }
  const std::string_view solution = bytes.substr(kHeaderSize, cells);
  const Board board{w, h, solution};
  int words = 0;
  board.ForEachWord([&words](int, int, puzzle::Direction) { ++words; });
  const int clueCount = Short(bytes, kClueCountAt);
  if (clueCount != words) {
    fault = "the header counts " + std::to_string(clueCount) + " clues, the grid has " +
            std::to_string(words) + " words";
    return false;
  }

  PuzStrings strings;
  strings.notesCounted = PuzVersion(bytes) >= 103;
  std::size_t at = kHeaderSize + 2 * cells;
  bool complete = ReadString(bytes, at, strings.title) && ReadString(bytes, at, strings.author) &&
                  ReadString(bytes, at, strings.copyright);
  strings.clues.resize(static_cast<std::size_t>(clueCount));
  for (std::size_t i = 0; complete && i < strings.clues.size(); ++i)
    complete = ReadString(bytes, at, strings.clues[i]);
  if (!complete || !ReadString(bytes, at, strings.notes)) {
    fault = "truncated: a string without its terminating NUL";
    return false;
  }
  const Checksums c = ComputeChecksums(bytes, cells, strings);
  if (Short(bytes, kCibChecksumAt) != c.cib) {
    fault = "wrong header checksum";
    return false;
  }
  if (Short(bytes, kChecksumAt) != c.file) {
    fault = "wrong file checksum";
    return false;
  }
  for (std::size_t i = 0; i < 8; ++i)
    if (static_cast<unsigned char>(bytes[kMaskedAt + i]) != c.masked[i]) {
      fault = "wrong masked checksums";
      return false;
    }
  if (!ReadSections(bytes, at, cells, notes, fault)) return false;

  out = ImportedPuzzle{};
  for (int y = 1; y <= h; ++y)
    for (int x = 1; x <= w; ++x) {
      if (!board.White(x, y)) {
        out.grid.Set(x, y, '#');
        continue;
      }
      const char ch = solution[static_cast<std::size_t>((y - 1) * w + (x - 1))];
      const std::string letter = Windows1252ToCp437(std::string_view(&ch, 1), notes.replacedCharacters);
      out.grid.Set(x, y, GridLetter(static_cast<unsigned char>(letter[0]), letters, notes));
    }
  const bool utf8 = StringsAreUtf8(bytes);
  const auto text = [&](std::string_view string) {
    return utf8 ? Utf8ToCp437Text(string, notes.replacedCharacters)
                : Windows1252ToCp437(string, notes.replacedCharacters);
  };
  out.info.title = text(strings.title);
  out.info.author = text(strings.author);
  std::size_t next = 0;
  board.ForEachWord([&](int x, int y, puzzle::Direction d) {
    const std::string& clue = strings.clues[next++];
    if (!clue.empty()) AddEntry(out, letters, d, x, y, text(clue), notes);
  });
  return true;
}

}  // namespace interchange
