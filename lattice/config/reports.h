#pragma once
// What a loader has to tell the user, collected while the file is parsed and
// shown afterwards. Keeping the parsing free of screen output lets the
// parsers be tested on plain text and lines.
#include <string>
#include <vector>

#include "common/console/console.h"

namespace config {

struct Report {
  enum class Kind { kBeep, kText, kLine, kMessage };

  static Report Beep() { return {Kind::kBeep, {}, 0}; }
  static Report Text(std::string text) { return {Kind::kText, std::move(text), 0}; }  // no line end
  static Report Line(std::string text) { return {Kind::kLine, std::move(text), 0}; }
  static Report Message(int number) { return {Kind::kMessage, {}, number}; }

  Kind kind;
  std::string text;
  int message;

  bool operator==(const Report&) const = default;
};

using Reports = std::vector<Report>;

// Beeps, writes and shows the reports in order.
void ShowReports(console::Console& c, const Reports& reports);

}  // namespace config
