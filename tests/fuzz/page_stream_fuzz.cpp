// The byte stream of a page printer definition (PDF.PRT, SVG.PRT) read as
// pages: every mark must have finite measures, and the pages are drawn as
// PDF, or as SVG when the stream asks for it. Streams of many pages are
// only read, which keeps each run short.
#include <cmath>
#include <cstdlib>

#include "lattice/output/page_renderer.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

constexpr std::size_t kPagesDrawn = 4;

bool Finite(const output::PageMark& mark) {
  for (double v : mark.points)
    if (!std::isfinite(v)) return false;
  return std::isfinite(mark.size) && std::isfinite(mark.width) && std::isfinite(mark.gray);
}

}  // namespace

// cairo and fontconfig keep their font caches for the whole run; they are
// let go at the end so that the leak check sees only what a page leaks.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit(output::ReleasePageRendererCaches);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const std::vector<output::Page> pages = output::ReadPageStream(bytes);
  for (const output::Page& page : pages)
    for (const output::PageMark& mark : page.marks)
      if (!Finite(mark)) std::abort();
  if (pages.size() > kPagesDrawn) return 0;
  std::string error;
  if (bytes.find("\x1bSVG;") != std::string::npos) {
    std::vector<std::string> svgs;
    output::RenderSvg(pages, svgs, error);
  } else {
    std::string pdf;
    output::RenderPdf(pages, pdf, error);
  }
  return 0;
}
