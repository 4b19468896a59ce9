#pragma once
// The screens a headless lexedit showed, each taken when the program was
// about to read a key and the screen had changed since the last one: lets a
// test look at a screen that the program clears afterwards.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lexedit/lexedit_fixture.h"

namespace lexedit::testing {

class ScreenTranscript {
 public:
  explicit ScreenTranscript(HeadlessLexedit& lex) : lex_(lex) {
    lex.keys.SetBeforeRead([this] { Take(); });
  }
  ~ScreenTranscript() { lex_.keys.SetBeforeRead(nullptr); }
  ScreenTranscript(const ScreenTranscript&) = delete;
  ScreenTranscript& operator=(const ScreenTranscript&) = delete;

  const std::vector<std::string>& Screens() const { return screens_; }
  // The last screen holding `text` (as HeadlessLexedit::Screen gives it);
  // empty when none did.
  std::string LastWith(std::string_view text) const {
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it)
      if (it->find(text) != std::string::npos) return *it;
    return {};
  }

 private:
  void Take() {
    if (lex_.screen.Version() == version_) return;
    version_ = lex_.screen.Version();
    screens_.push_back(lex_.Screen());
  }

  HeadlessLexedit& lex_;
  std::uint64_t version_ = 0;
  std::vector<std::string> screens_;
};

}  // namespace lexedit::testing
