/*
 * Gives the capital of a code page 437 letter, taking the accented pairs from a table and the rest
 * by range.
 */
#include "lexedit/capitals.h"

#include "common/wordfile/folds.h"

namespace lexedit {

unsigned char Capital(unsigned char ch) {
  switch (ch) {
    case 128: case 135: return 128;  // Ç
    case 129: case 154: return 154;  // Ü
    case 130: case 144: return 144;  // É
    case 132: case 142: return 142;  // Ä
    case 134: case 143: return 143;  // Å
    case 145: case 146: return 146;  // Æ
    case 148: case 153: return 153;  // Ö
    case 164: case 165: return 165;  // Ñ
    default: break;
  }
  if (ch >= 'a' && ch <= 'z') return static_cast<unsigned char>(ch - 'a' + 'A');
  // Accented letters with a capital of their own have returned above; the others become base
  // letters, so à (133) gives A.
  if (ch >= 128 && ch <= 167) return wordfile::SortFold(ch);
  return ch;
}

}  // namespace lexedit
