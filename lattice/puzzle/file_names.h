#pragma once
// The extension rule of every file command: the extension of the name's
// file part is replaced by the extension of the kind letter.
#include <string>
#include <string_view>

namespace puzzle {

// D ".RTD", E ".EBR", F ".RTF", L ".RTL", P ".PDF", S ".SVG"; any other
// kind: no extension. A grid name (L) keeps the extensions of the exchange
// formats, ".IPUZ" and ".PUZ" (in any case): the load and save commands
// read and write those formats then.
// Everything from the first '.' of the file part (after the last '\', '/'
// or ':') on is removed first, so "..\GRIDS\X.TXT" keeps its directory.
std::string SetExtension(std::string_view name, char kind);

// The name without the extension of its file part.
std::string WithoutFileExtension(std::string_view name);

// Whether the file part has a name before its extension: not "DIR/",
// ".hidden" or "DIR\.RTL", which would make hidden files or none.
bool HasBaseName(std::string_view name);

}  // namespace puzzle
