// Checks the shipped message sources against INDEX.md (the numbers each
// program uses, how it shows them and how much room they have) and against
// the literal message numbers in the code of the programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "tools/hlpc/hlp_file.h"
#include "tools/hlpc/message_source.h"

namespace {

namespace fs = std::filesystem;

// The code must equal a column heading of the key letter table in INDEX.md; the source is a file
// name in the messages directory.
struct Language {
  std::string code;
  std::string source;
};

// What the tests need to know of one program. The range limits the message numbers the parser
// accepts, loadBuffer is the size the compiled file must stay below, and keyMessage is the message
// whose single line holds keyCount key letters.
struct Program {
  std::string name;
  hlpc::NumberRange range;
  std::size_t loadBuffer;
  int keyMessage;
  std::size_t keyCount;
  std::vector<Language> languages;
  std::string codeDirectory;
};

// A program or language added here is taken up by the tests, which loop over this list; it then
// also needs its sections in INDEX.md.
const std::vector<Program>& Programs() {
  static const std::vector<Program> programs = {
      {"lattice", {32, 253}, 14000, 175, 16,
       {{"de", "lattice.de.txt"}, {"en", "lattice.en.txt"}}, "lattice"},
      {"lexedit", {28, 143}, 8000, 140, 15,
       {{"fr", "lexedit.fr.txt"}, {"en", "lexedit.en.txt"}}, "lexedit"},
  };
  return programs;
}

// The environment variable wins over the default compiled in, so the tests can be pointed at
// another source tree.
fs::path SourceDir() {
  if (const char* dir = std::getenv("SUITE_SOURCE_DIR")) return dir;
  return SUITE_SOURCE_DIR_DEFAULT;
}

fs::path MessagesDir() { return SourceDir() / "data" / "messages"; }

// Binary mode keeps the code page 437 bytes and line ends as they are. A file that cannot be
// opened gives an empty text, not an error.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Strips blanks and tabs only; a text of nothing else becomes empty.
std::string Trim(std::string text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The cells of a markdown table row "| a | b |" (getline yields nothing
// behind the last bar).
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  // Drops the leading bar, which would otherwise give an empty first cell. The line must not be
  // empty; ReadIndex only passes lines that start with a bar.
  std::stringstream row(line.substr(1));
  std::string cell;
  while (std::getline(row, cell, '|')) cells.push_back(Trim(cell));
  return cells;
}

// One row of a program's table. The forms say how the code uses the message, room is the widest
// line allowed in columns, param the columns counted for each parameter, and lines the longest
// page.
struct IndexEntry {
  int number = 0;
  std::set<std::string> forms;
  std::size_t room = 0;
  std::size_t param = 0;
  std::size_t lines = 0;  // 0: no limit
};

struct ProgramIndex {
  std::map<int, IndexEntry> entries;
  std::map<std::string, std::string> keyLetters;  // language -> letters
};

// Reads the "## program" table and the "### program" key letter table.
ProgramIndex ReadIndex(const std::string& program) {
  ProgramIndex index;
  std::istringstream text(ReadText(MessagesDir() / "INDEX.md"));
  std::string line;
  // The heading last seen decides how the table rows below it are read.
  enum { kOther, kMessages, kKeys } section = kOther;
  std::vector<std::string> keyHeader;
  while (std::getline(text, line)) {
    // A third-level heading does not match, as its third character is # and not a blank.
    if (line.starts_with("## ")) {
      section = Trim(line.substr(3)) == program ? kMessages : kOther;
      continue;
    }
    if (line.starts_with("### ")) {
      // The blank behind the name keeps a program from matching a longer name that starts the same
      // way. A heading for another program ends the section.
      section = line.substr(4).starts_with(program + " ") ? kKeys : kOther;
      keyHeader.clear();
      continue;
    }
    if (section == kOther || !line.starts_with("|")) continue;
    const std::vector<std::string> cells = Cells(line);
    if (section == kKeys) {
      // The first row is kept as the header, because its cells name the language of each column.
      if (keyHeader.empty()) {
        keyHeader = cells;
        continue;
      }
      // Skips the dashed row under the header. Reading character 0 of an empty cell is allowed and
      // gives NUL, which is no digit.
      if (cells.empty() || !std::isdigit(static_cast<unsigned char>(cells[0][0]))) continue;
      // Languages start at the third column. Each row appends its letter, so the string ends up in
      // row order, the order KeyLettersMatchTheIndex compares with.
      for (std::size_t i = 2; i < cells.size() && i < keyHeader.size(); ++i)
        index.keyLetters[keyHeader[i]] += cells[i];
      continue;
    }
    // Only rows that begin with a number are messages; this passes over the header and the dashed
    // row.
    if (cells.size() < 7 || cells[0].empty() ||
        !std::isdigit(static_cast<unsigned char>(cells[0][0])))
      continue;
    IndexEntry entry;
    entry.number = std::stoi(cells[0]);
    std::stringstream forms(cells[3]);
    std::string form;
    while (std::getline(forms, form, ',')) entry.forms.insert(Trim(form));
    // Room and param must hold a number, since stoul throws on an empty cell. Only the lines cell
    // may be blank, for no limit.
    entry.room = std::stoul(cells[4]);
    entry.param = std::stoul(cells[5]);
    entry.lines = cells[6].empty() ? 0 : std::stoul(cells[6]);
    // emplace keeps the first row of a number, so a second one is reported and not merged.
    EXPECT_TRUE(index.entries.emplace(entry.number, entry).second)
        << program << ": message " << entry.number << " indexed twice";
  }
  return index;
}

// Parse errors become test failures here, but the file is still returned, so the calling test goes
// on with what could be read.
hlpc::MessageFile ReadSource(const Program& program, const Language& language) {
  std::vector<hlpc::Diagnostic> errors;
  hlpc::MessageFile file =
      hlpc::ParseSource(ReadText(MessagesDir() / language.source), program.range, errors);
  for (const auto& error : errors)
    ADD_FAILURE() << language.source << ":" << error.line << ": " << error.text;
  return file;
}

// Bytes that steer the display and take up no column.
bool IsControl(unsigned char byte) {
  return byte == hlpc::kInitialOn || byte == hlpc::kInitialOff || byte == hlpc::kPageWait ||
         byte == hlpc::kFieldMode || byte == hlpc::kBlink || byte == hlpc::kNoLineEnd;
}

// Columns a line takes on the screen; quotation marks only show when the
// text is fetched, since the renderer turns them into colour changes.
std::size_t VisibleWidth(const std::string& line, bool quotesShown, std::size_t param) {
  // With param 5, a quoted two-letter word followed by a parameter counts 4 + 5 = 9 columns when
  // quotes show and 2 + 5 = 7 when they do not.
  std::size_t width = 0;
  for (char ch : line) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte == hlpc::kParameter) {
      width += param;
    } else if (!IsControl(byte) && (quotesShown || byte != '"')) {
      ++width;
    }
  }
  return width;
}

// True for a message that is neither shown nor a field, whatever other forms it has; such a
// message may have one line only.
bool OnlyFirstLineCounts(const IndexEntry& entry) {
  return !entry.forms.contains("show") && !entry.forms.contains("field");
}

// Calls check for each indexed message in each language. A number the source lacks is skipped
// here, as EveryLanguageHoldsExactlyTheIndexedNumbers reports it.
template <typename Check>
void ForEachMessage(Check check) {
  for (const Program& program : Programs()) {
    const ProgramIndex index = ReadIndex(program.name);
    for (const Language& language : program.languages) {
      const hlpc::MessageFile file = ReadSource(program, language);
      for (const auto& [number, entry] : index.entries) {
        const hlpc::Message* message = hlpc::FindMessage(file, number);
        if (message != nullptr) check(program, language, entry, *message);
      }
    }
  }
}

TEST(Messages, IndexListsEveryProgram) {
  for (const Program& program : Programs()) {
    const ProgramIndex index = ReadIndex(program.name);
    // An index that could not be read would leave the loops over it empty and the other checks
    // with little to do; the minimum makes that visible.
    EXPECT_GT(index.entries.size(), 100u) << program.name;
    for (const auto& [number, entry] : index.entries) {
      EXPECT_GE(number, program.range.first) << program.name;
      EXPECT_LE(number, program.range.last) << program.name;
      EXPECT_FALSE(entry.forms.empty()) << program.name << " " << number;
    }
    // at throws when the key table has no column for the language.
    for (const Language& language : program.languages)
      EXPECT_EQ(index.keyLetters.at(language.code).size(), program.keyCount)
          << program.name << " " << language.code;
  }
}

TEST(Messages, EveryLanguageHoldsExactlyTheIndexedNumbers) {
  for (const Program& program : Programs()) {
    const ProgramIndex index = ReadIndex(program.name);
    for (const Language& language : program.languages) {
      const hlpc::MessageFile file = ReadSource(program, language);
      // Collected so that both directions are checked: first numbers in the source but not in the
      // index, then the reverse.
      std::set<int> present;
      for (const hlpc::Message& message : file.messages) {
        present.insert(message.number);
        EXPECT_TRUE(index.entries.contains(message.number))
            << language.source << ": message " << message.number << " is not in INDEX.md";
        EXPECT_FALSE(message.lines.empty())
            << language.source << ": message " << message.number << " is empty";
      }
      for (const auto& [number, entry] : index.entries)
        EXPECT_TRUE(present.contains(number))
            << language.source << ": message " << number << " is missing";
    }
  }
}

// The literal numbers the code shows or fetches, by the file they stand in.
std::map<fs::path, std::set<int>> LiteralMessageNumbers(const fs::path& directory) {
  std::map<fs::path, std::set<int>> found;
  // A program directory that does not exist counts as using no numbers.
  if (!fs::exists(directory)) return found;
  // Matches names such as ShowMessage or FetchSomeMessage, and ReportWord, up to the opening
  // parenthesis.
  static const std::regex call(R"(\b((Show|Fetch)\w*Message|ReportWord)\s*\()");
  // The whole argument must be a number with an optional sign; an expression like 40 + n is not
  // checked.
  static const std::regex literal(R"(^[-+]?\s*\d+$)");
  for (const auto& item : fs::recursive_directory_iterator(directory)) {
    const fs::path& path = item.path();
    const std::string name = path.filename().string();
    // Test code is left out, so it may use numbers that no message file holds.
    if (!item.is_regular_file() || name.find("_test.") != std::string::npos ||
        path.string().find("/testing/") != std::string::npos ||
        (path.extension() != ".cpp" && path.extension() != ".h"))
      continue;
    const std::string text = ReadText(path);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call);
         it != std::sregex_iterator(); ++it) {
      // The arguments up to the matching parenthesis, split at the commas
      // of the outer level.
      std::size_t pos = static_cast<std::size_t>(it->position() + it->length());
      // The match ended with the opening parenthesis, so the scan starts one level deep.
      int depth = 1;
      std::string argument;
      std::vector<std::string> arguments;
      // ShowMessage(f(1, 2), -40) splits into f(1, 2) and -40: the inner comma is met at depth 2
      // and stays in the text. A message call nested in the arguments gets a match of its own,
      // because the search goes on right behind the parenthesis.
      for (; pos < text.size() && depth > 0; ++pos) {
        const char ch = text[pos];
        if (ch == '(') ++depth;
        // Leaves before the closing parenthesis is stored; an inner one only lowers the depth and
        // is kept.
        if (ch == ')' && --depth == 0) break;
        if (ch == ',' && depth == 1) {
          arguments.push_back(Trim(argument));
          argument.clear();
        } else {
          argument.push_back(ch);
        }
      }
      // The last argument has no comma behind it. An empty list adds an empty text, which the
      // pattern rejects.
      arguments.push_back(Trim(argument));
      // A bare number in any position counts as a message number. The sign is dropped, so -40 is
      // looked up as 40, and blanks are removed first because stoi rejects a sign followed by a
      // blank.
      for (const std::string& arg : arguments)
        if (std::regex_match(arg, literal))
          found[path].insert(std::abs(std::stoi(std::regex_replace(arg, std::regex(R"(\s)"), ""))));
    }
  }
  return found;
}

TEST(Messages, NumbersInTheCodeAreIndexed) {
  // The numbers of all programs together: code under common has no single program, so its numbers
  // need to be in at least one index.
  std::set<int> anyProgram;
  for (const Program& program : Programs()) {
    const ProgramIndex index = ReadIndex(program.name);
    for (const auto& [number, entry] : index.entries) anyProgram.insert(number);
    for (const auto& [path, numbers] :
         LiteralMessageNumbers(SourceDir() / program.codeDirectory))
      for (int number : numbers)
        EXPECT_TRUE(index.entries.contains(number))
            << path << " uses message " << number << ", which the " << program.name
            << " message files lack (add it to INDEX.md and every language)";
  }
  for (const auto& [path, numbers] : LiteralMessageNumbers(SourceDir() / "common"))
    for (int number : numbers)
      EXPECT_TRUE(anyProgram.contains(number))
          << path << " uses message " << number << ", which no message file holds";
}

TEST(Messages, CompiledFilesFitTheLoadBuffer) {
  for (const Program& program : Programs()) {
    for (const Language& language : program.languages) {
      const std::string bytes = hlpc::EncodeHlp(ReadSource(program, language));
      EXPECT_GT(bytes.size(), 0u);
      // Strictly smaller: for lattice 13999 bytes pass and 14000 fail.
      EXPECT_LT(bytes.size(), program.loadBuffer)
          << language.source << " compiles to " << bytes.size() << " bytes";
    }
  }
}

TEST(Messages, KeyLettersMatchTheIndex) {
  for (const Program& program : Programs()) {
    const ProgramIndex index = ReadIndex(program.name);
    for (const Language& language : program.languages) {
      const hlpc::MessageFile file = ReadSource(program, language);
      const hlpc::Message* keys = hlpc::FindMessage(file, program.keyMessage);
      // These checks guard the access to the first line below. A failure ends the whole test, so
      // later languages are then not looked at.
      ASSERT_NE(keys, nullptr) << language.source;
      ASSERT_EQ(keys->lines.size(), 1u) << language.source;
      EXPECT_EQ(keys->lines[0].size(), program.keyCount) << language.source;
      EXPECT_EQ(keys->lines[0], index.keyLetters.at(language.code)) << language.source;
    }
  }
}

TEST(Messages, LinesFitTheirRoom) {
  ForEachMessage([](const Program&, const Language& language, const IndexEntry& entry,
                    const hlpc::Message& message) {
    // Quotation marks count for fetched messages and for boxes; elsewhere they take no column.
    const bool quotesShown = OnlyFirstLineCounts(entry) || entry.forms.contains("box");
    if (OnlyFirstLineCounts(entry)) {
      EXPECT_EQ(message.lines.size(), 1u)
          << language.source << ": message " << entry.number
          << " is fetched, so only its first line would count";
    }
    for (const std::string& line : message.lines)
      EXPECT_LE(VisibleWidth(line, quotesShown, entry.param), entry.room)
          << language.source << ": message " << entry.number << " line \""
          << platform::Cp437ToUtf8(line) << "\" is wider than " << entry.room;
  });
}

TEST(Messages, PagesFitTheScreen) {
  ForEachMessage([](const Program&, const Language& language, const IndexEntry& entry,
                    const hlpc::Message& message) {
    // No limit is given for this message.
    if (entry.lines == 0) return;
    std::size_t pageLines = 0;
    for (const std::string& line : message.lines) {
      // The line with the wait is the first of the new page. With a limit of 3 and the wait in the
      // fourth line, the count runs 1, 2, 3, 1.
      if (line.find(static_cast<char>(hlpc::kPageWait)) != std::string::npos) pageLines = 0;
      ++pageLines;
      EXPECT_LE(pageLines, entry.lines)
          << language.source << ": a page of message " << entry.number << " is too long";
    }
  });
}

TEST(Messages, KeyHelpPagesUseTheirField) {
  ForEachMessage([](const Program&, const Language& language, const IndexEntry& entry,
                    const hlpc::Message& message) {
    if (!entry.forms.contains("field")) return;
    // Needed before the first line is read. It returns from this lambda only, so the remaining
    // messages are still checked.
    ASSERT_FALSE(message.lines.empty());
    EXPECT_EQ(static_cast<unsigned char>(message.lines[0].front()), hlpc::kFieldMode)
        << language.source << ": message " << entry.number << " must start field mode";
    EXPECT_LE(message.lines.size(), 11u)
        << language.source << ": message " << entry.number << " runs below row 19";
    // Parameters are counted as 0 columns here, and the fixed width of 18 applies in place of the
    // room in the index.
    for (const std::string& line : message.lines)
      EXPECT_LE(VisibleWidth(line, false, 0), 18u)
          << language.source << ": message " << entry.number << " line \""
          << platform::Cp437ToUtf8(line) << "\" is wider than its field";
  });
}

// A shown prompt leaves the cursor right behind its last character, so the
// input needs a blank there; a fetched one gets the blank from the fetch.
TEST(Messages, ShownPromptsLeaveABlank) {
  ForEachMessage([](const Program&, const Language& language, const IndexEntry& entry,
                    const hlpc::Message& message) {
    if (!entry.forms.contains("show")) return;
    for (const std::string& line : message.lines) {
      // Only a line ending in the no-line-end byte keeps the cursor behind its text. The length
      // check makes the access to the byte before it valid.
      if (line.size() < 2 || static_cast<unsigned char>(line.back()) != hlpc::kNoLineEnd)
        continue;
      const char before = line[line.size() - 2];
      EXPECT_TRUE(before != ':' && before != '?')
          << language.source << ": message " << entry.number
          << " is shown: end it with \": {noend}\" or \"? {noend}\"";
    }
  });
}

TEST(Messages, SourcesSurviveTheRoundTrip) {
  for (const Program& program : Programs()) {
    for (const Language& language : program.languages) {
      // Encodes, decodes, formats as source, parses and encodes again. The compiled bytes are
      // compared, not the source texts, so layout that does not reach the compiled file makes no
      // difference.
      const std::string bytes = hlpc::EncodeHlp(ReadSource(program, language));
      std::vector<hlpc::Diagnostic> warnings;
      const hlpc::MessageFile decoded = hlpc::DecodeHlp(bytes, warnings);
      EXPECT_TRUE(warnings.empty()) << language.source;
      std::vector<hlpc::Diagnostic> errors;
      // Parsed with the program's own range, so a number that changed to one outside it would show
      // up as an error.
      const hlpc::MessageFile reparsed =
          hlpc::ParseSource(hlpc::FormatSource(decoded), program.range, errors);
      EXPECT_TRUE(errors.empty()) << language.source;
      EXPECT_EQ(hlpc::EncodeHlp(reparsed), bytes) << language.source;
    }
  }
}

}  // namespace
