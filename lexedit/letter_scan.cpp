/*
 * Console dialogue shared by the letter scans: one key becomes a LetterRange of a single letter or
 * the whole alphabet, and a faulty line becomes a beep plus one screen line.
 */
#include "lexedit/letter_scan.h"

#include <string>

#include "common/console/keys.h"
#include "common/console/messages.h"

namespace lexedit {
namespace {

constexpr int kLetterPrompt = 66;
constexpr int kEmptyLine = 34;
constexpr int kNoEquals = 61;

}  // namespace

LetterRange ChooseLetters(LexeditState& state) {
  console::Console& c = state.console;
  console::ShowMessage(c, kLetterPrompt);
  const unsigned char key = console::ReadPrintableLetter(c);
  console::Write(c, std::string(1, static_cast<char>(key)));
  console::EndLine(c);
  // Anything outside plain A to Z, accented capitals included, falls through to the full range.
  if (key >= 'A' && key <= 'Z') {
    const char letter = static_cast<char>(key);
    return {letter, letter, true};
  }
  return LetterRange::All();
}

void ReportFaultyLine(LexeditState& state, long lineNumber, bool empty) {
  console::Console& c = state.console;
  console::Beep(c);
  console::Write(c, " *** " + std::to_string(lineNumber));
  console::ShowMessage(c, empty ? kEmptyLine : kNoEquals);
}

}  // namespace lexedit
