#pragma once
// What a loader has to tell the user, collected while the file is parsed and
// shown afterwards. Keeping the parsing free of screen output lets the
// parsers be tested on plain text and lines.
#include <initializer_list>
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

// The reports of one load, in order. A hostile file could ask for a report
// on every line: past kMaxReports the rest are dropped, so that neither the
// memory nor the screen output of a load grows with the file.
class Reports {
 public:
  static constexpr std::size_t kMaxReports = 200;
  using const_iterator = std::vector<Report>::const_iterator;
  using iterator = const_iterator;

  Reports() = default;
  Reports(std::initializer_list<Report> reports) : items_(reports) {}

  void push_back(Report report) {
    if (items_.size() < kMaxReports) items_.push_back(std::move(report));
  }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  const Report& operator[](std::size_t i) const { return items_[i]; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  bool operator==(const Reports&) const = default;

 private:
  std::vector<Report> items_;
};

// Beeps, writes and shows the reports in order; texts, which come from
// files, with their control bytes as glyphs.
void ShowReports(console::Console& c, const Reports& reports);

}  // namespace config
