/*
 * Writes a puzzle as .ipuz JSON and reads one back. The writer joins the text member by member,
 * with one grid row a line, over the rectangle that holds letters or blocks. The reader strips a
 * byte order mark and a JSONP call, parses with a limit on nesting, and then fills the grid before
 * it places the clues, because a clue finds its cell by number and its word in the grid. Helpers
 * report a malformed puzzle by throwing a Fault, which ReadIpuz turns into a false result with its
 * text.
 */
#include "lattice/interchange/ipuz_format.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "lattice/puzzle/cell_numbers.h"
#include "lattice/interchange/code_pages.h"
#include "lattice/interchange/html_text.h"
#include "platform/cp437.h"

namespace interchange {
namespace {

using Json = nlohmann::json;
using puzzle::Direction;

constexpr std::string_view kVersion = "http://ipuz.org/v2";
constexpr std::string_view kKind = "http://ipuz.org/crossword#1";
// Compared as the beginning of a kind, so a version such as "#1" may follow.
constexpr std::string_view kCrosswordKinds[] = {"http://ipuz.org/crossword",
                                                "https://ipuz.org/crossword"};
constexpr std::string_view kBlock = "#";
// Values nested deeper are refused while the text is parsed, before they
// are built: copying, comparing and writing a value recurse once a level.
constexpr int kDeepestNesting = 512;

// An indent of -1 keeps the value on one line, and the replace handler writes a replacement
// character for invalid UTF-8 where the default would throw.
std::string Dump(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Utf8(std::string_view cp437) { return platform::Cp437ToUtf8(cp437); }

// Texts of the format may hold HTML, so "&", "<" and ">" are written as
// references.
std::string Html(std::string_view cp437) { return HtmlOfPlainText(Utf8(cp437)); }

// A grid of the area as rows of JSON values, one row a line.
template <typename CellValue>
std::string GridText(const ExportArea& area, CellValue&& value) {
  // Commas stand between rows and not after the last, as JSON allows no trailing comma.
  std::string text = "[\n";
  for (int y = 1; y <= area.rows; ++y) {
    Json row = Json::array();
    for (int x = 1; x <= area.columns; ++x) row.push_back(value(x, y));
    text += "  " + Dump(row) + (y < area.rows ? ",\n" : "\n");
  }
  return text + " ]";
}

// The clues of the numbered words whose entry has a definition: an entry
// without one keeps the number of its cell but gives no clue.
std::string ClueListText(const puzzle::Puzzle& s, const puzzle::CellNumbers& numbers,
                         Direction d) {
  std::string text = "[";
  // Entries without a definition are skipped, so the last one written is not known in advance. The
  // comma therefore goes before an entry, once one has been written; with none the list is "[]".
  bool any = false;
  for (const puzzle::NumberedEntry& n : numbers.Entries(d)) {
    const std::string& definition = s.Entries(d)[n.entry].definition;
    if (definition.find_first_not_of(' ') == std::string::npos) continue;
    text += any ? ",\n   " : "\n   ";
    text += Dump(Json::array({n.number, Html(definition)}));
    any = true;
  }
  return text + (any ? "\n  ]" : "]");
}

// ---- reading

struct Fault {
  // Thrown by the reading helpers below and caught in ReadIpuz, which passes the text on as its
  // fault.
  std::string text;
};

// Clue numbers and cell labels may come as JSON integers or as digits in a string: 12 and "12"
// both give 12. "1A", "-3", an empty string and a fraction give none. Nine digits at most are
// taken from a string, so the sum cannot overflow.
std::optional<std::int64_t> Integer(const Json& value) {
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::int64_t n = 0;
    for (char ch : text) {
      if (ch < '0' || ch > '9') return std::nullopt;
      n = n * 10 + (ch - '0');
    }
    return n;
  }
  return std::nullopt;
}

// Gives a reference into the object, or to a static null if the member is not there, so the result
// can be kept as long as the object lives. A missing member and one that is null look the same to
// the caller.
const Json& Member(const Json& object, const char* name) {
  static const Json kNull;
  const auto found = object.find(name);
  return found == object.end() ? kNull : *found;
}

// Unlike a clue number, a dimension must be a JSON integer; "15" as a string is refused. The limit
// is the size of the grid, so the later loops stay inside it.
std::int64_t Dimension(const Json& dimensions, const char* name, std::int64_t limit) {
  const Json& value = Member(dimensions, name);
  if (!value.is_number_integer())
    throw Fault{std::string("dimensions without an integer ") + name};
  const std::int64_t n = value.get<std::int64_t>();
  if (n < 1 || n > limit)
    throw Fault{std::string(name) + " " + std::to_string(n) + " outside 1.." +
                std::to_string(limit)};
  return n;
}

// Once this returns, the rows and cells can be indexed up to h and w without further checks. Rows
// of the wrong length are refused, not padded.
const Json& GridRows(const Json& root, const char* name, std::int64_t w, std::int64_t h) {
  const Json& rows = Member(root, name);
  if (!rows.is_array() || static_cast<std::int64_t>(rows.size()) != h)
    throw Fault{std::string(name) + " does not have " + std::to_string(h) + " rows"};
  for (std::size_t y = 0; y < rows.size(); ++y)
    if (!rows[y].is_array() || static_cast<std::int64_t>(rows[y].size()) != w)
      throw Fault{std::string(name) + " row " + std::to_string(y + 1) + " does not have " +
                  std::to_string(w) + " cells"};
  return rows;
}

struct PuzzleCell {
  bool block = false;
  // Stays empty for a block and for a white cell that shows no number.
  std::optional<std::int64_t> label;
};

PuzzleCell ReadPuzzleCell(const Json& cell, const Json& block, const Json& empty,
                          Simplifications& notes, int x, int y) {
  // A pointer, because the value to judge changes to the "cell" member when the cell is an object.
  const Json* value = &cell;
  if (cell.is_object()) {
    const Json& style = Member(cell, "style");
    if (style.is_object() && (style.contains("shapebg") || style.contains("color") ||
                              style.contains("highlight")))
      ++notes.markedCells;
    value = &Member(cell, "cell");
    // An object without a cell value is a plain white cell, for example one that has just a style.
    // A bare null below is a cell outside the puzzle instead, and becomes a block.
    if (value->is_null()) return {};
  }
  if (value->is_null()) {
    ++notes.omittedCells;
    return {true, std::nullopt};
  }
  // "#" counts as a block even when the file names another block value.
  if (*value == block || *value == kBlock) return {true, std::nullopt};
  // Must come before the number is read, or the usual empty value 0 would become a label 0 that
  // clues could refer to.
  if (*value == empty) return {};
  // A string that is no number, such as "A", is still a white cell, just without a label.
  if (value->is_number() || value->is_string()) return {false, Integer(*value)};
  throw Fault{"puzzle cell " + std::to_string(x) + "," + std::to_string(y) + " is not a cell"};
}

// The letter of a solution cell, code page 437; blank for none.
unsigned char ReadSolutionCell(const Json& cell, const config::LetterTable& letters,
                               Simplifications& notes) {
  // A solution cell may be an object that carries its letter as "value"; one without a string
  // there reads as blank.
  const Json& value = cell.is_object() ? Member(cell, "value") : cell;
  if (!value.is_string()) return ' ';
  const std::string text = Utf8ToCp437Text(value.get_ref<const std::string&>(),
                                           notes.replacedCharacters);
  if (text.empty()) return ' ';
  // Counted after the conversion, in which a letter such as "Ä" is one byte and not the two of
  // UTF-8. "QU" is a cell of several letters and keeps its "Q".
  if (text.size() > 1) ++notes.rebusCells;
  return GridLetter(static_cast<unsigned char>(text[0]), letters, notes);
}

// A text of the format (it may hold HTML) in code page 437.
std::string PlainText(const std::string& html, Simplifications& notes) {
  // The references are resolved first, since they produce UTF-8 characters that then need
  // converting too.
  return Utf8ToCp437Text(PlainTextOfHtml(html), notes.replacedCharacters);
}

// The enumeration of a clue object ("6", "3,4" or 6: the lengths of the
// answer's words) after its text as printed puzzles show it, "text (6)",
// unless the text ends with it already.
void AddEnumeration(const Json& enumeration, std::string& text, Simplifications& notes) {
  std::string lengths;
  if (enumeration.is_string())
    lengths = PlainText(enumeration.get_ref<const std::string&>(), notes);
  else if (enumeration.is_number_integer())
    lengths = std::to_string(enumeration.get<std::int64_t>());
  if (lengths.empty()) return;
  const std::string shown = "(" + lengths + ")";
  // "Animal (6)" with the enumeration 6 stays as it is, while "Animal" becomes "Animal (6)".
  if (text.size() >= shown.size() &&
      text.compare(text.size() - shown.size(), shown.size(), shown) == 0)
    return;
  text += (text.empty() ? "" : " ") + shown;
}

struct Clue {
  std::int64_t number = 0;
  std::string text;
};

std::optional<Clue> ReadClue(const Json& clue, Simplifications& notes) {
  Clue result;
  const Json* number = nullptr;
  const Json* text = nullptr;
  // An array of fewer than two items matches none of the three forms and ends in the fault below.
  if (clue.is_array() && clue.size() >= 2) {
    number = &clue[0];
    text = &clue[1];
  } else if (clue.is_object()) {
    number = &Member(clue, "number");
    text = &Member(clue, "clue");
  } else if (!clue.is_string()) {
    throw Fault{"a clue that is neither text, [number, text] nor an object"};
  }
  // A clue that is a bare string leaves the pointer null and so has no number; it is dropped and
  // counted, and the reading goes on.
  const std::optional<std::int64_t> n = number ? Integer(*number) : std::nullopt;
  if (!n) {
    ++notes.droppedClues;  // no number: no cell to put it on
    return std::nullopt;
  }
  result.number = *n;
  // A text that is missing or not a string leaves the clue empty but does not drop it, so its word
  // still gets an entry.
  if (text && text->is_string())
    result.text = PlainText(text->get_ref<const std::string&>(), notes);
  if (clue.is_object()) AddEnumeration(Member(clue, "enumeration"), result.text, notes);
  return result;
}

bool IsCrossword(const Json& kind) {
  if (!kind.is_array()) return false;
  // One matching kind is enough; items that are not strings are passed over.
  for (const Json& k : kind) {
    if (!k.is_string()) continue;
    const std::string& text = k.get_ref<const std::string&>();
    for (std::string_view crossword : kCrosswordKinds)
      if (text.compare(0, crossword.size(), crossword) == 0) return true;
  }
  return false;
}

// Checks the shape of the whole puzzle first, then fills the grid and notes which cell carries
// which number, then gathers the clues by cell, and adds the entries last.
void ReadRoot(const Json& root, const config::LetterTable& letters, ImportedPuzzle& out,
              Simplifications& notes) {
  if (!root.is_object()) throw Fault{"the JSON text is not an object"};
  if (!IsCrossword(Member(root, "kind"))) throw Fault{"not of the crossword kind"};
  const Json& dimensions = Member(root, "dimensions");
  if (!dimensions.is_object()) throw Fault{"no dimensions"};
  const std::int64_t w = Dimension(dimensions, "width", puzzle::kGridColumns);
  const std::int64_t h = Dimension(dimensions, "height", puzzle::kGridRows);
  // Static, because the references below may be bound to these defaults and must outlive the
  // expression that picks them.
  static const Json kDefaultBlock = kBlock;
  static const Json kDefaultEmpty = 0;
  const Json& block = root.contains("block") ? Member(root, "block") : kDefaultBlock;
  const Json& empty = root.contains("empty") ? Member(root, "empty") : kDefaultEmpty;
  const Json& puzzle = GridRows(root, "puzzle", w, h);
  const Json* solution = root.contains("solution") ? &GridRows(root, "solution", w, h) : nullptr;

  // Reset after the checks above, so their faults leave the caller's puzzle untouched. A fault
  // from here on leaves it partly filled.
  out = ImportedPuzzle{};
  std::map<std::int64_t, std::pair<int, int>> labelled;
  for (int y = 1; y <= h; ++y)
    for (int x = 1; x <= w; ++x) {
      const std::size_t row = static_cast<std::size_t>(y - 1);
      const std::size_t column = static_cast<std::size_t>(x - 1);
      const PuzzleCell cell = ReadPuzzleCell(puzzle[row][column], block, empty, notes, x, y);
      if (cell.block) {
        out.grid.Set(x, y, '#');
        continue;
      }
      // If two cells carry the same number, emplace keeps the first in reading order. The row
      // comes first in the pair, which gives the clue maps below their order.
      if (cell.label) labelled.emplace(*cell.label, std::pair{y, x});
      if (solution) out.grid.Set(x, y, ReadSolutionCell((*solution)[row][column], letters, notes));
    }

  // The clues by the cell (row, column) that carries their number, then
  // in grid order.
  std::map<std::pair<int, int>, std::string> cluesAt[2];
  const Json& clues = Member(root, "clues");
  if (!clues.is_null() && !clues.is_object()) throw Fault{"the clues are not an object"};
  if (clues.is_object())
    for (const auto& [key, list] : clues.items()) {
      // A title may follow the direction after a colon: "Across:Horizontal" gives "Across". A key
      // without a colon is taken whole.
      const std::string direction = key.substr(0, key.find(':'));
      if (direction != "Across" && direction != "Down") {
        ++notes.otherClueLists;
        continue;
      }
      if (!list.is_array()) throw Fault{"the " + direction + " clues are not a list"};
      auto& at = cluesAt[direction == "Across" ? 0 : 1];
      for (const Json& item : list) {
        std::optional<Clue> clue = ReadClue(item, notes);
        if (!clue) continue;
        const auto cell = labelled.find(clue->number);
        // A number that no cell carries refuses the file, whereas a clue without a number was just
        // counted.
        if (cell == labelled.end())
          throw Fault{"clue " + std::to_string(clue->number) + " " + direction +
                      ": no cell has that number"};
        // The first clue for a cell and direction stays; a later one is dropped and counted.
        if (!at.emplace(cell->second, std::move(clue->text)).second) ++notes.droppedClues;
      }
    }
  for (int i = 0; i < 2; ++i) {
    const Direction d = i == 0 ? Direction::kAcross : Direction::kDown;
    // The pair is (row, column), while AddEntry takes the column first, hence the swapped
    // arguments. The grid is complete by now, so the words can be read from it.
    for (auto& [cell, text] : cluesAt[i])
      AddEntry(out, letters, d, cell.second, cell.first, std::move(text), notes);
  }
  for (const auto& [name, field] : {std::pair{"title", &out.info.title},
                                    std::pair{"author", &out.info.author}}) {
    const Json& value = Member(root, name);
    if (value.is_string()) *field = PlainText(value.get_ref<const std::string&>(), notes);
  }
}

}  // namespace

bool WriteIpuz(const puzzle::Puzzle& s, const PuzzleInfo& info, std::string& bytes,
               Simplifications& notes, std::string& fault) {
  const ExportArea area = AreaOf(s);
  if (area.rows == 0) {
    fault = "the grid is empty";
    return false;
  }
  // Numbered over the same rectangle that is written, so the numbers in the grid and in the clue
  // lists agree.
  const puzzle::CellNumbers numbers = puzzle::NumberCells(s, area.rows, area.columns);
  const puzzle::Grid& grid = s.WordGrid();
  // Gives null for a cell without a letter. The solution rows write such cells as blocks before
  // asking, so null can appear in the saved rows alone.
  const auto letterOf = [&s](unsigned char ch) -> Json {
    if (s.IsLetter(ch)) return Utf8(std::string(1, static_cast<char>(ch)));
    return nullptr;
  };
  bytes = "{\n";
  bytes += "\"version\": " + Dump(kVersion) + ",\n";
  bytes += "\"kind\": " + Dump(Json::array({kKind})) + ",\n";
  if (!info.title.empty()) bytes += "\"title\": " + Dump(Html(info.title)) + ",\n";
  if (!info.author.empty()) bytes += "\"author\": " + Dump(Html(info.author)) + ",\n";
  bytes += "\"dimensions\": " +
           Dump(Json{{"width", area.columns}, {"height", area.rows}}) + ",\n";
  // Solving programs take a white cell for one to fill: a cell without a
  // letter is a block.
  for (int y = 1; y <= area.rows; ++y)
    for (int x = 1; x <= area.columns; ++x)
      if (grid.At(x, y) == ' ') ++notes.unfilledCells;
  bytes += "\"block\": \"#\",\n\"empty\": 0,\n";
  bytes += "\"puzzle\": " + GridText(area, [&](int x, int y) -> Json {
             if (!s.IsLetter(grid.At(x, y))) return kBlock;
             return numbers.At(x, y);
           }) + ",\n";
  bytes += "\"solution\": " + GridText(area, [&](int x, int y) -> Json {
             if (!s.IsLetter(grid.At(x, y))) return kBlock;
             return letterOf(grid.At(x, y));
           }) + ",\n";
  // While the puzzle is locked the words come from the solution, so the letters in the working
  // grid are written separately. Blocks are still taken from the solution, which keeps the shape
  // of both grids the same; a cell not yet filled in is null.
  if (s.locked)
    bytes += "\"saved\": " + GridText(area, [&](int x, int y) -> Json {
               if (!s.IsLetter(grid.At(x, y))) return kBlock;
               return letterOf(s.working.At(x, y));
             }) + ",\n";
  bytes += "\"clues\": {\n  \"Across\": " + ClueListText(s, numbers, Direction::kAcross) +
           ",\n  \"Down\": " + ClueListText(s, numbers, Direction::kDown) + "\n}\n}\n";
  fault.clear();
  return true;
}

namespace {

// Puzzles served to web solvers often come wrapped as JSONP, "ipuz({...})":
// the object inside the call is the puzzle.
std::string_view WithoutJsonpWrapper(std::string_view bytes) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = bytes.find_first_not_of(kSpace);
  // Text that starts like JSON is left alone, as is blank text, which the parser then refuses.
  if (first == std::string_view::npos || bytes[first] == '{' || bytes[first] == '[') return bytes;
  std::size_t open = first;
  while (open < bytes.size() && (std::isalnum(static_cast<unsigned char>(bytes[open])) ||
                                 bytes[open] == '_' || bytes[open] == '$' || bytes[open] == '.'))
    ++open;
  // The name of the call ends here; blanks may stand between it and the bracket.
  const std::size_t name_end = open;
  // A search without a result gives npos, which the minimum turns into the size so that the test
  // below can compare it.
  open = std::min(bytes.find_first_not_of(kSpace, open), bytes.size());
  std::size_t last = bytes.find_last_not_of(kSpace);
  // A ";" after the call is stepped over to reach the closing bracket.
  if (bytes[last] == ';' && last > 0) last = bytes.find_last_not_of(kSpace, last - 1);
  // Unless a name, "(" and a final ")" are found in that order, the text goes to the parser whole.
  // In "ipuz({});" the name ends at 4, the brackets are at 4 and 7, and the two characters between
  // them remain.
  if (name_end == first || open >= bytes.size() || bytes[open] != '(' || last == std::string_view::npos ||
      last <= open || bytes[last] != ')')
    return bytes;
  return bytes.substr(open + 1, last - open - 1);
}

}  // namespace

bool ReadIpuz(std::string_view bytes, const config::LetterTable& letters, ImportedPuzzle& out,
              Simplifications& notes, std::string& fault) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Removed before the JSONP check, which looks at the first character of the text.
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    bytes.remove_prefix(kByteOrderMark.size());
  if (!IsUtf8(bytes)) {
    fault = "not UTF-8 text";
    return false;
  }
  bool tooDeep = false;
  const Json::parser_callback_t refuseDeepValues = [&tooDeep](int depth, Json::parse_event_t event,
                                                              Json&) {
    // The outermost value has depth 0, so 512 levels pass and the next one is refused. Once the
    // flag is set the callback refuses whatever follows, so no more values are kept.
    if ((event == Json::parse_event_t::object_start ||
         event == Json::parse_event_t::array_start) &&
        depth >= kDeepestNesting)
      tooDeep = true;
    return !tooDeep;
  };
  // The last argument turns parse exceptions off; a syntax error gives a discarded value instead.
  const Json root = Json::parse(WithoutJsonpWrapper(bytes), refuseDeepValues, false);
  // Tested before the discarded value, since refusing values in the callback can also leave the
  // root discarded or incomplete, and the fault should name the depth.
  if (tooDeep) {
    fault = "nested deeper than " + std::to_string(kDeepestNesting) + " levels";
    return false;
  }
  if (root.is_discarded()) {
    fault = "not JSON text";
    return false;
  }
  // A Fault carries its own text. An exception of the JSON library, for a value of an unexpected
  // type, gets a general one, so neither leaves this function.
  try {
    ReadRoot(root, letters, out, notes);
  } catch (const Fault& f) {
    fault = f.text;
    return false;
  } catch (const Json::exception&) {
    fault = "malformed puzzle fields";
    return false;
  }
  return true;
}

}  // namespace interchange
