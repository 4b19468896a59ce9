#pragma once
// The word store: up to nine word sets (26 letter files and an abbreviation
// file each, on disk), their abbreviation lists in memory, and the one
// sequential reader through which every search reads the entry lines of the
// letter files, one letter file after the other across all word sets.
#include <array>
#include <string>
#include <string_view>

#include "lattice/words/abbreviations.h"
#include "lattice/words/char_forms.h"
#include "lattice/words/env.h"
#include "lattice/words/line_input.h"
#include "lattice/words/no_match_cache.h"
#include "lattice/words/word_set_spec.h"

namespace words {

inline constexpr int kMaxWordSets = 9;
// What OpenLetterFile takes for the abbreviation file, and what the
// progress display shows for it.
inline constexpr char kAbbreviationFile = '@';
inline constexpr char kNoFileOpen = '0';

// Messages of the word store.
namespace msg {
constexpr int kNotFound = 44;          // " not found" after a file name
constexpr int kCloseError = 99;
constexpr int kAbbreviationNotAZ = 107;
constexpr int kUnknownAbbreviation = 112;
constexpr int kExpansionTooLong = 168;
constexpr int kAbbreviationTooLong = 169;
constexpr int kBadAbbreviationLine = 170;
}  // namespace msg

struct WordSetSlot {
  WordSetName name;
  AbbreviationLists abbreviations;
};

class WordStore {
 public:
  explicit WordStore(Env e) : env(e) {}

  Env env;

  // Slots 1..count are in use; slots[n - 1] is slot n.
  std::array<WordSetSlot, kMaxWordSets> slots;
  int count = 0;
  int current = 1;  // the word set the reader reads and expansion uses
  // -1: no progress display; 0: where the cursor stands; otherwise the low
  // byte is a screen column and the high byte a row.
  int progressPosition = -1;
  // The reader stays in the current word set at the end of a letter file.
  bool singleFileScan = false;
  // While a pattern search runs, reports of the reader go to row 24.
  bool patternSearchRunning = false;
  // Set by ExpandAbbreviations when it replaced something.
  bool abbreviationExpanded = false;

  // Search state kept between searches.
  std::string lastFailedPattern;
  NoMatchCache noMatchCache;
  std::array<std::string, 3> clueResults;

  WordSetSlot& Slot(int n) { return slots[n - 1]; }
  const WordSetSlot& Slot(int n) const { return slots[n - 1]; }

  WordSetName Split(std::string_view spec);
  // Stores a split specification in slot n without loading anything.
  void SetWordSetSlot(int n, std::string_view spec);
  // "n: <directory><base name>?.DAT", the way lists show a word set.
  std::string Describe(int n) const;

  // The reader.
  void OpenLetterFile(char letter, bool report);
  // The next entry line with a compact line's key restored; an empty view
  // at the end of the data (or at an empty line). Valid until the next call.
  std::string_view ReadEntryLine();
  // Position of the first "=" in the line ReadEntryLine returned last, or
  // npos (a line of the abbreviation file, or without "=").
  std::size_t EntryEquals() const { return equals_; }
  void CloseWordFile();
  char OpenLetter() const { return openLetter_; }
  const std::string& OpenFileName() const { return openFileName_; }
  const std::string& RememberedKey() const { return rememberedKey_; }

  // Abbreviations of the current word set.
  void LoadAbbreviations();
  void ReleaseAbbreviations(int n);
  bool ExpandAbbreviations(std::string& text);
  void ShortenAbbreviatedWords(std::string& text);
  // Beeps and shows message 112 for each unknown abbreviation of a text.
  AbbreviationCheck CheckAbbreviations(std::string_view text);

  // After every change of the list of word sets.
  void WordSetsChanged();
  // The per-character forms of the current letter table.
  const CharForms& Forms();

  // Writes a text of the reader: at column 1, row 24 while a pattern search
  // runs, else where the cursor stands.
  void ReportLine(std::string_view text, int message);

 private:
  std::string FileName(char letter) const;
  void ShowProgress(char letter);
  // Opens the file of `letter` in the current word set; false when missing.
  bool OpenOne(char letter, bool report, bool* empty);
  void CloseFile(bool keepCurrent);

  LineInput input_;
  char openLetter_ = kNoFileOpen;
  bool report_ = true;  // whether the letter scan reports missing files
  std::string openFileName_;
  std::string rememberedKey_;
  std::string line_;
  std::size_t equals_ = std::string_view::npos;

  CharForms forms_;
  std::string formsSource_;  // the table values forms_ was built from
  bool formsBuilt_ = false;
};

}  // namespace words
