#pragma once
// Where an output goes: a file named by the user (with the extension of its
// kind) or, for the name PRN, the printer.
#include <string>
#include <string_view>

#include "lattice/editor/editor_context.h"
#include "lattice/output/output_channel.h"

namespace editor {

// The longest name typed for a destination.
inline constexpr int kDestinationNameLength = 58;
// The name that sends an output to the printer.
inline constexpr std::string_view kPrinterName = "PRN";

// Opens `out` on a destination and returns its name: "PRN" for the printer
// (after message 88 and a key), else the file name with the extension of
// `kind`. The name is `preset` or, when that is empty, asked with message
// `promptMessage` in the message box. An existing file (for SVG, any page
// of the set: NAME.SVG, NAME-2.SVG...) is replaced only after message 45
// says yes; No, or a file that cannot be created (message
// 98), asks for another name. An empty answer cancels: the box is closed
// and the result is empty.
std::string ChooseDestination(editor::Editor& e, output::OutputChannel& out, char kind, int promptMessage,
                              std::string_view preset);

}  // namespace editor
