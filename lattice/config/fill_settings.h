#pragma once
// Settings of the automatic fill (Ctrl-Q, Ctrl-X), asked by its questions and
// kept from one fill to the next while the editor runs.

namespace config {

struct FillSettings {
  int startColumn = 1;
  int startRow = 1;
  int minLength = 0;
  int attempts = 0;
  unsigned char directionChoice = 0;  // key letter 6, set when the editor is entered
  unsigned char startLetter = 'A';
  bool pattern = false;
  bool completion = false;
  bool automatic = false;
  // Words scoring less are left out of the arrow puzzle (F3): the magazine
  // bar of the word scores.
  int minScore = 50;
};

}  // namespace config
