#pragma once
// The console with nothing attached: a screen model, a scripted keyboard
// and a clock that moves only when waited on. Keys in, screen cells out.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/console.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/script_keyboard.h"

namespace console::testing_support {

struct HeadlessConsole {
  explicit HeadlessConsole(Figures figures = LatticeFigures(), bool mouse = false)
      : keyboard(mouse), console(screen, keyboard, clock, figures) {}

  // Row text without the trailing blanks.
  std::string Row(int row) const {
    std::string text = screen.RowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  std::uint8_t Attr(int column, int row) const { return screen.At(column, row).attr; }
  // The rows that hold anything, each without its trailing blanks and ended
  // by '\n'.
  std::string NonEmptyRows() const {
    std::string text;
    for (int row = 1; row <= platform::kScreenRows; ++row) {
      const std::string line = Row(row);
      if (!line.empty()) text += line + "\n";
    }
    return text;
  }

  platform::Screen screen;
  platform::ScriptKeyboard keyboard;
  platform::VirtualClock clock;
  Console console;
};

// A few files in memory, enough for loading and listing.
class FakeFiles : public platform::FileSystem {
 public:
  void Add(std::string name, std::string content) { files_[std::move(name)] = std::move(content); }
  std::vector<std::string> opened;  // every name asked for

  std::unique_ptr<platform::InputFile> OpenRead(std::string_view name, int* error) override {
    opened.emplace_back(name);
    auto it = files_.find(std::string(name));
    if (it == files_.end()) {
      *error = platform::doserr::kFileNotFound;
      return nullptr;
    }
    *error = 0;
    return std::make_unique<Input>(it->second);
  }
  std::unique_ptr<platform::OutputFile> Create(std::string_view, int* error) override {
    *error = platform::doserr::kAccessDenied;
    return nullptr;
  }
  std::unique_ptr<platform::OutputFile> Append(std::string_view, int* error) override {
    *error = platform::doserr::kAccessDenied;
    return nullptr;
  }
  int Remove(std::string_view) override { return platform::doserr::kAccessDenied; }
  int Rename(std::string_view, std::string_view) override {
    return platform::doserr::kAccessDenied;
  }
  bool Exists(std::string_view name) override { return files_.count(std::string(name)) != 0; }
  // Every file, in the order added; remembers the pattern asked for.
  std::vector<platform::DirEntry> List(std::string_view pattern) override {
    listedPattern = pattern;
    std::vector<platform::DirEntry> entries;
    for (const std::string& name : order_) entries.push_back({name, false});
    return entries;
  }
  void AddListed(std::string name) { order_.push_back(std::move(name)); }
  std::string listedPattern;

 private:
  // Hands out the content in pieces of at most 1000 bytes, as a disk may.
  class Input : public platform::InputFile {
   public:
    explicit Input(std::string_view content) : content_(content) {}
    long Read(char* buffer, long size) override {
      const std::size_t n = std::min<std::size_t>({static_cast<std::size_t>(size), 1000,
                                                   content_.size() - pos_});
      content_.copy(buffer, n, pos_);
      pos_ += n;
      return static_cast<long>(n);
    }
    int Close() override { return 0; }

   private:
    std::string_view content_;
    std::size_t pos_ = 0;
  };

  std::map<std::string, std::string> files_;
  std::vector<std::string> order_;
};

// One message of a message file: marker, number, text.
inline std::string Message(int number, std::string_view text) {
  return std::string("\xFE") + static_cast<char>(number) + std::string(text);
}

// A lattice message file in which message n reads "#n" followed by `tail`,
// except that message 175 holds the default key letters.
inline std::string NumberedLatticeMessages(std::string_view tail = {}) {
  std::string messages;
  for (int n = 32; n <= 234; ++n) {
    if (n == 175) continue;
    messages += Message(n, "#" + std::to_string(n) + std::string(tail) + "\r");
  }
  return messages + Message(175, "JNWSVZKVELKZZSIA\r");
}

}  // namespace console::testing_support
