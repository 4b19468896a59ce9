/*
 * Keeps an in-memory list of abbreviations in step with the abbreviation file and applies it to
 * texts. LoadAbbreviationList fills the list line by line, and only a complete load sets `loaded`,
 * the flag that listing, adding, checking and offering all test first. Additions pass through
 * ParseAndInsertAbbreviation before the file is rewritten, so a line the list refuses is not
 * written. The list is held in the order of the sort-folded abbreviations, and the searches rely
 * on that order to stop early. Faults are shown through ShowAbbreviationFault, which waits for a
 * key.
 */
#include "lexedit/abbreviations.h"

#include <memory>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/wordfile/folds.h"
#include "common/wordfile/word_file_names.h"
#include "lexedit/word_files.h"

namespace lexedit {
namespace {

// Added to the numeric value of a fault to get its message, so the order of the fault values and
// the order of the messages must agree: fault 10 gives message 137.
constexpr int kFaultMessageBase = 127;
constexpr int kUnknownAbbreviation = 56;
constexpr int kCapitalAfterAbbreviation = 57;
constexpr int kOfferQuestion = 58;
constexpr int kAbbreviationsPutIn = 59;
constexpr int kEndOfList = 80;
constexpr int kAbbreviationPrompt = 96;
constexpr int kUpdatingFile = 97;
constexpr int kLetterPrompt = 98;
constexpr int kExpansionPrompt = 125;
constexpr int kListPageLines = 22;
constexpr std::size_t kTextCapacity = 255;

// Goes by the folded form, so an accented letter that folds into A..Z counts as part of a word.
bool IsFoldedLetter(unsigned char ch) {
  const unsigned char folded = wordfile::SortFold(ch);
  return folded >= 'A' && folded <= 'Z';
}

// An empty text gives 0, which sorts before every letter.
unsigned char FoldedInitial(std::string_view text) {
  return text.empty() ? 0 : wordfile::SortFold(static_cast<unsigned char>(text[0]));
}

// Fault 1, or fault 10 when abbreviations are switched off; false then.
bool ListUsable(LexeditState& state) {
  if (state.abbreviations.loaded) return true;
  ShowAbbreviationFault(state, state.abbreviationsOff ? kAbbreviationsSwitchedOff : kListNotLoaded,
                        {});
  return false;
}

// Writes the new line into the abbreviation file at its place in the order
// of the sort-folded lines, through the copy file.
// When another program replaced the file in between, the line is written
// into its version again.
void AddToAbbreviationFile(LexeditState& state, const std::string& newLine) {
  const std::string name = LetterFileName(state, wordfile::kAbbreviationMarker);
  for (int attempt = 0; attempt < kRewriteAttempts; ++attempt) {
    // Each attempt opens the file afresh, because after a lost replacement the lines to copy are
    // those of the other program's version.
    std::unique_ptr<wordfile::EntryReader> reader = OpenWordFile(state, name, report::kAll);
    if (!reader) return;
    int error = 0;
    std::unique_ptr<wordfile::WordFileRewrite> rewrite =
        wordfile::WordFileRewrite::Begin(state.files, name, false, &error);
    if (!rewrite) {
      reader->Close();
      ShowAbbreviationFault(state, kAbbreviationCopyFailed, {});
      return;
    }
    console::ShowMessage(state.console, kUpdatingFile);
    const std::string folded = FoldAbbreviation(newLine);
    bool written = false;
    wordfile::EntryLine line;
    while (reader->Read(line)) {
      // Strictly greater, so lines that fold the same as the new one stay in front of it.
      // `written` keeps the new line from going in again before each later line.
      if (!written && FoldAbbreviation(line.raw) > folded) {
        rewrite->Writer().Write(newLine);
        written = true;
      }
      rewrite->Writer().Write(line.raw);
    }
    // Reached with `written` still false when the file is empty or no line sorts after the new
    // one; the line then goes last.
    if (!written) rewrite->Writer().Write(newLine);
    // Only a lost replacement is worth another attempt; any other outcome ends the loop.
    if (ReplaceWordFile(state, *reader, *rewrite) != Replacement::kLost) break;
  }
  console::PressKeyPause(state.console);
}

}  // namespace

void ShowAbbreviationFault(LexeditState& state, AbbreviationFault fault, std::string_view text) {
  console::Console& c = state.console;
  console::Write(c, " *** ");
  // ShowMessage takes its parameter from messageText, so this has to be set before the call.
  c.messageText = std::string(text);
  console::ShowMessage(c, kFaultMessageBase + fault);
  console::PressKeyPause(c);
}

AbbreviationFault ParseAndInsertAbbreviation(LexeditState& state, std::string_view line) {
  Abbreviation abbreviation;
  AbbreviationFault fault = ParseAbbreviationLine(line, abbreviation);
  // A missing dot shows two messages: its own here, then the general one below, which is also the
  // fault the caller gets back.
  if (fault == kNoDotBeforeEquals) {
    ShowAbbreviationFault(state, fault, line);
    fault = kNoValidAbbreviation;
  }
  if (fault == kAbbreviationOk) fault = InsertAbbreviation(state.abbreviations, abbreviation);
  if (fault != kAbbreviationOk) ShowAbbreviationFault(state, fault, line);
  return fault;
}

bool LoadAbbreviationList(LexeditState& state) {
  AbbreviationList& list = state.abbreviations;
  // Cleared before anything can fail, so each early return leaves the list marked as unusable.
  list.loaded = false;
  list.entries.clear();
  const std::string name = LetterFileName(state, wordfile::kAbbreviationMarker);
  std::unique_ptr<wordfile::EntryReader> reader =
      OpenWordFile(state, name, report::kNameAndMessage);
  if (!reader) return false;
  wordfile::EntryLine line;
  while (reader->Read(line)) {
    // One refused line rejects the whole file, and that includes a line whose abbreviation is
    // already listed.
    if (ParseAndInsertAbbreviation(state, line.raw) != kAbbreviationOk) {
      list.entries.clear();
      return false;
    }
  }
  // Read also returns false on a read error, so a list cut short by one must be told apart from a
  // file that simply ended.
  if (reader->Failed()) {
    ReportFile(state, name, filemsg::kCannotOpen, report::kAll);
    list.entries.clear();
    return false;
  }
  list.loaded = true;
  return true;
}

void ListAbbreviations(LexeditState& state) {
  console::Console& c = state.console;
  c.screen.ClearScreen();
  if (!ListUsable(state)) return;
  console::ShowMessage(c, kLetterPrompt);
  const unsigned char letter = console::ReadAnswerLetterOrAbort(c);
  c.screen.WriteChar(letter);
  console::EndLine(c);
  int shown = 0;
  for (const Abbreviation& a : state.abbreviations.entries) {
    const unsigned char initial = FoldedInitial(a.abbreviation);
    // The entries are in folded order, so the first larger initial means that no more matches can
    // follow.
    if (initial > letter) break;
    if (initial != letter) continue;
    std::string line = a.abbreviation;
    // Pads to a common column; an abbreviation that already fills the column still gets one blank.
    line.resize(std::max(line.size() + 1, kAbbreviationCapacity), ' ');
    console::WriteLine(c, line + " - " + a.expansion);
    if (++shown % kListPageLines == 0) {
      console::PressKeyPause(c);
      if (c.lastLetter == c.abortLetter) return;
      c.screen.ClearScreen();
    }
  }
  console::ShowMessage(c, kEndOfList);
  console::PressKeyPause(c);
}

void AddAbbreviation(LexeditState& state) {
  console::Console& c = state.console;
  c.screen.ClearScreen();
  if (!ListUsable(state)) return;
  console::ShowMessage(c, kAbbreviationPrompt);
  const std::string abbreviation = console::ReadLine(c, kAbbreviationCapacity);
  // The abbreviation is typed without its dot, which is added below and needs one place of the
  // capacity.
  if (abbreviation.size() >= kAbbreviationCapacity) {
    ShowAbbreviationFault(state, kAbbreviationTooLong, abbreviation);
    return;
  }
  if (abbreviation.empty()) {
    ShowAbbreviationFault(state, kEmptyAbbreviationLine, abbreviation);
    return;
  }
  console::ShowMessage(c, kExpansionPrompt);
  const std::string expansion = console::ReadLine(c, kExpansionCapacity);
  if (expansion.empty()) {
    ShowAbbreviationFault(state, kEmptyAbbreviationLine, expansion);
    return;
  }
  // Compared without folding, so the initials must agree in case and accent too.
  // OfferAbbreviations relies on a shared initial when it stops its search early.
  if (abbreviation[0] != expansion[0]) {
    ShowAbbreviationFault(state, kDifferentInitials, abbreviation + "." + expansion);
    return;
  }
  // The compact form where the expansion begins with the abbreviation.
  const std::string line =
      expansion.compare(0, abbreviation.size(), abbreviation) == 0
          ? abbreviation + "." + expansion.substr(abbreviation.size())
          : abbreviation + ".=" + expansion;
  // The list comes first because it detects duplicates and faulty lines before the file is
  // touched. If the file then cannot be rewritten, the abbreviation still stays in the list for
  // this session.
  if (ParseAndInsertAbbreviation(state, line) != kAbbreviationOk) return;
  AddToAbbreviationFile(state, line);
}

AbbreviationCheck CheckAbbreviations(LexeditState& state, std::string_view text) {
  console::Console& c = state.console;
  AbbreviationCheck check;
  if (!state.abbreviations.loaded) {
    if (!state.abbreviationsOff) ShowAbbreviationFault(state, kListNotLoaded, text);
    // Nothing is marked as used in this result, so Acceptable() is true and a text can be stored
    // although it was not checked.
    return check;
  }
  if (!text.empty() && text[0] == '.') return check;
  bool missing = false;
  for (std::size_t dot = text.find('.'); dot != std::string_view::npos;
       dot = text.find('.', dot + 1)) {
    // Walks back from the dot over letters: in "animal fam." it stops at the blank and yields
    // "fam.". A dot after a digit, as in "3.", has no letters before it and is passed over.
    std::size_t start = dot;
    while (start > 0 && IsFoldedLetter(static_cast<unsigned char>(text[start - 1]))) --start;
    if (start == dot) continue;
    const std::string_view abbreviation = text.substr(start, dot + 1 - start);
    check.usesAbbreviations = true;
    const unsigned char initial = FoldedInitial(abbreviation);
    bool known = false;
    for (const Abbreviation& a : state.abbreviations.entries) {
      if (FoldedInitial(a.abbreviation) > initial) break;
      // Exact comparison: with "fam." listed, "Fam." is unknown. The folded initial only serves to
      // end the search early.
      if (a.abbreviation == abbreviation) {
        known = true;
        break;
      }
    }
    c.messageText = std::string(abbreviation);
    if (!known) {
      missing = true;
      console::Beep(c);
      console::ShowMessage(c, kUnknownAbbreviation);
      continue;
    }
    check.allKnown = true;
    const std::size_t after = dot + 1;
    if (after < text.size() && text[after] >= 'A' && text[after] <= 'Z') {
      console::Beep(c);
      console::ShowMessage(c, kCapitalAfterAbbreviation);
      console::WriteLine(c, "-> " + std::string(text));
      check.capitalAfter = true;
    }
  }
  // A known abbreviation sets allKnown even when another one was missing, so the verdict is
  // corrected once the whole text has been seen.
  if (missing) check.allKnown = false;
  return check;
}

bool OfferAbbreviations(LexeditState& state, std::string& text, bool ask, bool show) {
  console::Console& c = state.console;
  if (!state.abbreviations.loaded) {
    if (!state.abbreviationsOff) ShowAbbreviationFault(state, kListNotLoaded, text);
    return false;
  }
  bool replaced = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (!IsFoldedLetter(static_cast<unsigned char>(text[pos]))) {
      ++pos;
      continue;
    }
    std::size_t end = pos;
    while (end < text.size() && IsFoldedLetter(static_cast<unsigned char>(text[end]))) ++end;
    const std::string word = text.substr(pos, end - pos);
    std::size_t next = end;
    for (const Abbreviation& a : state.abbreviations.entries) {
      // The exact case is needed, and an exact match is replaced without a question even when
      // `ask` is set.
      if (word == a.expansion) {
        text.replace(pos, word.size(), a.abbreviation);
        next = pos + a.abbreviation.size();
        replaced = true;
        break;
      }
      // The list is ordered by abbreviation, so this stop is right only as long as an expansion
      // begins with the same letter as its abbreviation.
      if (FoldedInitial(word) < FoldedInitial(a.expansion)) break;
      // Taking the smaller size keeps the unsigned subtraction from wrapping when the word is the
      // shorter one. "familiers" against "familier" gives 9 - 8 = 1, a candidate.
      const std::size_t longer = word.size() - std::min(word.size(), a.expansion.size());
      if (a.expansion.empty() || word.compare(0, a.expansion.size(), a.expansion) != 0 ||
          longer < 1 || longer > 2)
        continue;
      // After a no the search goes on, so the same word may be offered with a later entry.
      bool yes = true;
      if (ask) {
        console::Write(c, "\"" + a.abbreviation + word.substr(a.expansion.size()) + "\"");
        c.messageText = word;
        console::ShowMessage(c, kOfferQuestion);
        yes = console::AskYesNo(c);
        console::EndLine(c);
      }
      if (yes) {
        text.replace(pos, a.expansion.size(), a.abbreviation);
        next = pos + a.abbreviation.size();
        replaced = true;
        break;
      }
    }
    // Goes on right behind the abbreviation: once "familiers" has become "fam.s", the "s" left
    // over is examined as a word of its own.
    pos = next;
  }
  if (text.size() > kTextCapacity) text.resize(kTextCapacity);
  if (replaced && show) {
    console::ShowMessage(c, kAbbreviationsPutIn);
    console::WriteLine(c, text);
  }
  return replaced;
}

}  // namespace lexedit
