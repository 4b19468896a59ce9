#pragma once
// Helpers for the tests of the word set builder: the fixture files and
// reading sources into a dictionary.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/memory_file_system.h"
#include "tools/wordsets/dictionary.h"
#include "tools/wordsets/mythes_reader.h"
#include "tools/wordsets/word_list_reader.h"

namespace wordsets::testing {

// The content of a file of tools/wordsets/testdata.
inline std::string Fixture(const std::string& name) {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/tools/wordsets/testdata/" + name,
                   std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Reads a thesaurus or a word list given as text into the dictionary.
inline void AddSource(Dictionary& dictionary, const std::string& content, bool thesaurus) {
  platform::MemoryFileSystem fs;
  fs.AddFile("source", content);
  int error = 0;
  auto file = fs.OpenRead("source", &error);
  SourceLines lines(*file, "source");
  if (thesaurus) {
    MythesReader reader(lines);
    ThesaurusEntry entry;
    while (reader.Next(entry)) dictionary.Add(entry);
  } else {
    WordListReader reader(lines);
    WordListLine line;
    while (reader.Next(line)) dictionary.Add(line);
  }
}

}  // namespace wordsets::testing
