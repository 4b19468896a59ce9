/*
 * Reads a replacement entry in a loop that ends only with a line that is acceptable or that the
 * user insists on keeping.
 */
#include "lexedit/entry_editing.h"

#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/wordfile/folds.h"
#include "lexedit/abbreviations.h"
#include "lexedit/entry_validation.h"

namespace lexedit {

std::string ReadEditedEntry(LexeditState& state, int keepQuestion, char letter) {
  console::Console& c = state.console;
  for (;;) {
    std::string text;
    // The length is tested before text[0] is read below; a refused line is simply asked for again.
    if (!InputEntryLine(state, text) || text.size() <= 2) continue;
    if (letter != 0 && wordfile::SortFold(static_cast<unsigned char>(text[0])) != letter) continue;
    OfferAbbreviations(state, text, /*ask=*/true, /*show=*/true);
    if (CheckAbbreviations(state, text).Acceptable()) return text;
    console::ShowMessage(c, keepQuestion);
    const bool keep = console::AskYesNo(c);
    console::EndLine(c);
    if (keep) return text;
  }
}

}  // namespace lexedit
