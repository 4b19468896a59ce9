/*
 * Compares names built from parts, and copy names derived from finished ones, with literal
 * results.
 */
#include "common/wordfile/word_file_names.h"

#include <gtest/gtest.h>

namespace wordfile {
namespace {

TEST(WordFileNames, LetterAbbreviationAndCopyFiles) {
  EXPECT_EQ(WordFileName("", 'A'), "LEXICONA.DAT");
  EXPECT_EQ(WordFileName("C:\\LEX\\", '@'), "C:\\LEX\\LEXICON_.DAT");
  EXPECT_EQ(WordFileName("words/", 'Q', "MOTS"), "words/MOTSQ.DAT");
  EXPECT_EQ(CopyFileName("C:\\LEX\\", 'Z'), "C:\\LEX\\LEXICONZ.COP");
  EXPECT_EQ(CopyFileName("", '@'), "LEXICON_.COP");
}

TEST(WordFileNames, CopyFileOfAnyName) {
  EXPECT_EQ(CopyFileNameFor("LEXICONA.DAT"), "LEXICONA.COP");
  // The dots in the directory part must stay; only the one behind LEXICONB starts the extension.
  EXPECT_EQ(CopyFileNameFor("..\\d.x\\LEXICONB.DAT"), "..\\d.x\\LEXICONB.COP");
  // No extension to replace, so .COP is added, although the directory has a dot.
  EXPECT_EQ(CopyFileNameFor("old.dir/LEXICON_"), "old.dir/LEXICON_.COP");
}

}  // namespace
}  // namespace wordfile
