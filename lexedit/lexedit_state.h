#pragma once
// The program-wide state of lexedit, owned by its entry point and passed by
// reference to every operation of the menu.
#include <string>

#include "common/console/console.h"
#include "lexedit/abbreviation_list.h"
#include "lexedit/extract_file.h"
#include "platform/files.h"
#include "platform/system.h"

namespace lexedit {

// The title line, in code page 437; the video text follows it.
inline constexpr const char* kTitle =
    "LEXEDIT   g\x82rer les donn\x82" "es de m.c.   2.14   26-VIII-1997";

enum ExitStatus {
  kExitNormal = 0,
  kExitAbbreviationFile = 1,  // missing or faulty abbreviation file
  kExitMessageFile = 2,       // the message file could not be loaded
};

struct LexeditState {
  LexeditState(console::Console& c, platform::FileSystem& f, const platform::SystemInfo& s)
      : console(c), files(f), system(s) {}

  console::Console& console;      // also holds the sound flag, key letters and
                                  // the message text buffer
  platform::FileSystem& files;
  const platform::SystemInfo& system;

  std::string prefix;             // directory prefix of every word file name
  bool abbreviationsOff = false;  // /K: no abbreviation file, no checks
  bool bios = false;              // /B
  std::string videoText = "   direct";
  // How keys are prepared for the word search: '1' to '4' (menu letter O).
  char keyMode = '4';

  AbbreviationList abbreviations;
  ExtractFile extract;

  bool menuShown = false;
};

}  // namespace lexedit
