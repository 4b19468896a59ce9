#pragma once
// UTF-8 encoding and step-by-step decoding, for the terminal and for import
// and export of text files.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class Utf8Status {
  kComplete,    // one code point decoded
  kIncomplete,  // a valid start whose remaining bytes have not arrived yet
  kInvalid,     // the first byte starts no valid sequence; skip one byte
};

struct Utf8Step {
  Utf8Status status = Utf8Status::kInvalid;
  char32_t codePoint = 0;
  std::size_t length = 1;  // bytes used (kComplete) or to skip (kInvalid)
};

// Decodes the first code point of `bytes` (which must not be empty).
Utf8Step DecodeUtf8(std::string_view bytes);

void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform
