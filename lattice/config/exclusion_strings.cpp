/*
 * Saves the exclusion strings to text files, one string a line, and merges such files into the
 * strings in memory. SaveExclusionStrings and LoadExclusionStrings share one pattern: AskFileName
 * gets a name, WriteFile or ReadFile does the work and shows its own messages, and on false the
 * question comes again. An empty name leaves the loop with `changed` as it was.
 */
#include "lattice/config/exclusion_strings.h"

#include <memory>
#include <unordered_set>

#include "common/console/file_listing.h"
#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/console/text.h"
#include "platform/file_replacement.h"

namespace config {

// New texts are first gathered in `added` and then inserted in one step, so the old strings are
// shifted once and not once per text. With C listed, the candidates A, B, A give B, A, C and the
// result 2.
std::size_t ExclusionStrings::AddAll(const std::vector<std::string>& candidates) {
  std::unordered_set<std::string_view> known(texts.begin(), texts.end());
  std::vector<std::string_view> added;
  for (std::string_view text : candidates) {
    // The cut comes before the lookup, so two lines that differ only after their 40th character
    // count as the same text.
    text = text.substr(0, kExclusionCapacity);
    if (!text.empty() && known.insert(text).second) added.push_back(text);
  }
  texts.insert(texts.begin(), added.rbegin(), added.rend());
  return added.size();
}

namespace {

constexpr int kNothingFound = 35;
constexpr int kFileExists = 45;
constexpr int kFileNamePrompt = 87;
constexpr int kWriteError = 98;
constexpr int kCloseError = 99;
constexpr int kCreateError = 100;
constexpr int kReadError = 167;
constexpr int kNameLength = 80;
constexpr std::string_view kExtension = ".EXP";

// The file name typed after a listing of the exclusion string files;
// empty when the user gave none.
std::string AskFileName(console::Console& c, platform::FileSystem& fs) {
  c.screen.ClearScreen();
  console::ListFiles(c, fs, console::listing::kNoExtensions + console::listing::kList, 79,
                     "*" + std::string(kExtension));
  console::EndLine(c);
  if (console::FetchMessage(c, kFileNamePrompt)) console::Write(c, c.messageText);
  const std::string answer = console::ReadLine(c, kNameLength);
  // Any other answer gives a name ending in ".EXP", so callers can take an empty name as the wish
  // to leave.
  if (answer.empty()) return {};
  return console::UpperAscii(console::WithoutExtension(answer)) + std::string(kExtension);
}

bool WriteFile(console::Console& c, platform::FileSystem& fs, const std::string& name,
               const ExclusionStrings& strings) {
  if (fs.Exists(name)) {
    c.messageText = name;
    if (console::FetchMessage(c, kFileExists)) console::Write(c, c.messageText);
    // A refusal returns false just as an error does, which makes SaveExclusionStrings ask for
    // another name.
    if (!console::AskYesNo(c)) return false;
  }
  int error = 0;
  std::unique_ptr<platform::FileReplacement> file = platform::FileReplacement::Begin(fs, name, &error);
  if (!file) {
    console::Write(c, name);
    console::ShowMessage(c, kCreateError);
    return false;
  }
  for (const std::string& text : strings.texts) {
    if (file->Write(text + "\r\n") != 0) {
      console::ShowMessage(c, kWriteError);
      return false;  // the old file stays
    }
  }
  // Reached only when every string was written, so a partly written list does not take the old
  // file's place.
  if (file->Commit() != 0) {
    console::ShowMessage(c, kCloseError);
    return false;
  }
  return true;
}

bool ReadFile(console::Console& c, platform::FileSystem& fs, const std::string& name,
              ExclusionStrings& strings) {
  int error = 0;
  std::unique_ptr<platform::InputFile> file = fs.OpenRead(name, &error);
  if (!file) {
    console::ShowMessage(c, kNothingFound);
    console::WriteLine(c, name);
    return false;
  }
  bool ok = true;
  platform::LineReader lines(*file);
  std::vector<std::string> read;
  std::string line;
  while (lines.ReadLine(line, kExclusionCapacity)) read.push_back(line);
  strings.AddAll(read);
  // A read error does not return at once: the file must still be closed, and a close error gets
  // its own message.
  if (lines.Failed()) {
    console::ShowMessage(c, kReadError);
    ok = false;
  }
  if (file->Close() != 0) {
    console::ShowMessage(c, kCloseError);
    ok = false;
  }
  return ok;
}

}  // namespace

void SaveExclusionStrings(console::Console& c, platform::FileSystem& fs,
                          const ExclusionStrings& strings, bool& changed) {
  for (;;) {
    const std::string name = AskFileName(c, fs);
    if (name.empty()) return;
    if (WriteFile(c, fs, name, strings)) {
      changed = false;
      return;
    }
    // AskFileName begins by clearing the screen, so without this pause the error message would be
    // gone before it could be read.
    console::PressKeyPause(c);
  }
}

void LoadExclusionStrings(console::Console& c, platform::FileSystem& fs, ExclusionStrings& strings,
                          bool& changed) {
  for (;;) {
    const std::string name = AskFileName(c, fs);
    if (name.empty()) return;
    if (ReadFile(c, fs, name, strings)) {
      changed = true;
      return;
    }
    console::PressKeyPause(c);
  }
}

}  // namespace config
