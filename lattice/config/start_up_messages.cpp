#include "lattice/config/start_up_messages.h"

#include <string>

#include "common/console/messages.h"

namespace config {

namespace {

struct BuiltInMessage {
  int number;
  std::string_view german;  // code page 437, lines ended by CR as in a message file
  std::string_view english;
};

// "\xFC" keeps the cursor behind the text for the line that follows.
constexpr BuiltInMessage kMessages[] = {
    {60, " Zeile zu lang, gek\x81rzt.\r", " Line too long, cut.\r"},
    {96, "Zahl \x81" "ber 255 in: \xFC\r", "Number above 255 in: \xFC\r"},
    {97, "Wert l\x84nger als 255 Bytes in: \xFC\r", "Value over 255 bytes in: \xFC\r"},
};

}  // namespace

bool EnglishLanguage(std::string_view language) { return language.starts_with("en"); }

console::MessageFile StartUpMessages(const console::Figures& figures, bool english) {
  console::MessageFile file;
  file.table.assign(static_cast<std::size_t>(figures.lastMessage - figures.firstMessage + 1), 0);
  for (const BuiltInMessage& m : kMessages) {
    file.buffer.push_back(static_cast<char>(console::msgbyte::kMarker));
    file.buffer.push_back(static_cast<char>(m.number));
    file.table.at(static_cast<std::size_t>(m.number - figures.firstMessage)) = file.buffer.size();
    file.buffer += english ? m.english : m.german;
  }
  file.buffer.push_back(static_cast<char>(console::msgbyte::kMarker));
  return file;
}

}  // namespace config
