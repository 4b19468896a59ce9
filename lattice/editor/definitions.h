#pragma once
// Definitions of the grid's words, and solving a locked puzzle.
#include "lattice/editor/editor_context.h"

namespace editor {

// Ctrl-E: the definition of the word at the cursor, or (answered yes) of
// every word, with proposals from the word files.
void EditDefinitions(Editor& e);
// F4: the next clue after the one at the cursor (across in grid order, then
// down) opened for editing, the cursor on its word's first cell; Enter
// keeps what was typed.
void EditNextDefinition(Editor& e);
// Ctrl-U: hides the words that have definitions until a key is pressed.
void ShowDefinedWords(Editor& e);
// Blanks on the screen every word that has an entry (the grid stays), so
// that the words without definitions stand out.
void HideDefinedWords(Editor& e);
// Ctrl-G: asks the lock word, unlocks and counts the solver's errors.
void RevealSolution(Editor& e);

}  // namespace editor
