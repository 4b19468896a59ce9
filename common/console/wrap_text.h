#pragma once
// Cuts a text into up to three lines for a column of a search listing.
#include <string>
#include <string_view>
#include <vector>

namespace console {

// A text longer than `width` is broken after the last of ",-. ;" among its
// characters width-9..width (the break character stays on the first line
// and a blank begins the rest); without one, the first line is the first
// width-1 characters and "-". The rest is cut once more the same way.
std::vector<std::string> WrapText(std::string_view text, int width);

}  // namespace console
