// hlpc: the message compiler of the build.
//
//   hlpc compile SOURCE -o FILE.HLP [--range FIRST-LAST] [--max-size BYTES]
//   hlpc decompile FILE.HLP -o SOURCE
//
// compile turns the readable UTF-8 source into the code page 437 .HLP file;
// --max-size fails when the file would not fit a load buffer of that many
// bytes (the programs need it to be smaller). decompile writes the source
// form of an existing .HLP file.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/hlpc/hlp_file.h"
#include "tools/hlpc/message_source.h"

namespace {

// What the command line asked for. ParseArguments hands it out only with a known command, an input
// and an output, so later steps need not check these.
struct Options {
  std::string command;
  std::string input;
  std::string output;
  hlpc::NumberRange range;
  // Unset means that no limit is applied.
  std::optional<std::size_t> maxSize;
};

// Returns 2 for a bad command line, apart from the 1 that stands for failed work.
int Usage() {
  std::cerr << "usage: hlpc compile SOURCE -o FILE.HLP [--range FIRST-LAST] [--max-size BYTES]\n"
               "       hlpc decompile FILE.HLP -o SOURCE\n";
  return 2;
}

// std::stol stops at the first character that is no digit, so the count it used must reach the
// end: "12x" uses 2 of 3 characters and is refused. Empty text and numbers too large for a long
// make it throw, which also ends as false.
bool ParseNumber(const std::string& text, long& value) {
  try {
    std::size_t used = 0;
    value = std::stol(text, &used);
    return used == text.size() && value >= 0;
  } catch (...) {
    return false;
  }
}

std::optional<Options> ParseArguments(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  Options options;
  options.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option standing last has no value; it then matches none of the option branches and ends
    // in the refusal at the bottom.
    const bool hasValue = i + 1 < argc;
    long value = 0;
    if (arg == "-o" && hasValue) {
      options.output = argv[++i];
    } else if (arg == "--range" && hasValue) {
      const std::string range = argv[++i];
      const auto dash = range.find('-');
      long first = 0;
      long last = 0;
      // The dash test comes first because the substr calls rely on it. An empty side, as in "5-",
      // fails in ParseNumber. The limit of 253 keeps numbers below the marker byte 254.
      if (dash == std::string::npos || !ParseNumber(range.substr(0, dash), first) ||
          !ParseNumber(range.substr(dash + 1), last) || first > last || last > 253)
        return std::nullopt;
      options.range = {static_cast<int>(first), static_cast<int>(last)};
    } else if (arg == "--max-size" && hasValue && ParseNumber(argv[i + 1], value)) {
      options.maxSize = static_cast<std::size_t>(value);
      // The condition only looked ahead at the value, so the index moves past it here.
      ++i;
    } else if (options.input.empty() && !arg.starts_with("-")) {
      options.input = arg;
    } else {
      return std::nullopt;
    }
  }
  if (options.input.empty() || options.output.empty()) return std::nullopt;
  if (options.command != "compile" && options.command != "decompile") return std::nullopt;
  return options;
}

// Binary mode keeps CR and LF as they are in the file, which DecodeHlp depends on. An empty file
// gives an empty string; nullopt means that it could not be opened.
std::optional<std::string> ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Writes beside the target and renames, so that a failed build leaves no
// half-written file behind that would count as up to date.
bool WriteFile(const std::string& name, const std::string& content) {
  const std::string temporary = name + ".tmp";
  {
    // The inner block closes the stream before the rename, which some platforms refuse for an open
    // file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(content.data(), static_cast<std::streamsize>(content.size())) ||
        !out.flush())
      return false;
  }
  std::error_code error;
  // Replaces an existing target. The error_code form returns a failure instead of throwing it.
  std::filesystem::rename(temporary, name, error);
  return !error;
}

void Report(const std::string& file, const std::vector<hlpc::Diagnostic>& diagnostics,
            const char* kind) {
  for (const auto& d : diagnostics) {
    std::cerr << file;
    if (d.line > 0) std::cerr << ':' << d.line;
    std::cerr << ": " << kind << ": " << d.text << '\n';
  }
}

// Source errors are gathered and printed together, and nothing is written unless there are none.
int Compile(const Options& options, const std::string& source) {
  std::vector<hlpc::Diagnostic> errors;
  const hlpc::MessageFile file = hlpc::ParseSource(source, options.range, errors);
  // A message with only blank source lines arrives here without lines; one holding "{}" has a
  // single empty line and passes.
  for (const auto& message : file.messages)
    if (message.lines.empty())
      errors.push_back({message.sourceLine, "message " + std::to_string(message.number) +
                                                " has no lines"});
  if (!errors.empty()) {
    Report(options.input, errors, "error");
    return 1;
  }
  const std::string bytes = hlpc::EncodeHlp(file);
  if (bytes.empty()) {
    std::cerr << options.input << ": error: no messages\n";
    return 1;
  }
  // The limit itself is too large: with --max-size 1000, 999 bytes pass and 1000 fail.
  if (options.maxSize && bytes.size() >= *options.maxSize) {
    std::cerr << options.input << ": error: " << bytes.size()
              << " bytes do not fit the load buffer of " << *options.maxSize
              << " bytes (the file must be smaller)\n";
    // Otherwise the output of an earlier run would stay and could pass for the result of this one.
    std::filesystem::remove(options.output);
    return 1;
  }
  if (!WriteFile(options.output, bytes)) {
    std::cerr << options.output << ": error: cannot write\n";
    return 1;
  }
  std::cout << options.output << ": " << bytes.size() << " bytes, " << file.messages.size()
            << " messages";
  if (options.maxSize) std::cout << " (must stay below " << *options.maxSize << ")";
  std::cout << '\n';
  return 0;
}

// Warnings do not fail the run; what could be decoded is still written.
int Decompile(const Options& options, const std::string& bytes) {
  std::vector<hlpc::Diagnostic> warnings;
  const hlpc::MessageFile file = hlpc::DecodeHlp(bytes, warnings);
  Report(options.input, warnings, "warning");
  if (!WriteFile(options.output, hlpc::FormatSource(file))) {
    std::cerr << options.output << ": error: cannot write\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = ParseArguments(argc, argv);
  if (!options) return Usage();
  const auto input = ReadFile(options->input);
  if (!input) {
    std::cerr << options->input << ": error: cannot read\n";
    return 1;
  }
  return options->command == "compile" ? Compile(*options, *input) : Decompile(*options, *input);
}
