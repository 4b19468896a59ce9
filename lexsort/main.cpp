// lexsort [file [N]]: sorts one word file and rewrites it, compact unless N.
#include "lexsort/lexsort.h"
#include "platform/cp437.h"
#include "platform/real_file_system.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  platform::SystemInfo system = platform::QuerySystem(argc, argv);
  platform::RealFileSystem files;
  lexsort::StdioTerminal terminal;
  lexsort::Invocation invocation{files, terminal, {}, system.freeMemory};
  for (const std::string& argument : system.arguments)
    invocation.arguments.push_back(platform::Utf8ToCp437(argument));
  return lexsort::RunLexsort(invocation);
}
