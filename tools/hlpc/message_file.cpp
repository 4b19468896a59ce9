/*
 * Looks up a message by searching from the back, so the last one with the number wins.
 */
#include "tools/hlpc/message_file.h"

namespace hlpc {

const Message* FindMessage(const MessageFile& file, int number) {
  for (auto it = file.messages.rbegin(); it != file.messages.rend(); ++it)
    if (it->number == number) return &*it;
  return nullptr;
}

}  // namespace hlpc
