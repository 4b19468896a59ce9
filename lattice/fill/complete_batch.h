#pragma once
// The complete fill in lattice-fill: what it refuses as bad input and the
// line it prints.
#include <string>

#include "lattice/fill/complete_fill.h"

namespace fill {

// Empty when the grid has something to fill, else why not.
std::string CompleteFillRefusal(const FillContext& f);
// Why the list cannot fill the open slots of the pattern: a length with
// fewer words than slots (with the einmal flag) or with none; empty when
// every length has enough.
std::string TooFewWordsForSlots(const FillContext& f);

// The result line without the time ("engine complete: filled, slots 78,
// ..."); true when every slot was filled.
bool CompleteFillSummary(const CompleteFillResult& r, std::string& summary);

}  // namespace fill
