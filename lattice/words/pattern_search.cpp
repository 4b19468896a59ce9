/*
 * Matches patterns against the entries of the word files for the search dialogue, the clue lookup
 * and the filling of grid words. Each search derives a range of letter files from the first
 * character of its pattern and hands ScanLetters two callbacks: one judges a line, the other runs
 * at progress marks and looks for an abort key. Either ends the scan by returning false.
 * EntryLineWork carries the current line between the checks, and the store keeps clue results and
 * failed patterns from call to call.
 */
#include "lattice/words/pattern_search.h"

#include <algorithm>
#include <cstring>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/console/wildcard.h"
#include "common/console/wrap_text.h"
#include "lattice/words/key_preparation.h"
#include "lattice/words/scan.h"
#include "lattice/words/search_reports.h"

namespace words {
namespace {

// The right part starts at column 51 and ends at 79 at the latest; 49 characters on the left leave
// at least one blank between the columns.
constexpr int kLeftWidth = 49;
constexpr int kRightWidth = 29;
constexpr int kRightColumn = 51;

// An entry line as the searches see it: abbreviations are expanded at once
// when the key holds a "." (the expansion may change the key), otherwise
// only once the line is wanted, since expanding behind the "=" cannot
// change the key. Lines without "=" are no entries.
class EntryLineWork {
 public:
  // The switch in the environment overrides the caller: with abbreviations off, Line returns the
  // text as it was read.
  EntryLineWork(WordStore& store, const CharForms& forms, bool expand)
      : store_(store), forms_(forms), expand_(expand && !store.env.abbreviationsOff) {}

  // The next line of the reader; false when it is no entry.
  bool Start(std::string_view raw) {
    line_ = raw;
    // The position comes from the store, so Start has to be called for the line the scan is
    // handing out at that moment.
    equals_ = store_.EntryEquals();
    expanded_ = !expand_;
    if (equals_ == std::string_view::npos) return false;
    // Only the part before the "=" is looked at. "Hptst. von Bayern=MUENCHEN" is expanded here,
    // "MUENCHEN=Hptst. von Bayern" not before Line is called.
    if (!expanded_ && std::memchr(raw.data(), '.', equals_) != nullptr) Expand();
    return equals_ != std::string_view::npos;
  }

  // The view points into the raw line or into buffer_, so use it before the next call of Start,
  // Line or Hidden.
  std::string_view Key() const { return line_.substr(0, equals_); }
  // The line, expanded where asked.
  std::string_view Line() {
    Expand();
    return line_;
  }
  // Exclusions are compared with the expanded line, which makes this the costly check; the
  // searches put it last in their conditions. With no exclusions set, nothing is expanded here.
  bool Hidden() { return !store_.env.exclusions.Empty() && store_.env.exclusions.Hides(Line()); }

 private:
  // Runs at most once for a line, because expanded_ is set before anything else. The lists are
  // those of the word set the store has as current, as each set has its own abbreviations.
  void Expand() {
    if (expanded_) return;
    expanded_ = true;
    if (line_.find('.') == std::string_view::npos) return;
    buffer_.assign(line_);
    const AbbreviationLists& lists = store_.Slot(store_.current).abbreviations;
    if (words::ExpandAbbreviations(buffer_, lists, forms_)) {
      store_.abbreviationExpanded = true;
      line_ = buffer_;
      // Expansion changes lengths, so the old position of the "=" no longer fits the text in
      // buffer_.
      equals_ = line_.find('=');
    }
  }

  WordStore& store_;
  const CharForms& forms_;
  const bool expand_;
  std::string_view line_;
  std::size_t equals_ = std::string_view::npos;
  std::string buffer_;
  bool expanded_ = true;
};

// The range of letter files of a pattern: A..Z for "?" (and "*" where
// allowed), else its first character; both ends in their ASCII form.
bool LetterRange(unsigned char first, bool wildcardStar, const CharForms& forms, char& from,
                 char& to) {
  if (first == '?' || (wildcardStar && first == '*')) {
    from = 'A';
    to = 'Z';
    return true;
  }
  const CharForm& f = forms.ascii[first];
  // A first character without a letter form leaves both ends untouched. The callers treat this
  // differently: the dialogue and the clue lookup give up, while FindWordForPattern falls back to
  // A..Z.
  if (f.length == 0 || f.chars[0] < 'A' || f.chars[0] > 'Z') return false;
  from = to = static_cast<char>(f.chars[0]);
  return true;
}

// Shows one found entry in the two columns (control bytes as glyphs) and
// waits for a key; false when it was the abort letter.
bool ShowEntry(WordStore& store, std::string_view line) {
  console::Console& c = store.env.console;
  const std::size_t equals = line.find('=');
  const std::string_view key = line.substr(0, equals);
  const std::string_view right = line.substr(equals + 1);
  // A key made of letters alone means WORD=clue, anything else clue=WORD. Either way the clue goes
  // to the left column and the word to the right one.
  const bool forward = store.env.letters.AllLetters(key);
  const std::vector<std::string> left = console::WrapText(forward ? right : key, kLeftWidth);
  const std::vector<std::string> other = console::WrapText(forward ? key : right, kRightWidth);
  const int normal = c.colors.normal;
  const int highlight = c.colors.highlight;
  // The highlight follows the part behind the "=": it is on the left for a forward entry and on
  // the right for a reverse one.
  const int leftColor = forward ? highlight : normal;
  const int otherColor = forward ? normal : highlight;
  // The longer column sets the number of rows; the shorter one is filled with blanks or left out.
  for (std::size_t i = 0; i < std::max(left.size(), other.size()); ++i) {
    const std::string_view leftPart = i < left.size() ? std::string_view(left[i]) : "";
    console::SetTextColor(c, leftColor);
    c.screen.WriteGlyphs(leftPart);
    console::SetTextColor(c, normal);
    if (leftPart.size() < kRightColumn - 1) {
      console::Write(c, std::string(kRightColumn - 1 - leftPart.size(), ' '));
    }
    console::SetTextColor(c, otherColor);
    if (i < other.size()) c.screen.WriteGlyphs(other[i]);
    console::SetTextColor(c, normal);
    console::EndLine(c);
  }
  const unsigned char k = console::ReadKey(c);
  // Esc ends the listing as the abort letter does. An extended key goes on to the next entry,
  // whatever its code is.
  return c.extended || (k != console::key::kEsc && console::UpperLetter(c, k) != c.abortLetter);
}

// Asks for a pattern and prepares it; false when the user typed none.
struct DialogueSearch {
  std::string text;     // the pattern to match
  // False for a pattern that was typed but cannot be searched. AskPattern still returns true then,
  // ListMatches reads nothing, and the dialogue comes round again instead of closing.
  bool searchable = false;
  char from = 'A';
  char to = 'Z';
};

bool AskPattern(WordStore& store, SearchMode mode, DialogueSearch& search) {
  console::Console& c = store.env.console;
  const bool words = mode == SearchMode::kWord;
  c.screen.ClearScreen();
  console::ShowMessage(c, words ? msg::kWordSearchTitle : msg::kDefinitionSearchTitle);
  console::ShowMessage(c, msg::kSearchHelp);
  console::ShowMessage(c, words ? msg::kWordPrompt : msg::kDefinitionPrompt);
  search.text = console::ReadLine(c, kSearchLineLength);
  if (search.text.empty()) return false;
  const CharForms& forms = store.Forms();
  const config::Settings& settings = store.env.settings;
  search.searchable = true;
  if (!words) {
    // The keys are expanded before they are compared, so the pattern has to be expanded too; the
    // user is shown the changed text.
    if (store.ExpandAbbreviations(search.text)) console::WriteLine(c, search.text);
    console::ShowMessage(c, msg::kWordLengthLabel);
    console::Write(c, std::to_string(settings.minWordLength) + "-" +
                          std::to_string(settings.maxWordLength));
    if (!store.env.exclusions.Empty()) console::ShowMessage(c, msg::kWithExclusions);
    console::EndLine(c);
    search.searchable = LetterRange(static_cast<unsigned char>(search.text[0]), true, forms,
                                    search.from, search.to);
    // An abbreviation that no list knows makes the pattern unsearchable. This check sees the text
    // as typed, before AsciiForm rewrites it.
    const AbbreviationCheck check = store.CheckAbbreviations(search.text);
    if (check.present && !check.known) search.searchable = false;
    search.text = AsciiForm(search.text, forms);
    return true;
  }
  // Converting first lets "?aus" pass as "?AUS", so the check below needs to admit only capitals
  // and "?". A "*" is refused, which ListMatches relies on for its length limit.
  search.text = AsciiForm(search.text, forms);
  const bool valid = std::all_of(search.text.begin(), search.text.end(),
                                 [](char ch) { return (ch >= 'A' && ch <= 'Z') || ch == '?'; });
  if (!valid) {
    console::ShowMessage(c, msg::kInvalidWordPattern);
    search.searchable = false;
    return true;
  }
  search.searchable = LetterRange(static_cast<unsigned char>(search.text[0]), false, forms,
                                  search.from, search.to);
  console::ShowMessage(c, msg::kWordPrompt);
  console::Write(c, search.text);
  console::ShowMessage(c, msg::kLengthLabel);
  console::Write(c, std::to_string(search.text.size()));
  console::EndLine(c);
  ShowSearchSettings(store);
  return true;
}

// Lists every entry whose prepared key matches; false when aborted.
bool ListMatches(WordStore& store, SearchMode mode, const DialogueSearch& search) {
  console::Console& c = store.env.console;
  const CharForms& forms = store.Forms();
  const config::Settings& settings = store.env.settings;
  const bool words = mode == SearchMode::kWord;
  EntryLineWork work(store, forms, true);
  std::string prepared;
  bool listedSinceMark = false;
  bool marksWritten = false;
  // A word pattern holds no "*": longer keys cannot match.
  const std::size_t longest =
      words ? search.text.size() : static_cast<std::size_t>(std::max(settings.maxWordLength, 0));
  // Returns true to go on with the next line, also after a mismatch. Word searches follow the key
  // mode of the settings, definition searches use mode 3 and add the length limits.
  auto visit = [&](std::string_view raw) {
    if (!work.Start(raw)) return true;
    if (words) {
      if (!PrepareKeyUpTo(settings.keyMode, work.Key(), forms, longest, prepared)) return true;
    } else {
      if (!PrepareKeyUpTo(3, work.Key(), forms, longest, prepared)) return true;
      if (static_cast<int>(prepared.size()) < settings.minWordLength) return true;
    }
    if (!console::WildcardMatch(prepared, search.text) || work.Hidden()) return true;
    // Progress dots leave the cursor in the middle of a line, so that line is ended before an
    // entry is shown.
    if (marksWritten) console::EndLine(c);
    marksWritten = false;
    listedSinceMark = true;
    return ShowEntry(store, work.Line());
  };
  // Writes a dot only when no entry was listed since the last mark, so dots show up just in
  // stretches without a hit.
  auto mark = [&]() {
    if (AbortKeyWaiting(c)) return false;
    if (!listedSinceMark) {
      console::Write(c, ".");
      marksWritten = true;
    }
    listedSinceMark = false;
    return true;
  };
  if (!search.searchable) return true;
  return ScanLetters(store, search.from, search.to, true, visit, mark);
}

}  // namespace

bool PatternSearchOnce(WordStore& store, SearchMode mode) {
  console::Console& c = store.env.console;
  // The clue lookup has no dialogue; false also ends the loop in PatternSearch.
  if (mode == SearchMode::kClue) return false;
  DialogueSearch search;
  if (!AskPattern(store, mode, search)) return false;
  console::EndLine(c);
  console::ShowMessage(c, msg::kDefinitionHeading);
  console::Write(c, std::string(40, ' '));
  console::ShowMessage(c, msg::kWordHeading);
  console::EndLine(c);
  const bool completed = ListMatches(store, mode, search);
  if (completed) console::EndLine(c);
  console::Beep(c);
  // After an abort there is no closing message and no wait for a key, so the next key typed
  // already belongs to the next pattern.
  if (completed) {
    console::ShowMessage(c, msg::kSearchEnded);
    console::ReadKey(c);
  }
  return true;
}

void PatternSearch(WordStore& store, SearchMode mode) {
  while (PatternSearchOnce(store, mode)) {
  }
}

// The result is a reference to the array in the store: the next lookup overwrites it, so copy what
// has to last.
const std::array<std::string, 3>& LookUpClues(WordStore& store, std::string_view word) {
  console::Console& c = store.env.console;
  const config::Settings& settings = store.env.settings;
  const config::LetterTable& letters = store.env.letters;
  for (std::string& result : store.clueResults) result.clear();
  const CharForms& forms = store.Forms();
  const std::string text = AllowedForm(word, forms);
  char from = 'A';
  char to = 'Z';
  if (text.empty() || !LetterRange(static_cast<unsigned char>(text[0]), false, forms, from, to)) {
    return store.clueResults;
  }
  EntryLineWork work(store, forms, settings.expandAbbreviations);
  std::string prepared;
  std::size_t found = 0;
  auto visit = [&](std::string_view raw) {
    if (!work.Start(raw)) return true;
    // AppendForm adds to its target, so the key of the previous line has to go first.
    prepared.clear();
    AppendForm(forms.allowed, work.Key(), prepared);
    if (!console::WildcardMatch(prepared, text) || work.Hidden()) return true;
    console::Write(c, "*");
    const std::string_view line = work.Line();
    const std::size_t equals = line.find('=');
    const std::string_view key = line.substr(0, equals);
    const std::string_view right = line.substr(equals + 1);
    const bool forward = letters.AllLetters(key);
    std::string definition(forward ? right : key);
    // A side that only repeats the word says nothing: the other side, in
    // lower case, describes it instead.
    if (AllowedForm(definition, forms) == text) definition = letters.LowerCase(forward ? key : right);
    // The cut to 120 characters comes before the shortening, which therefore works on the kept
    // part alone.
    definition.resize(std::min(definition.size(), kClueCapacity));
    if (settings.shortenAbbreviated) store.ShortenAbbreviatedWords(definition);
    store.clueResults[found++] = std::move(definition);
    // Ending the scan at the third clue also keeps found inside the array of three.
    return found < store.clueResults.size();
  };
  // An abort just ends the scan; the clues found up to then are still returned.
  auto mark = [&]() { return !AbortKeyWaiting(c); };
  ScanLetters(store, from, to, false, visit, mark);
  return store.clueResults;
}

// Both memories have to go together, since FindWordForPattern takes its answer from either of
// them.
void ForgetFailedPatterns(WordStore& store) {
  store.noMatchCache.Clear();
  store.lastFailedPattern.clear();
}

bool InExclusionList(std::span<const std::string> list, std::string_view text) {
  for (const std::string& entry : list) {
    if (entry == text) return true;
    // Compares just the first bytes, unsigned. Looking for "BB" in AB, BC, CD passes BC and stops
    // at CD, because C is greater than B.
    if (!entry.empty() && !text.empty() &&
        static_cast<unsigned char>(entry[0]) > static_cast<unsigned char>(text[0])) {
      return false;
    }
  }
  return false;
}

FindResult FindWordForPattern(WordStore& store, std::span<const std::string> exclusionList,
                              std::string& pattern, bool allowShorter, int minimumLength) {
  const config::Settings& settings = store.env.settings;
  if (pattern.empty()) return FindResult::kNotFound;
  // A single letter is complete as it stands and needs no word file.
  if (pattern.size() == 1 && store.env.letters.IsLetter(static_cast<unsigned char>(pattern[0]))) {
    return FindResult::kFound;
  }
  const int limit = static_cast<int>(pattern.size());
  std::string search = pattern;
  if (allowShorter && search.back() == ' ') {
    // "M   " becomes "M*". For a pattern of blanks alone, npos + 1 wraps to 0, everything is
    // erased and "*" remains. This must run before the remaining blanks turn into "?".
    search.erase(search.find_last_not_of(' ') + 1);
    search += '*';
  }
  std::replace(search.begin(), search.end(), ' ', '?');
  // The cache is asked just for patterns with an open first cell, the ones that scan all letters.
  // Other patterns are recognised only while they are the last one that failed.
  if ((search[0] == '?' && store.noMatchCache.Lookup(search)) || search == store.lastFailedPattern) {
    return FindResult::kNotFound;
  }
  const CharForms& forms = store.Forms();
  char from = 'A';
  char to = 'Z';
  if (!LetterRange(static_cast<unsigned char>(search[0]), false, forms, from, to)) {
    from = 'A';
    to = 'Z';
  }
  int minimum = 2;
  int maximum = limit;
  // The word lengths of the settings count only when the caller gives a minimum. A minimum of 5
  // for a pattern of 4 cells leaves no possible length, and the scan is skipped.
  if (minimumLength > 0) {
    if (settings.minWordLength > 2) minimum = settings.minWordLength;
    if (settings.maxWordLength < maximum) maximum = settings.maxWordLength;
    if (minimumLength > minimum) minimum = minimumLength;
  }
  std::string found;
  bool aborted = false;
  if (minimum <= maximum) {
    console::Console& c = store.env.console;
    EntryLineWork work(store, forms, true);
    std::string prepared;
    auto visit = [&](std::string_view raw) {
      // The upper limit is needed because of the "*": "M*" made from four cells would otherwise
      // accept MUENCHEN with its 8 letters.
      if (!work.Start(raw) ||
          !PrepareKeyUpTo(settings.keyMode, work.Key(), forms, static_cast<std::size_t>(maximum),
                          prepared)) {
        return true;
      }
      const int length = static_cast<int>(prepared.size());
      if (length < minimum || !console::WildcardMatch(prepared, search) ||
          InExclusionList(exclusionList, prepared) || work.Hidden()) {
        return true;
      }
      found = prepared.substr(0, kFoundCapacity);
      return false;
    };
    auto mark = [&]() {
      // A word found stops the scan as well, so the flag is what tells the two endings apart.
      aborted = AbortKeyWaiting(c);
      return !aborted;
    };
    store.patternSearchRunning = true;
    ScanLetters(store, from, to, true, visit, mark);
    store.patternSearchRunning = false;
  }
  if (!found.empty()) {
    pattern = found;
    return FindResult::kFound;
  }
  // An aborted scan has not seen all the files, so its pattern must not be remembered as failed.
  if (aborted) return FindResult::kAborted;
  if (search[0] == '?') {
    store.noMatchCache.Add(search);
    // A "*" can also stand for nothing: if "?AU*" fits no word, "?AU" fits none either, and both
    // are stored.
    if (search.back() == '*') store.noMatchCache.Add(search.substr(0, search.size() - 1));
  }
  store.lastFailedPattern = search.substr(0, kFoundCapacity);
  return FindResult::kNotFound;
}

}  // namespace words
