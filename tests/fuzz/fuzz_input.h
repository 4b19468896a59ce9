#pragma once
// What every fuzz target shares: the input as a byte string, and a word
// store on a headless console whose keyboard answers Esc for as long as a
// loader keeps asking (a loader that never stops asking is a finding).
#include <cstddef>
#include <cstdint>
#include <string>

#include "lattice/words/words_test_support.h"

namespace fuzz {

inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

struct Bench : words::testing_support::WordsBench {
  Bench() { h.keyboard.SetReadsPastEnd(1000000); }
};

}  // namespace fuzz
