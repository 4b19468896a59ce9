#pragma once
// The settings and word sets of a work directory as lattice reads them at
// start-up, for a program without a screen: the configuration file, a
// printer definition, the letter table it names, the message file and the
// word sets of its path list (the user's own dictionary among them). The
// loaders report on the console's screen as they do at start-up.
#include <string>
#include <string_view>
#include <vector>

#include "lattice/state/lattice_state.h"

namespace make {

// Loads everything into `state` (its configuration directory is the work
// directory, its base name that of lattice), with the printer definition
// `printer` in place of the configured one. Empty when all was loaded,
// else one line naming the file at fault.
std::string LoadWorkDirectory(lattice::LatticeState& state, std::string_view printer);

// Reads the word scores of the configured path list (NAME.SCO, then
// NAME.BAN, where they exist) into state.wordScores; what each file gave.
std::vector<words::ScoreFileReading> LoadWordScores(lattice::LatticeState& state);

}  // namespace make
