/*
 * Runs two key-driven menus that edit the settings, printer definition, letter table and exclusion
 * strings which the caller hands over in one context. Each menu loops: it redraws its screen from
 * the current state, reads one key and carries out the command, until the leave key comes. Option
 * changes are written into the option string as characters and then applied, which refreshes the
 * decoded fields and the console, so the next redraw shows the result. Loading a definition or
 * table and saving the configuration report failure through the shared error flag, and a pause
 * follows before the screen is cleared.
 */
#include "lattice/config/settings_menus.h"

#include "common/console/file_listing.h"
#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/console/text.h"
#include "lattice/config/config_file.h"

namespace config {
namespace {

// An index into the console's key letters, not a key itself: KeyLetter turns it into the character
// that leaves a menu.
constexpr int kLeaveKeyLetter = 5;
constexpr int kExclusionLength = 40;
constexpr int kSettingsNameLength = 255;
constexpr std::string_view kDefaultOptionString = kDefaultOptions;

namespace msg {
constexpr int kWordLengthMinimum = 56;
constexpr int kWordLengthMaximum = 57;
constexpr int kPrinterLine = 79;
constexpr int kColours = 80;
constexpr int kOptionsMenu = 81;
constexpr int kCurrentName = 101;
constexpr int kNewNamePrompt = 102;
constexpr int kWordLengthLabel = 103;
constexpr int kNoExclusions = 104;
constexpr int kExclusionPrompt = 105;
constexpr int kLetterTableLine = 108;
constexpr int kOldWordList = 189;
constexpr int kSound = 190;
constexpr int kOtherCodePage = 191;
constexpr int kCrossingWeights = 212;
constexpr int kOfferScramble = 213;
constexpr int kSearchOrder = 218;
constexpr int kExpandAbbreviations = 220;
constexpr int kShortenAbbreviated = 221;
}  // namespace msg

// A parameter text of a quotation mark, the digit and a quotation mark.
std::string QuotedDigit(bool on) { return std::string("\"") + (on ? '1' : '0') + "\""; }

// The console's message text doubles as the parameter slot, so whatever FetchMessage left there is
// overwritten. A caller that still needs the fetched text must use it before this call.
void ShowWithParameter(console::Console& c, int message, const std::string& parameter) {
  c.messageText = parameter;
  console::ShowMessage(c, message);
}

// The string is decoded first because the console takes its sound and colours from the decoded
// fields, not from the characters.
void Apply(SettingsMenuContext& ctx) {
  ApplyOptionString(ctx.settings);
  ApplySettingsToConsole(ctx.console, ctx.settings);
}

// CycleOption marks the configuration changed itself, so no flag is set here. Without the Apply,
// decoded fields such as the printer port would keep their old values while the string moved on.
void Cycle(SettingsMenuContext& ctx, int option, bool up) {
  CycleOption(ctx.settings, option, up);
  Apply(ctx);
}

void Save(SettingsMenuContext& ctx) {
  SaveConfiguration(ctx.console, ctx.files, ctx.settings, ctx.configDirectory, ctx.baseName,
                    ctx.errorFlag);
  // The menu clears the screen on its next pass, so a failed save waits for a key first.
  if (ctx.errorFlag != 0) console::PressKeyPause(ctx.console);
}

// Compared as text, so the table must give its code page in plain digits: "437" matches page 437,
// "0437" would not.
bool OtherCodePage(const SettingsMenuContext& ctx) {
  return ctx.letters.codeTable != std::to_string(ctx.activeCodePage);
}

void ShowPrinterSettings(SettingsMenuContext& ctx) {
  console::Console& c = ctx.console;
  const Settings& s = ctx.settings;
  c.screen.ClearScreen();
  ShowWithParameter(c, msg::kExpandAbbreviations, QuotedDigit(Option(s, 14) == '2'));
  // Option 15 has a line only while option 14 is not '2'; key B steps it either way.
  if (Option(s, 14) != '2') {
    ShowWithParameter(c, msg::kShortenAbbreviated, QuotedDigit(Option(s, 15) == '2'));
  }
  ShowWithParameter(c, msg::kPrinterLine, "\"" + s.printer + "\" (" + ctx.printer.description +
                                              "), \"" + PortName(s.printerPort) + "\"");
  ShowWithParameter(c, msg::kLetterTableLine,
                    "\"" + s.letterConvert + "\" (" + ctx.letters.description + ", " +
                        ctx.letters.codeTable + (OtherCodePage(ctx) ? " <> " : " = ") +
                        std::to_string(ctx.activeCodePage) + ")");
  ShowWithParameter(c, msg::kSearchOrder, QuotedDigit(Option(s, 13) == '2'));
  ShowWithParameter(c, msg::kCrossingWeights, QuotedDigit(Option(s, 12) == '2'));
  ShowWithParameter(c, msg::kOfferScramble, QuotedDigit(Option(s, 11) == '2'));
  // Sound counts the other way round: '1' is on here, while options 11 to 15 are on at '2'.
  ShowWithParameter(c, msg::kSound, QuotedDigit(Option(s, 10) == '1'));
  if (OtherCodePage(ctx)) console::ShowMessage(c, msg::kOtherCodePage);
}

// Lists the settings files of one kind and asks for a name until `load`
// succeeds with it.
template <typename Load>
void ChooseSettingsFile(SettingsMenuContext& ctx, std::string_view extension, std::string& value,
                        Load load) {
  console::Console& c = ctx.console;
  for (;;) {
    c.screen.ClearScreen();
    console::ListFiles(c, ctx.files, console::listing::kNoExtensions + console::listing::kList, 79,
                       ctx.configDirectory + "*" + std::string(extension));
    console::EndLine(c);
    // Both callers pass the settings field itself as `value`, so `load` finds the new name there,
    // and a name that failed is the current one in the next round. The cut to 15 characters comes
    // before the extension is dropped, so a typed extension uses up part of that length.
    ChooseSettingsFileName(c, value);
    value = console::UpperAscii(console::WithoutExtension(value));
    // Set before the load, and also when "=" kept the old name.
    ctx.settings.configChanged = true;
    if (load()) return;
    console::PressKeyPause(c);
  }
}

void ChoosePrinterDefinition(SettingsMenuContext& ctx) {
  ChooseSettingsFile(ctx, ".PRT", ctx.settings.printer, [&ctx]() {
    LoadPrinterDefinition(ctx.console, ctx.files, ctx.configDirectory, ctx.settings.printer,
                          ctx.printer, false, ctx.errorFlag);
    return ctx.errorFlag == 0;
  });
  if (ctx.printerQuestionAsked != nullptr) *ctx.printerQuestionAsked = false;
}

void ChooseLetterTable(SettingsMenuContext& ctx) {
  ChooseSettingsFile(ctx, ".LCT", ctx.settings.letterConvert, [&ctx]() {
    LoadLetterTable(ctx.console, ctx.files, ctx.configDirectory, ctx.settings.letterConvert,
                    ctx.letters, false, ctx.errorFlag);
    return ctx.errorFlag == 0;
  });
  if (ctx.wordListHasWords) {
    // The wait keeps the warning readable, since the menu's next pass clears the screen.
    console::ShowMessage(ctx.console, msg::kOldWordList);
    console::BeepAndWait(ctx.console);
  }
}

void ShowOptions(SettingsMenuContext& ctx) {
  console::Console& c = ctx.console;
  const Settings& s = ctx.settings;
  c.screen.ClearScreen();
  // The label lands in the message text and is joined into the parameter before ShowWithParameter
  // overwrites it. With the default options the parameter is 4, the label, then 1-40.
  console::FetchMessage(c, msg::kWordLengthLabel);
  ShowWithParameter(c, msg::kOptionsMenu,
                    std::string(1, Option(s, 1)) + c.messageText + std::to_string(s.minWordLength) +
                        "-" + std::to_string(s.maxWordLength));
  console::SetTextColor(c, s.colors.highlight);
  console::Write(c, "    ");
  if (ctx.exclusions.Empty()) {
    console::ShowMessage(c, msg::kNoExclusions);
  } else {
    for (const std::string& text : ctx.exclusions.texts) {
      // A string that would reach past the 80 columns starts a new indented row: 40 characters at
      // column 41 give 81 and wrap, at column 40 they give 80 and stay.
      if (c.screen.CursorColumn() + static_cast<int>(text.size()) > 80) {
        console::EndLine(c);
        console::Write(c, "    ");
      }
      c.screen.WriteGlyphs(text);  // as loaded from a file
      console::Write(c, "  ");
    }
  }
  if (c.screen.CursorColumn() > 1) console::EndLine(c);
  console::SetTextColor(c, s.colors.normal);
  std::string colours;
  for (int option = 4; option <= 8; ++option) {
    if (!colours.empty()) colours += ",";
    // A colour is stored as '0' plus its number, so '?' is 63 - 48 = 15 and the default string
    // shows 15,0,9,1,2.
    colours += std::to_string(Option(s, option) - '0');
  }
  ShowWithParameter(c, msg::kColours, colours);
}

std::string ReadExclusion(console::Console& c) {
  console::ShowMessage(c, msg::kExclusionPrompt);
  return console::ReadLine(c, kExclusionLength);
}

void RemoveExclusions(SettingsMenuContext& ctx) {
  const std::string text = ReadExclusion(ctx.console);
  if (text.empty()) return;
  // "*" empties the list and also clears the flag, so an emptied list does not count as unsaved.
  // Any other text sets the flag only if something was removed.
  if (text == "*") {
    ctx.exclusions.texts.clear();
    ctx.settings.exclusionsChanged = false;
  } else if (ctx.exclusions.Remove(text) > 0) {
    ctx.settings.exclusionsChanged = true;
  }
}

void SetWordLengths(SettingsMenuContext& ctx) {
  console::Console& c = ctx.console;
  console::EndLine(c);
  console::FetchMessage(c, msg::kWordLengthMinimum);
  const int minimum = console::ReadNumberInRange(c, c.messageText, 1, 40);
  console::FetchMessage(c, msg::kWordLengthMaximum);
  // The minimum just read is the lower limit of this question, which keeps minimum <= maximum.
  const int maximum = console::ReadNumberInRange(c, c.messageText, minimum, 40);
  // Options 2 and 3 sit at indexes 1 and 2, as '0' plus the length: 17 becomes 'A' and 40 becomes
  // 'X', the upper bound of both. Every length from 1 to 40 thus passes the check in
  // ApplyOptionString unchanged.
  ctx.settings.options[1] = static_cast<char>('0' + minimum);
  ctx.settings.options[2] = static_cast<char>('0' + maximum);
  Apply(ctx);
  ctx.settings.configChanged = true;
}

// ApplyOptionString marks a change only when it has to repair the string, so a valid new value
// needs the flag set here. The string must already reach position `option`, since the character is
// replaced in place.
void SetOption(SettingsMenuContext& ctx, int option, char value) {
  ctx.settings.options[option - 1] = value;
  Apply(ctx);
  ctx.settings.configChanged = true;
}

}  // namespace

void ChooseSettingsFileName(console::Console& c, std::string& value) {
  console::ShowMessage(c, msg::kCurrentName);
  console::WriteLine(c, value);
  console::ShowMessage(c, msg::kNewNamePrompt);
  const std::string answer = console::ReadLine(c, kSettingsNameLength);
  if (answer == "=") return;
  // Only an answer of exactly "=" keeps the value; an empty or all-blank answer empties it.
  const std::size_t start = answer.find_first_not_of(' ');
  value = start == std::string::npos ? std::string() : answer.substr(start, kNameCapacity);
}

void PrinterSettingsMenu(SettingsMenuContext& ctx) {
  console::Console& c = ctx.console;
  const unsigned char leave = console::KeyLetter(c, kLeaveKeyLetter);
  for (;;) {
    ShowPrinterSettings(ctx);
    const unsigned char command = console::ReadCommandKey(c, true);
    // Tested before the switch, so the leave key wins even if it is also a command letter.
    if (command == leave) return;
    switch (command) {
      case 'A': Cycle(ctx, 14, true); break;
      case 'B': Cycle(ctx, 15, true); break;
      case 'D': Cycle(ctx, 9, true); break;
      case 'F': ChoosePrinterDefinition(ctx); break;
      case 'L': ChooseLetterTable(ctx); break;
      case 'M': Cycle(ctx, 13, true); break;
      case 'P': Cycle(ctx, 12, true); break;
      case 'R': Cycle(ctx, 11, true); break;
      case 'T': Cycle(ctx, 10, true); break;
      case 'S': Save(ctx); break;
      default: console::Beep(c); break;
    }
  }
}

void OptionsMenu(SettingsMenuContext& ctx) {
  console::Console& c = ctx.console;
  const unsigned char leave = console::KeyLetter(c, kLeaveKeyLetter);
  for (;;) {
    ShowOptions(ctx);
    const unsigned char command = console::ReadCommandKey(c, true);
    if (command == leave) return;
    switch (command) {
      case '1':
      case '2':
      case '3':
      // The key pressed is itself the character stored as option 1.
      case '4': SetOption(ctx, 1, static_cast<char>(command)); break;
      case '5': Cycle(ctx, 4, false); break;
      case '6': Cycle(ctx, 5, true); break;
      case '7': Cycle(ctx, 6, false); break;
      case '8': Cycle(ctx, 7, false); break;
      case '9': Cycle(ctx, 8, true); break;
      // Does nothing but redraw, without the beep an unknown key gets.
      case 'A': break;
      case 'D':
        ctx.settings.options = std::string(kDefaultOptionString);
        Apply(ctx);
        ctx.settings.configChanged = true;
        break;
      case 'E':
        // Add returns false when the list stays as it was, as for a string already in it, and the
        // flag is then left alone.
        if (ctx.exclusions.Add(ReadExclusion(c))) ctx.settings.exclusionsChanged = true;
        break;
      case 'L': RemoveExclusions(ctx); break;
      case 'M': SetWordLengths(ctx); break;
      case 'F':
        LoadExclusionStrings(c, ctx.files, ctx.exclusions, ctx.settings.exclusionsChanged);
        break;
      case 'R':
        SaveExclusionStrings(c, ctx.files, ctx.exclusions, ctx.settings.exclusionsChanged);
        break;
      case 'S': Save(ctx); break;
      default: console::Beep(c); break;
    }
  }
}

}  // namespace config
