#pragma once
// The extract file: a text file that collects every entry stored while it is
// open (menu letter P), so that the new entries can be passed on.
#include <memory>
#include <string>

#include "platform/files.h"

namespace lexedit {

constexpr std::size_t kFileNameCapacity = 60;

struct ExtractFile {
  std::string name;                            // empty when none is open
  std::unique_ptr<platform::OutputFile> file;  // open while name is set

  bool IsOpen() const { return file != nullptr; }
};

}  // namespace lexedit

namespace lexedit {

struct LexeditState;

// Menu letter P: asks for a file name and opens it as the extract file,
// appending to or overwriting an existing file as the user says.
void OpenExtractFile(LexeditState& state);
// Shows message 51 and the name, closes the file (message 95 when that
// fails) and forgets it. Nothing happens when none is open.
void CloseExtractFile(LexeditState& state);
// Validates the entry with its sides swapped to WORD=definition where it is a
// reverse entry and appends it. True when written.
bool AppendToExtractFile(LexeditState& state, const std::string& entry);

// A file name as typed for the extract, import and report files: ".TXT" is
// added when it has no ".".
std::string TextFileName(std::string name);

}  // namespace lexedit
