/*
 * Converts between the sorter's code page 437 and the UTF-8 of standard output and input.
 */
#include "lexsort/terminal.h"

#include <cstdio>
#include <iostream>

#include "platform/cp437.h"

namespace lexsort {

void StdioTerminal::Write(std::string_view cp437) {
  std::string utf8 = platform::Cp437ToUtf8(cp437);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);  // progress dots show as they come
}

bool StdioTerminal::ReadLine(std::string& cp437) {
  std::string utf8;
  if (!std::getline(std::cin, utf8)) return false;
  // getline removes only the line feed, so a carriage return before it goes here.
  if (!utf8.empty() && utf8.back() == '\r') utf8.pop_back();
  cp437 = platform::Utf8ToCp437(utf8);
  return true;
}

}  // namespace lexsort
