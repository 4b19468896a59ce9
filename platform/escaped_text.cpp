/*
 * Copies text to a new string and writes control bytes as \xNN on the way. EscapeControls steps
 * through UTF-8 one sequence at a time, while EscapeCp437Name cuts the name at its control bytes
 * and converts the runs between them.
 */
#include "platform/escaped_text.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace platform {
namespace {

void AppendEscaped(std::string& out, std::string_view bytes) {
  constexpr char kHex[] = "0123456789abcdef";
  for (char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
  }
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::string EscapeControls(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const Utf8Step step = DecodeUtf8(text);
    // A broken sequence is taken one byte at a time, so decoding starts afresh at the next byte.
    const std::size_t length = step.status == Utf8Status::kComplete ? step.length : 1;
    const std::string_view bytes = text.substr(0, length);
    if (step.status != Utf8Status::kComplete || IsControl(step.codePoint))
      AppendEscaped(out, bytes);
    else
      out += bytes;
    text.remove_prefix(length);
  }
  return out;
}

std::string EscapeCp437Name(std::string_view name) {
  std::string out;
  while (!name.empty()) {
    const std::size_t control = std::min(
        name.size(), static_cast<std::size_t>(std::find_if(name.begin(), name.end(), [](char c) {
                                                // Bytes 0x80 to 0x9F are printable in code page 437,
                                                // so IsControl's upper range does not apply here.
                                                return static_cast<unsigned char>(c) < 0x20 ||
                                                       c == 0x7F;
                                              }) - name.begin()));
    out += Cp437ToUtf8(name.substr(0, control));
    if (control < name.size()) AppendEscaped(out, name.substr(control, 1));
    // Without a control byte `control` is the name's size, and one more would pass its end: for
    // five bytes, min(5, 6) removes five.
    name.remove_prefix(std::min(name.size(), control + 1));
  }
  return out;
}

}  // namespace platform
