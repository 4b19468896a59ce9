#pragma once
// A message file as the compiler sees it: numbered messages made of lines of
// code page 437 bytes, in file order.
#include <string>
#include <vector>

namespace hlpc {

// Control bytes inside message texts.
inline constexpr unsigned char kMarker = 254;  // starts a message; never text
inline constexpr unsigned char kInitialOn = 244;
inline constexpr unsigned char kInitialOff = 245;
inline constexpr unsigned char kPageWait = 248;
inline constexpr unsigned char kParameter = 249;
inline constexpr unsigned char kFieldMode = 250;
inline constexpr unsigned char kBlink = 251;
inline constexpr unsigned char kNoLineEnd = 252;

struct Message {
  int number = 0;
  std::vector<std::string> lines;  // without their CR LF
  int sourceLine = 0;              // line of its "@" in the source, 0 if none
};

struct MessageFile {
  std::vector<std::string> title;  // lines before the first message
  std::vector<Message> messages;   // in file order
};

struct Diagnostic {
  int line = 0;  // source line; 0 when it concerns the whole file
  std::string text;
};

// The message the programs use for a number (the last one in the file), or
// nullptr when the file has none.
const Message* FindMessage(const MessageFile& file, int number);

}  // namespace hlpc
