// The byte stream of a terminal through the key decoder, in two pieces.
#include "platform/key_decoder.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  platform::KeyDecoder decoder;
  const std::size_t half = size / 2;
  decoder.Feed(std::string_view(bytes).substr(0, half));
  while (decoder.Next()) {
  }
  decoder.Feed(std::string_view(bytes).substr(half));
  while (decoder.Next()) {
  }
  decoder.Flush();
  while (decoder.Next()) {
  }
  return 0;
}
