#pragma once
// lattice-fill: the automatic fill without a screen, for scripts. Reads a
// word list file and a starting grid file, fills, writes the chosen grid
// and prints one line with the attempts, the score and the time.
#include <iosfwd>
#include <string>
#include <vector>

#include "lattice/config/letter_table.h"
#include "lattice/words/word_list.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace fill {

// Exit statuses of lattice-fill.
inline constexpr int kBatchFilled = 0;     // the grid passes the final check
inline constexpr int kBatchNotFilled = 1;  // the run ended without such a grid
inline constexpr int kBatchBadInput = 2;   // one-line message on the error stream

// Runs lattice-fill with the arguments after the program name.
int RunBatchFill(const std::vector<std::string>& args, platform::FileSystem& files,
                 platform::Clock& clock, std::ostream& out, std::ostream& err);

// Reads a word list file into `list` (size, einmal flag, weights, words);
// on failure, or when it holds no word, returns false with the reason in
// `error`.
bool LoadWordListFile(platform::InputFile& file, const config::LetterTable& letters,
                      words::WordList& list, std::string& error);

}  // namespace fill
