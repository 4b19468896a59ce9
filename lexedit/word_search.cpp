/*
 * Asks for a pattern, reads the letter files its first character can lead to and lists the
 * matching entries, clue left and word right, until an empty pattern is typed. RunSearches serves
 * both searches: PrepareMask or PreparePattern turns the input into a Search, and ScanLetterFiles
 * compares each entry's prepared key with it and hands matches to Listing. Pattern and keys must
 * be folded in ways that fit each other, or entries are missed.
 */
#include "lexedit/word_search.h"

#include <algorithm>
#include <vector>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/console/text.h"
#include "common/console/wildcard.h"
#include "common/console/wrap_text.h"
#include "common/wordfile/entry_reader.h"
#include "common/wordfile/folds.h"
#include "lexedit/abbreviations.h"
#include "lexedit/entry_validation.h"
#include "lexedit/letter_scan.h"
#include "lexedit/word_files.h"

namespace lexedit {
namespace {

constexpr int kScanEnded = 29;
constexpr int kClueHeading = 30;
constexpr int kWordHeading = 31;
constexpr int kDefinitionPrompt = 38;
constexpr int kMaskPrompt = 39;
constexpr int kLengthLabel = 40;
constexpr int kModeLabel = 42;
constexpr int kDefinitionTitle = 70;
constexpr int kWordTitle = 71;
constexpr int kSearchHelp = 72;
constexpr int kMaskInvalid = 92;

constexpr int kPatternCapacity = 55;
constexpr int kClueWidth = 49;
constexpr int kWordWidth = 29;
// The clue takes columns 1 to 49, column 50 stays blank, and the word runs from 51 to 79.
constexpr int kWordColumn = 51;

enum class Kind { kWords, kDefinitions };

struct Search {
  std::string pattern;  // as matched against the prepared keys
  LetterRange range;
};

// The letter file range of a pattern's first character, both ends through
// the sort fold; empty when that is no letter.
LetterRange RangeOf(unsigned char first, bool starMeansAll) {
  // A wildcard in first place fits any letter, so every letter file has to be read. For a mask the
  // star is not asked about, since PrepareMask has refused it already.
  if (first == '?' || (starMeansAll && first == '*')) return LetterRange::All();
  const unsigned char letter = wordfile::SortFold(first);
  if (letter < 'A' || letter > 'Z') return LetterRange::None();
  return {static_cast<char>(letter), static_cast<char>(letter), true};
}

Search PrepareMask(LexeditState& state, std::string_view typed) {
  console::Console& c = state.console;
  Search search;
  search.pattern = wordfile::ExpandingFoldText(typed);
  // The folded text is tested, not the typed one, and the length shown below is also that of the
  // folded mask, which can differ from what was typed.
  const bool valid = std::all_of(search.pattern.begin(), search.pattern.end(),
                                 [](char ch) { return ch == '?' || (ch >= 'A' && ch <= 'Z'); });
  if (!valid) {
    console::ShowMessage(c, kMaskInvalid);
    // An empty range makes the scan open no file, so a refused mask still ends with the ordinary
    // closing message and key wait.
    search.range = LetterRange::None();
    return search;
  }
  console::ShowMessage(c, kMaskPrompt);
  console::Write(c, search.pattern);
  console::ShowMessage(c, kLengthLabel);
  console::Write(c, std::to_string(search.pattern.size()));
  console::ShowMessage(c, kModeLabel);
  console::Write(c, std::string(1, state.keyMode));
  search.range = RangeOf(static_cast<unsigned char>(search.pattern[0]), false);
  return search;
}

Search PreparePattern(LexeditState& state, std::string typed) {
  Search search;
  OfferAbbreviations(state, typed, /*ask=*/true, /*show=*/false);
  const AbbreviationCheck check = CheckAbbreviations(state, typed);
  search.range = check.Acceptable() ? RangeOf(static_cast<unsigned char>(typed[0]), true)
                                    : LetterRange::None();
  // Folding comes last, so that abbreviations are offered and checked in the text as typed. The
  // range above is taken from the text after any abbreviation was put in.
  search.pattern = wordfile::ExpandingFoldText(typed);
  return search;
}

// The listing of the entries found, with the marks written between them.
class Listing {
 public:
  explicit Listing(console::Console& c) : c_(c) {}

  void Mark() {
    console::Write(c_, ".");
    marked_ = true;
  }
  // Ends a line of marks before other output.
  void EndMarks() {
    if (marked_) console::EndLine(c_);
    marked_ = false;
  }

  // The clue left, the word right, each cut into up to three lines; the
  // text right of "=" in the highlight colour. False when the key pressed
  // afterwards was the abort letter.
  bool ShowEntry(std::string_view line) {
    // Relies on an "=" in the line, which ScanLetterFiles has made sure of. When IsWord accepts
    // the key, the key goes right and the definition left; otherwise the two change sides.
    EndMarks();
    const std::size_t equals = line.find('=');
    const std::string_view key = line.substr(0, equals);
    const std::string_view right = line.substr(equals + 1);
    const bool reverse = !IsWord(key);
    const std::vector<std::string> clue = console::WrapText(reverse ? key : right, kClueWidth);
    const std::vector<std::string> word = console::WrapText(reverse ? right : key, kWordWidth);
    const int keyColor = c_.colors.normal;
    const int rightColor = c_.colors.highlight;
    for (std::size_t i = 0; i < std::max(clue.size(), word.size()); ++i) {
      const std::string_view left = i < clue.size() ? std::string_view(clue[i]) : "";
      console::SetTextColor(c_, reverse ? keyColor : rightColor);
      c_.screen.WriteGlyphs(left);
      console::SetTextColor(c_, c_.colors.normal);
      // Fills up to column 50: a clue line of 12 characters gets 38 blanks, and a missing one gets
      // 50. The minimum keeps the unsigned difference from wrapping round to a huge count.
      console::Write(c_, std::string(kWordColumn - 1 - std::min<std::size_t>(left.size(), kWordColumn - 1), ' '));
      console::SetTextColor(c_, reverse ? rightColor : keyColor);
      if (i < word.size()) c_.screen.WriteGlyphs(word[i]);
      console::SetTextColor(c_, c_.colors.normal);
      console::EndLine(c_);
    }
    return !console::IsAbortKey(c_, console::ReadKey(c_));
  }

 private:
  console::Console& c_;
  bool marked_ = false;
};

// Reads the letter files of the range and shows the entries whose prepared
// key fits the pattern. False when the abort letter ended the search.
bool ScanLetterFiles(LexeditState& state, Kind kind, const Search& search) {
  console::Console& c = state.console;
  Listing listing(c);
  for (char letter = search.range.first; letter <= search.range.last; ++letter) {
    std::unique_ptr<wordfile::EntryReader> reader =
        OpenWordFile(state, LetterFileName(state, letter), report::kNameAndMessage);
    if (!reader) continue;
    wordfile::EntryLine line;
    long count = 0;
    bool aborted = false;
    while (!aborted && reader->Read(line)) {
      // The count takes in faulty and empty lines too, so the number given to ReportFaultyLine is
      // the line's place in the file. Marks come at the end of a block here.
      if (++count % kLinesPerMark == 0) {
        listing.Mark();
        if (console::AbortKeyWaiting(c)) aborted = true;
      }
      if (aborted) break;
      if (line.Empty() || line.equals == 0) {
        listing.EndMarks();
        ReportFaultyLine(state, count, line.Empty());
        continue;
      }
      // Words are prepared as state.keyMode demands, definitions in one fixed way. A match pauses
      // in ShowEntry, whose abort key ends the loop so that the reader is closed before the
      // return.
      const std::string key = kind == Kind::kWords
                                  ? PrepareWordKey(state.keyMode, line.Key())
                                  : wordfile::ExpandingFoldText(line.Key());
      if (console::WildcardMatch(key, search.pattern) && !listing.ShowEntry(line.text))
        aborted = true;
    }
    reader->Close();
    if (aborted) return false;
  }
  listing.EndMarks();
  return true;
}

void RunSearches(LexeditState& state, Kind kind) {
  console::Console& c = state.console;
  const bool words = kind == Kind::kWords;
  for (;;) {
    c.screen.ClearScreen();
    console::ShowMessage(c, words ? kWordTitle : kDefinitionTitle);
    console::ShowMessage(c, kSearchHelp);
    console::ShowMessage(c, words ? kMaskPrompt : kDefinitionPrompt);
    const std::string typed = console::ReadLine(c, kPatternCapacity);
    // An empty line is the only way out of the loop; an aborted scan comes back to this prompt.
    if (typed.empty()) return;
    const Search search = words ? PrepareMask(state, typed) : PreparePattern(state, typed);
    console::EndLine(c);
    console::ShowMessage(c, kClueHeading);
    console::Write(c, std::string(40, ' '));
    console::ShowMessage(c, kWordHeading);
    console::EndLine(c);
    const bool completed = ScanLetterFiles(state, kind, search);
    console::Beep(c);
    // A finished scan waits for a key because the next round clears the screen; after an abort a
    // key has been pressed already.
    if (completed) {
      console::ShowMessage(c, kScanEnded);
      console::ReadKey(c);
    }
  }
}

}  // namespace

// Modes 1 to 3 keep the whole key, as it is, in ASCII capitals or folded; any other mode folds it
// and keeps the first part alone.
std::string PrepareWordKey(char mode, std::string_view key) {
  switch (mode) {
    case '1': return std::string(key);
    case '2': return console::UpperAscii(key);
    case '3': return wordfile::ExpandingFoldText(key);
    default: break;
  }
  std::string folded = wordfile::ExpandingFoldText(key);
  // The search starts at the second character, so a separator in front does not cut the key to
  // nothing: TOM-CAT becomes TOM, but -A B becomes -A. An empty or one-character key finds no cut
  // and stays whole.
  const std::size_t cut = folded.find_first_of(" ',-/:", 1);
  if (cut != std::string::npos) folded.resize(cut);
  return folded;
}

void SearchWords(LexeditState& state) { RunSearches(state, Kind::kWords); }

void SearchDefinitions(LexeditState& state) { RunSearches(state, Kind::kDefinitions); }

}  // namespace lexedit
