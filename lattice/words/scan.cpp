/*
 * Polls for an abort key without blocking the scan; a waiting key is consumed even when it does
 * not abort.
 */
#include "lattice/words/scan.h"

#include "common/console/keys.h"

namespace words {

bool AbortKeyWaiting(console::Console& c) {
  if (!c.keyboard.KeyPressed()) return false;
  const unsigned char key = console::ReadKey(c);
  if (c.extended) return false;
  return key == console::key::kEsc || console::UpperLetter(c, key) == c.abortLetter;
}

}  // namespace words
