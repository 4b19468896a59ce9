/*
 * Offers to store a typed clue by way of silent checks, a yes/no question and a notice on failure.
 */
#include "lattice/editor/keep_clue.h"

#include "common/console/prompts.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/words/clue_choice.h"
#include "lattice/words/own_dictionary.h"

namespace editor {
namespace {

constexpr int kKeepQuestion = 245;
constexpr int kWriteFailed = 98;

}  // namespace

void OfferToKeepClue(Editor& e, std::string_view word, std::string_view clue) {
  const std::optional<words::WordSetName> own = words::OwnDictionary(e.app.wordStore);
  // Without this return, *own below could read an empty optional; an empty clue also ends here,
  // before any question.
  if (!own || !words::InWordSyntax(word) || clue.empty()) return;
  ShowBoxMessage(e, kKeepQuestion);
  if (!console::AskYesNo(e.console())) return;
  if (words::KeepOwnClue(e.app.files, *own, word, clue) == words::OwnClueOutcome::kFailed)
    ShowNotice(e, kWriteFailed);
}

}  // namespace editor
