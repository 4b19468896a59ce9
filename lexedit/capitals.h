#pragma once
// How lexedit turns a typed letter into a capital before comparing it with
// its command and answer letters: a..z to A..Z, the accented letters 128 to
// 167 of code page 437 to their capital form where code page 437 has one,
// else to their base letter; every other code stays.
namespace lexedit {

unsigned char Capital(unsigned char ch);

}  // namespace lexedit
