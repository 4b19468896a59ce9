#include "lattice/editor/definitions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/editor/keep_clue.h"
#include "lattice/words/pattern_search.h"

namespace editor {

namespace {

constexpr int kAcrossLetter = 3;
constexpr int kDownLetter = 4;
constexpr int kLockAnswerLength = 40;
constexpr Direction kDirections[] = {Direction::kAcross, Direction::kDown};

// Whether a word is of a length that gets a definition.
bool WithinLengths(const Editor& e, const std::string& word) {
  const auto length = static_cast<int>(word.size());
  return length >= e.app.settings.minWordLength && length <= e.app.settings.maxWordLength;
}

void ShowPuzzleText(Editor& e, std::string text) {
  text.resize(std::min(text.size(), kBoxTextCapacity));
  e.puzzle.messageText = std::move(text);
  ShowBoxText(e, e.puzzle.messageText);
}

// The first line of message n, with `parameter` where it asks for one.
std::string FetchedMessage(Editor& e, int n, std::string parameter = {}) {
  console::Console& c = e.console();
  c.messageText = std::move(parameter);
  if (!console::FetchMessage(c, n)) return {};
  return c.messageText;
}

// A definition typed in the box after the prompt "word = ", starting from
// `text`.
void TypeDefinition(Editor& e, const std::string& word, std::string& text) {
  ShowPuzzleText(e, word + " = ");
  EditInMessageBox(e, text, static_cast<int>(kDefinitionCapacity) | console::kEditExisting);
}

// Walks a list from its head along the grid's words in grid order: each
// entry meets the first word start after its predecessor's that holds its
// word. Stops when the list is exhausted.
template <typename Visit>
void ForEachPlacedEntry(EditorState& s, Direction d, Visit&& visit) {
  EntryList& entries = s.Entries(d);
  std::size_t next = 0;
  ForEachWordStart(s, d, [&](int x, int y, const std::string& w) {
    if (next < entries.size() && entries[next].word == w) visit(x, y, entries[next++]);
    return next < entries.size();
  });
}

bool UsedAsDefinition(const EditorState& s, const std::string& text) {
  for (Direction d : kDirections)
    for (const ClueEntry& entry : s.Entries(d))
      if (entry.definition == text) return true;
  return false;
}

// The definition the word files propose for `word`: the first candidate that
// no entry uses yet; when all are in use, one of them at random unless
// definitions must not repeat. Empty when there is none.
std::string Proposal(Editor& e, const std::string& word, bool noRepeat) {
  const auto& candidates = words::LookUpClues(e.app.wordStore, word);
  int found = 0;
  for (const std::string& candidate : candidates) {
    if (candidate.empty()) break;
    if (!UsedAsDefinition(e.puzzle, candidate)) return candidate;
    ++found;
  }
  if (found == 0 || noRepeat) return {};
  return candidates[static_cast<std::size_t>(e.app.random.Below(found))];
}

// Gives every word within the length settings an entry: the k-th occurrence
// of a word takes the k-th entry with its text, and occurrences without one
// get an empty entry in their place.
void AddMissingEntries(Editor& e) {
  EditorState& s = e.puzzle;
  for (Direction d : kDirections)
    ForEachWordStart(s, d, [&](int, int, const std::string& w) {
      if (!WithinLengths(e, w)) return true;
      EntryList& entries = s.Entries(d);
      auto free = std::find_if(entries.begin(), entries.end(), [&](const ClueEntry& entry) {
        return !entry.marked && entry.word == w;
      });
      if (free != entries.end()) {
        free->marked = true;
      } else {
        entries.push_back(ClueEntry{w, {}, true});
        s.modified = true;
        OrderEntriesAndReport(e);
      }
      return true;
    });
}

// Asks or proposes a definition for every entry that has none; false when
// the user gave an empty answer, which ends the command.
bool FillEmptyDefinitions(Editor& e, bool noRepeat) {
  EditorState& s = e.puzzle;
  int done = 0;
  bool cancelled = false;
  for (Direction d : kDirections) {
    ForEachPlacedEntry(s, d, [&](int, int, ClueEntry& entry) {
      // Entries of words outside the length settings keep their place in
      // the walk but are not asked for.
      if (cancelled || !entry.definition.empty() || !WithinLengths(e, entry.word)) return;
      ShowPuzzleText(e, std::to_string(done + 1) + ". " + FetchedMessage(e, 122) + ": " +
                            entry.word);
      std::string definition = Proposal(e, entry.word, noRepeat);
      if (definition.empty()) {
        TypeDefinition(e, entry.word, definition);
        if (definition.empty()) {
          cancelled = true;
          return;
        }
      }
      definition.resize(std::min(definition.size(), kDefinitionCapacity));
      entry.definition = std::move(definition);
      s.modified = true;
      ++done;
    });
    if (cancelled) return false;
  }
  return true;
}

void AutomaticDefinitions(Editor& e) {
  ShowBoxMessage(e, 219);
  const bool noRepeat = console::AskYesNo(e.console());
  OrderEntriesAndReport(e);
  ClearEntryMarks(e.puzzle);
  AddMissingEntries(e);
  FillEmptyDefinitions(e, noRepeat);
  CloseMessageBox(e);
  RedrawGrid(e);
}

}  // namespace

void EditDefinitions(Editor& e) {
  EditorState& s = e.puzzle;
  console::Console& c = e.console();
  ShowBoxMessage(e, 186);
  if (console::AskYesNo(c)) {
    AutomaticDefinitions(e);
    return;
  }
  const int x = s.cursorColumn;
  const int y = s.cursorRow;
  const std::string across = WordAt(s, x, y, Direction::kAcross);
  const std::string down = WordAt(s, x, y, Direction::kDown);
  const bool acrossCounts = !across.empty() && WithinLengths(e, across);
  const bool downCounts = !down.empty() && WithinLengths(e, down);
  if (!acrossCounts && !downCounts) {
    CloseMessageBox(e);
    console::Beep(c);
    return;
  }
  Direction d = acrossCounts ? Direction::kAcross : Direction::kDown;
  if (acrossCounts && downCounts) {
    ShowBoxMessage(e, 142);
    const unsigned char choice = console::ReadCapital(c);
    if (choice == console::KeyLetter(c, kAcrossLetter)) {
      d = Direction::kAcross;
    } else if (choice == console::KeyLetter(c, kDownLetter)) {
      d = Direction::kDown;
    } else {
      CloseMessageBox(e);
      return;
    }
  }
  const std::string& word = d == Direction::kAcross ? across : down;

  const ClueEntry* entry = FindEntry(s, d, x, y);
  const std::string old = entry ? entry->definition : std::string();
  std::string definition = old;
  TypeDefinition(e, word, definition);
  if (definition.empty() || definition == old) {
    CloseMessageBox(e);
    return;
  }
  bool stored = true;
  if (ClueEntry* existing = FindEntry(s, d, x, y)) {
    ShowPuzzleText(e, "\"" + word + " = " + existing->definition + "\"" + FetchedMessage(e, 141));
    stored = console::AskYesNo(c);
    if (stored) {
      existing->definition = definition;
      s.modified = true;
    }
  } else {
    s.Entries(d).push_back(ClueEntry{word, definition, false});
    s.modified = true;
    OrderEntriesAndReport(e);
  }
  if (stored) OfferToKeepClue(e, word, definition);
  CloseMessageBox(e);
  ShowFreeMemory(e);
}

void EditNextDefinition(Editor& e) {
  EditorState& s = e.puzzle;
  struct Start {
    Direction d;
    int x, y;
    std::string word;
  };
  std::vector<Start> starts;
  for (Direction d : kDirections)
    ForEachWordStart(s, d, [&](int x, int y, const std::string& w) {
      if (WithinLengths(e, w)) starts.push_back({d, x, y, w});
      return true;
    });
  if (starts.empty()) {
    console::Beep(e.console());
    return;
  }
  // After the clue last opened at the cursor; else the first across clue
  // from the cursor on (in grid order), else the first of all.
  const auto atCursor = [&](const Start& w) {
    return w.x == s.cursorColumn && w.y == s.cursorRow;
  };
  const auto before = [&](const Start& w) {
    return w.y < s.cursorRow || (w.y == s.cursorRow && w.x < s.cursorColumn);
  };
  std::size_t next = 0;
  const auto current = std::find_if(starts.begin(), starts.end(), [&](const Start& w) {
    return w.d == s.clueDirection && atCursor(w);
  });
  if (current != starts.end()) {
    next = static_cast<std::size_t>(current - starts.begin() + 1) % starts.size();
  } else {
    const auto from = std::find_if(starts.begin(), starts.end(), [&](const Start& w) {
      return w.d == Direction::kAcross && !before(w);
    });
    if (from != starts.end()) next = static_cast<std::size_t>(from - starts.begin());
  }
  const Start& w = starts[next];
  s.cursorColumn = w.x;
  s.cursorRow = w.y;
  s.clueDirection = w.d;
  if (w.y <= s.topRow || w.y > s.topRow + kVisibleRows) {
    s.topRow = w.y > kVisibleRows ? kGridRows - kVisibleRows : 0;
    RedrawGrid(e);
    ShowTopRow(e);
  }
  ShowCursorPosition(e);
  ShowClues(e);

  ClueEntry* entry = FindEntry(s, w.d, w.x, w.y);
  const std::string old = entry ? entry->definition : std::string();
  std::string definition = old;
  TypeDefinition(e, w.word, definition);
  if (!definition.empty() && definition != old) {
    if (entry != nullptr) {
      entry->definition = std::move(definition);
    } else {
      s.Entries(w.d).push_back(ClueEntry{w.word, std::move(definition), false});
      OrderEntriesAndReport(e);
    }
    s.modified = true;
  }
  CloseMessageBox(e);
}

void ShowDefinedWords(Editor& e) {
  OrderEntriesAndReport(e);
  CloseMessageBox(e);
  HideDefinedWords(e);
  console::BeepAndReadKey(e.console());
  RedrawGrid(e);
}

void HideDefinedWords(Editor& e) {
  EditorState& s = e.puzzle;
  for (Direction d : kDirections) {
    const int dx = d == Direction::kAcross ? 1 : 0;
    const int dy = 1 - dx;
    ForEachPlacedEntry(s, d, [&](int x, int y, ClueEntry&) {
      for (; Grid::Inside(x, y) && s.IsLetter(s.WordGrid().At(x, y)); x += dx, y += dy)
        PutCell(e, x, y, ' ');
    });
  }
}

void RevealSolution(Editor& e) {
  EditorState& s = e.puzzle;
  console::Console& c = e.console();
  if (!s.locked) {
    console::Beep(c);
    return;
  }
  std::string answer;
  if (!s.lockWord.empty()) {
    ShowBoxMessage(e, 156);
    EditInMessageBox(e, answer, kLockAnswerLength);
    CloseMessageBox(e);
  }
  if (answer != s.lockWord) {
    console::Beep(c);
    CloseMessageBox(e);
    return;
  }
  s.locked = false;
  int total = 0;
  int errors = 0;
  for (int y = 1; y <= kGridRows; ++y)
    for (int x = 1; x <= kGridColumns; ++x) {
      const unsigned char answerLetter = s.solution.At(x, y);
      if (answerLetter < 'A' || answerLetter > 'Z') continue;
      ++total;
      if (s.working.At(x, y) == answerLetter) continue;
      ++errors;
      PutCell(e, x, y, static_cast<unsigned char>(answerLetter + 32));
      if (errors <= 9) console::Beep(c);
    }
  const std::string report = errors > 0
                                 ? std::to_string(errors) + FetchedMessage(e, 154, std::to_string(total))
                                 : FetchedMessage(e, 155);
  s.working = s.solution;
  s.modified = false;
  ShowPuzzleText(e, report);
  console::BeepAndReadKey(c);
  RedrawGrid(e);
  CloseMessageBox(e);
}

}  // namespace editor
