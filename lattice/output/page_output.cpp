#include "lattice/output/page_output.h"

#include "lattice/puzzle/file_names.h"

namespace output {

std::string SvgPageName(std::string_view fileName, int page) {
  return puzzle::WithoutFileExtension(fileName) + "-" + std::to_string(page) + ".SVG";
}

namespace {

// cairo and fontconfig keep their font caches for the whole run once a page
// is drawn. A print lets go of them when it is done, so that nothing of it
// outlives it (and a leak check at the program's end finds nothing); the
// next print loads them again, which takes a few milliseconds.
struct RendererCachesReleased {
  RendererCachesReleased() = default;
  RendererCachesReleased(const RendererCachesReleased&) = delete;
  RendererCachesReleased& operator=(const RendererCachesReleased&) = delete;
  ~RendererCachesReleased() { ReleasePageRendererCaches(); }
};

}  // namespace

bool DeliverPages(console::Console& c, platform::FileSystem& fs, PageFormat format,
                  std::string_view stream, OutputChannel& out, std::string_view fileName) {
  const RendererCachesReleased released;
  const std::vector<Page> pages = ReadPageStream(stream);
  std::string error;
  if (format == PageFormat::kSvg && out.toFile) {
    std::vector<std::string> svgs;
    if (!RenderSvg(pages, svgs, error)) return false;
    out.OutText(svgs.front());
    for (std::size_t i = 1; i < svgs.size() && out.outputOk; ++i) {
      OutputChannel page(c, nullptr, 0);
      int fileError = 0;
      if (!page.OpenFile(fs, SvgPageName(fileName, static_cast<int>(i) + 1), &fileError))
        return false;
      page.OutText(svgs[i]);
      if (!page.CloseOutput()) return false;
    }
    return out.outputOk;
  }
  std::string pdf;
  if (!RenderPdf(pages, pdf, error)) return false;
  out.OutText(pdf);
  return out.outputOk;
}

}  // namespace output
