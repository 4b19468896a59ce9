#pragma once
// The .HLP byte stream the programs load: optional title lines, then each
// message as the marker byte 254, its number byte and its lines, every line
// ended by CR LF.
#include <string>
#include <string_view>
#include <vector>

#include "tools/hlpc/message_file.h"

namespace hlpc {

std::string EncodeHlp(const MessageFile& file);

// Reads the bytes the way the programs do: a line ends at CR and LF is
// ignored. Bytes after the last CR of a message are never shown; they are
// dropped with a warning.
MessageFile DecodeHlp(std::string_view bytes, std::vector<Diagnostic>& warnings);

}  // namespace hlpc
