// The browser edition's core: the page hands in the scroll positions and the decoded reference
// picture; the core writes the z text into the page and hands it every finished picture.
#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/catalogue.h"
#include "plot/canvas.h"
#include "plot/description.h"
#include "plot/geometry.h"
#include "plot/redraw.h"

// What the page does for the core; the page sets these up as Module.page before it starts.
// clang-format off
EM_JS(int, PageScrollPosition, (int bar), { return Module.page.scrollPosition(bar); });
EM_JS(void, PageShowZText, (const char* text), { Module.page.showZText(UTF8ToString(text)); });
EM_JS(void, PagePresent, (const std::uint8_t* rgba, int width, int height), {
  Module.page.present(rgba, width, height);
});
// clang-format on

namespace {

using lk::Bitmap;
using lk::Color;

// The page as the redraw sees it.
class PagePlotHost final : public lk::PlotHost {
 public:
  std::int32_t XScrollPosition() const override { return PageScrollPosition(0); }
  std::int32_t YScrollPosition() const override { return PageScrollPosition(1); }
  std::int32_t StretchPosition() const override { return PageScrollPosition(2); }
  std::string_view DecimalSeparator() const override { return decimalSeparator_; }
  const Bitmap& ReferencePicture() const override { return reference_; }
  void ShowZText(const std::string& text) override {
    if (showing_) {
      PageShowZText(text.c_str());
    }
  }
  void Present(const Bitmap& picture) override {
    if (!showing_) {
      return;
    }
    // The canvas wants bytes in the order red, green, blue, alpha: in a little-endian word, red
    // low and alpha high, the reverse of the bitmap's red and blue. One pass of word operations.
    const std::size_t count =
        static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
    rgba_.resize(count);
    const Color* pixels = picture.Pixels();
    std::uint32_t* out = rgba_.data();
    for (std::size_t i = 0; i < count; ++i) {
      const Color c = pixels[i];
      out[i] = (c & 0xFF00FF00U) | ((c >> 16) & 0xFFU) | ((c & 0xFFU) << 16);
    }
    PagePresent(reinterpret_cast<const std::uint8_t*>(rgba_.data()), picture.Width(),
                picture.Height());
  }

  void SetDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }
  // Takes the reference picture from bytes in the order red, green, blue, alpha.
  void SetReferencePicture(const std::uint8_t* rgba, std::int32_t width, std::int32_t height) {
    reference_ = Bitmap(width, height);
    Color* pixels = reference_.Pixels();
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count; ++i) {
      pixels[i] = lk::MakeColor(rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]);
    }
  }
  void SetLanguage(lk::Language language) { language_ = language; }
  lk::Language GetLanguage() const { return language_; }
  // Whether the page sees what the redraw does; off only to time the redraw alone.
  void SetShowing(bool showing) { showing_ = showing; }

 private:
  std::string decimalSeparator_ = ",";
  Bitmap reference_;
  std::vector<std::uint32_t> rgba_;
  bool showing_ = true;
  lk::Language language_ = lk::Language::German;
};

PagePlotHost Host;
std::vector<std::uint8_t> Incoming;
std::string Text;

}  // namespace

extern "C" {

// Room for a text or a picture that the page passes in, of the given number of bytes.
EMSCRIPTEN_KEEPALIVE std::uint8_t* lk_incoming(std::int32_t bytes) {
  Incoming.assign(static_cast<std::size_t>(bytes), 0);
  return Incoming.data();
}

// The window's creation: the reference picture (RGBA bytes passed in before) and the decimal
// separator of the page's language (UTF-8, also passed in); then BackBuffer.
EMSCRIPTEN_KEEPALIVE void lk_start(std::int32_t width, std::int32_t height) {
  Host.SetReferencePicture(Incoming.data(), width, height);
  lk::CreateBackBuffer(lk::PlotWidth, lk::PlotHeight);
}

EMSCRIPTEN_KEEPALIVE void lk_set_decimal_separator(std::int32_t bytes) {
  Host.SetDecimalSeparator(
      std::string(reinterpret_cast<const char*>(Incoming.data()), static_cast<std::size_t>(bytes)));
}

// Records the choice of the catalogue entry with the given index.
EMSCRIPTEN_KEEPALIVE void lk_select(std::int32_t index) {
  lk::SelectSupernova(lk::SupernovaCatalogue.at(static_cast<std::size_t>(index)));
}

// The index of the entry whose radio button has the given caption (UTF-8, passed in), or -1.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_find(std::int32_t bytes) {
  const std::string_view caption(reinterpret_cast<const char*>(Incoming.data()),
                                 static_cast<std::size_t>(bytes));
  for (std::size_t i = 0; i < lk::SupernovaCatalogue.size(); ++i) {
    if (lk::SupernovaCatalogue[i].Caption == caption) {
      return static_cast<std::int32_t>(i);
    }
  }
  return -1;
}

EMSCRIPTEN_KEEPALIVE void lk_redraw() {
  lk::RedrawPlot(Host);
}

// The reference picture alone, as the reference choice shows it.
EMSCRIPTEN_KEEPALIVE void lk_show_reference() {
  lk::CopyReference(Host);
  lk::PresentBackBuffer(Host);
}

// What the plot shows, for screen readers (UTF-8, NUL-terminated, valid until the next call): the
// reference alone, or the selected entry at the page's scroll positions.
EMSCRIPTEN_KEEPALIVE const char* lk_describe(std::int32_t reference) {
  const lk::SupernovaRecord* entry = reference != 0 ? nullptr : lk::SelectedSupernova;
  Text = lk::DescribePlot(entry, entry != nullptr ? Host.XScrollPosition() : 0,
                          entry != nullptr ? Host.YScrollPosition() : 0,
                          entry != nullptr ? Host.StretchPosition() : 0, Host.DecimalSeparator(),
                          Host.GetLanguage());
  return Text.c_str();
}

// The language of the screen-reader texts: 0 German, 1 English.
EMSCRIPTEN_KEEPALIVE void lk_set_language(std::int32_t english) {
  Host.SetLanguage(english != 0 ? lk::Language::English : lk::Language::German);
}

// What the plot area is called for screen readers (UTF-8, NUL-terminated, valid until the next
// call).
EMSCRIPTEN_KEEPALIVE const char* lk_plot_area_name() {
  Text = std::string(lk::PlotAreaName(Host.GetLanguage()));
  return Text.c_str();
}

#ifdef LICHTKURVEN_WEB_TEST_BUILD
// Runs the redraw the given number of times without showing anything: the core's share of a step.
// Only in the core of the test build of the page, for the benchmark.
EMSCRIPTEN_KEEPALIVE void lk_redraw_unshown(std::int32_t times) {
  Host.SetShowing(false);
  for (std::int32_t i = 0; i < times; ++i) {
    lk::RedrawPlot(Host);
  }
  Host.SetShowing(true);
}
#endif
}
