/*
 * Checks entry lines made of a word in capitals and a definition, joined by an equals sign.
 * InputEntryLine reads a line and hands it to ValidateEntry, which trims both sides, finds the
 * word and has CheckDefinition test the other side. A fault beeps, shows its message and comes
 * back as false.
 */
#include "lexedit/entry_validation.h"

#include "common/console/console.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/console/text.h"
#include "common/wordfile/folds.h"

namespace lexedit {
namespace {

constexpr int kSideMissing = 35;
constexpr int kNoWord = 36;
constexpr int kNoEquals = 37;
constexpr int kEntryLinePrompt = 69;
constexpr int kEqualsInDefinition = 82;
constexpr int kDefinitionNotLetter = 83;

bool Fault(LexeditState& state, int message) {
  console::Beep(state.console);
  console::ShowMessage(state.console, message);
  return false;
}

}  // namespace

bool IsWord(std::string_view text) {
  if (text.empty()) return false;
  for (char ch : text)
    if (ch < 'A' || ch > 'Z') return false;
  return true;
}

// One text can show both messages: "1=2" holds an equals sign and starts with no letter. The empty
// text returns early because text[0] needs a character.
bool CheckDefinition(LexeditState& state, std::string_view text) {
  if (text.empty()) return true;
  bool ok = true;
  if (text.find('=') != std::string_view::npos) ok = Fault(state, kEqualsInDefinition);
  const unsigned char first = wordfile::SortFold(static_cast<unsigned char>(text[0]));
  if (first < 'A' || first > 'Z') ok = Fault(state, kDefinitionNotLetter);
  return ok;
}

// The left side is tried as the word first, so swap matters only when just the right one is:
// f\x82lin=CHAT becomes CHAT=f\x82lin. On a fault result is left untouched.
bool ValidateEntry(LexeditState& state, std::string_view text, bool swap, std::string& result) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return Fault(state, kNoEquals);
  const std::string left = console::Trim(text.substr(0, equals));
  const std::string right = console::Trim(text.substr(equals + 1));
  if (left.empty() || right.empty()) return Fault(state, kSideMissing);
  if (IsWord(left)) {
    if (!CheckDefinition(state, right)) return false;
    result = left + "=" + right;
    return true;
  }
  if (!IsWord(right)) return Fault(state, kNoWord);
  if (!CheckDefinition(state, left)) return false;
  result = swap ? right + "=" + left : left + "=" + right;
  return true;
}

// An empty line also returns true, so callers must look at text too. After a fault text still
// holds the line as read.
bool InputEntryLine(LexeditState& state, std::string& text) {
  console::ShowMessage(state.console, kEntryLinePrompt);
  text = console::ReadLine(state.console, kTypedTextCapacity);
  if (text.empty()) return true;
  std::string validated;
  if (!ValidateEntry(state, text, false, validated)) return false;
  text = validated;
  return true;
}

}  // namespace lexedit
