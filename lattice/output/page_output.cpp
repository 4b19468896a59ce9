#include "lattice/output/page_output.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "lattice/puzzle/file_names.h"

namespace output {

std::string SvgPageName(std::string_view fileName, int page) {
  return puzzle::WithoutFileExtension(fileName) + "-" + std::to_string(page) + ".SVG";
}

namespace {

// The page number k of a listed name BASE-k.SVG (k from 2); 0 for others.
int SvgPageNumber(std::string_view listed, std::string_view base) {
  constexpr std::string_view kSuffix = ".SVG";
  if (listed.size() <= base.size() + 1 + kSuffix.size()) return 0;
  const std::string_view digits =
      listed.substr(base.size() + 1, listed.size() - base.size() - 1 - kSuffix.size());
  if (digits.size() > 4 || digits.front() == '0') return 0;
  int page = 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return 0;
    page = page * 10 + (ch - '0');
  }
  return page >= 2 ? page : 0;
}

// The pages from 2 on of SVG prints to `fileName` on the disk, by number.
std::vector<std::pair<int, std::string>> ListSvgPages(platform::FileSystem& fs,
                                                      std::string_view fileName) {
  const std::string stem = puzzle::WithoutFileExtension(fileName);
  const std::size_t cut = stem.find_last_of("\\/:");
  const std::string directory = cut == std::string::npos ? "" : stem.substr(0, cut + 1);
  const std::string base = stem.substr(directory.size());
  std::vector<std::pair<int, std::string>> pages;
  for (const platform::DirEntry& entry : fs.List(stem + "-*.SVG")) {
    if (entry.directory) continue;
    if (const int page = SvgPageNumber(entry.name, base); page != 0)
      pages.emplace_back(page, directory + entry.name);
  }
  std::sort(pages.begin(), pages.end());
  return pages;
}

// Writes one SVG document per page: every page under its temporary name
// first, then page 1 into its file, the others after it, and last the
// pages an earlier print left beyond the new last one are removed.
bool DeliverSvgPages(console::Console& c, platform::FileSystem& fs,
                     const std::vector<std::string>& svgs, OutputChannel& out,
                     std::string_view fileName) {
  std::vector<std::unique_ptr<OutputChannel>> following;
  for (std::size_t i = 1; i < svgs.size(); ++i) {
    following.push_back(std::make_unique<OutputChannel>(c, nullptr, 0));
    int error = 0;
    if (!following.back()->OpenFile(fs, SvgPageName(fileName, static_cast<int>(i) + 1), &error))
      return false;
    following.back()->OutText(svgs[i]);
    if (!following.back()->Flush()) return false;
  }
  out.OutText(svgs.front());
  if (!out.CloseOutput()) return false;
  for (const auto& page : following)
    if (!page->CloseOutput()) return false;
  for (const auto& [page, name] : ListSvgPages(fs, fileName))
    if (page > static_cast<int>(svgs.size()) && fs.Remove(name) != 0) return false;
  return true;
}

}  // namespace

std::vector<std::string> SvgPagesOnDisk(platform::FileSystem& fs, std::string_view fileName) {
  std::vector<std::string> names;
  for (auto& page : ListSvgPages(fs, fileName)) names.push_back(std::move(page.second));
  return names;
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
    return RenderSvg(pages, svgs, error) && DeliverSvgPages(c, fs, svgs, out, fileName);
  }
  std::string pdf;
  if (!RenderPdf(pages, pdf, error)) return false;
  out.OutText(pdf);
  return out.outputOk;
}

}  // namespace output
