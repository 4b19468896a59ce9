#pragma once
// The directory listing shown before a file name is asked for: the names
// matching a pattern in columns of 15 characters, paged by 24 lines.
#include <string>
#include <string_view>

#include "common/console/console.h"
#include "platform/files.h"

namespace console {

namespace listing {
constexpr int kList = 2;             // list and return
constexpr int kListAndFill = 3;      // fill the page with empty lines, lines
                                     // at a page start go to the window corner
constexpr int kNoExtensions = 100;   // added: names without their extensions
}  // namespace listing

// Top left corner of the caller's screen area (mode kListAndFill).
struct ListingWindow {
  int column = 1;
  int row = 1;
};

// The pattern listed for `pattern`: its name part becomes "*", so
// C:\CW\X.PRT gives C:\CW\*.PRT; without an extension C:\CW\X gives C:\CW\X*.
std::string ListingPattern(std::string_view pattern);

// Writes the listing at the cursor, `width` characters a line: a heading
// with the pattern, an empty line, then the matching names.
void ListFiles(Console& c, platform::FileSystem& fs, int mode, int width,
               std::string_view pattern, ListingWindow window = {});

}  // namespace console
