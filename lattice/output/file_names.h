#pragma once
// The extension rule of every file command: everything from the first '.'
// of the name on is replaced by the extension of the kind letter.
#include <string>
#include <string_view>

namespace output {

// D ".RTD", E ".EBR", F ".RTF", L ".RTL"; any other kind: no extension.
std::string SetExtension(std::string_view name, char kind);

}  // namespace output
