// The browser edition's bridge to the form core: the page forwards every action of the user here
// and shows what the core asks of it through Module.page. Catalogue entries, bars, pages and
// controls are passed as small integers; a value the core does not know is refused with a message
// to the page, never passed on.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/form.h"
#include "model/catalogue.h"
#include "plot/canvas.h"
#include "plot/description.h"
#include "plot/geometry.h"
#include "plot/redraw.h"
#include "texts/language.h"

// What the page does for the core; the page sets these up as Module.page before it starts.
// clang-format off
EM_JS(void, PageEnableScrollBar, (int bar, int enabled), {
  Module.page.enableScrollBar(bar, enabled !== 0);
});
EM_JS(void, PageShowScrollPosition, (int bar, int position), {
  Module.page.showScrollPosition(bar, position);
});
EM_JS(void, PageShowReferenceCaption, (int visible), {
  Module.page.showReferenceCaption(visible !== 0);
});
EM_JS(void, PageShowPage, (int page), { Module.page.showPage(page); });
EM_JS(void, PageReturnFocus, (int from, int to), { Module.page.returnFocus(from, to); });
EM_JS(void, PageProcessPendingMessages, (), { Module.page.processPendingMessages(); });
EM_JS(void, PageShowZText, (const char* text), { Module.page.showZText(UTF8ToString(text)); });
EM_JS(void, PagePresent, (const std::uint8_t* rgba, int width, int height), {
  Module.page.present(rgba, width, height);
});
EM_JS(void, PageStartSettleTimer, (int milliseconds), {
  Module.page.startSettleTimer(milliseconds);
});
EM_JS(void, PageAnnouncePlot, (), { Module.page.announcePlot(); });
EM_JS(void, PageClose, (), { Module.page.close(); });
EM_JS(void, PageRefuse, (const char* what), { Module.page.refuse(UTF8ToString(what)); });
// clang-format on

namespace {

using lk::Bitmap;
using lk::Color;

// The page as the form core sees it.
class PageView final : public lk::FormView {
 public:
  void EnableScrollBar(lk::ScrollBarId bar, bool enabled) override {
    PageEnableScrollBar(static_cast<int>(bar), enabled ? 1 : 0);
  }
  void ShowScrollPosition(lk::ScrollBarId bar, std::int32_t position) override {
    PageShowScrollPosition(static_cast<int>(bar), position);
  }
  void ShowReferenceCaption(bool visible) override { PageShowReferenceCaption(visible ? 1 : 0); }
  void ShowPage(lk::FormPage page) override { PageShowPage(static_cast<int>(page)); }
  void ReturnFocus(lk::FormControl from, lk::FormControl to) override {
    PageReturnFocus(static_cast<int>(from), static_cast<int>(to));
  }
  void ProcessPendingMessages() override { PageProcessPendingMessages(); }
  void ShowZText(const std::string& text) override { PageShowZText(text.c_str()); }
  void Present(const Bitmap& picture) override {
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
  void StartSettleTimer(int milliseconds) override { PageStartSettleTimer(milliseconds); }
  void AnnouncePlot() override { PageAnnouncePlot(); }
  void Close() override { PageClose(); }
  // The lab's controls are not in the page yet.
  void EnableControl(lk::FormControl /*control*/, bool /*enabled*/) override {}
  void ShowLab(const std::string& /*status*/) override {}
  void AskToSave() override {}
  bool SaveFile(const std::string& /*bytes*/, const std::string& /*suggestedName*/) override {
    return false;
  }

 private:
  std::vector<std::uint32_t> rgba_;
};

PageView View;
std::unique_ptr<lk::FormCore> Core;
lk::Language PageLanguage = lk::Language::German;
std::vector<std::uint8_t> Incoming;
std::string Text;

// The core, once lk_start has made it; otherwise the page hears why nothing happens.
lk::FormCore* Started() {
  if (!Core) {
    PageRefuse("the core has not been started");
  }
  return Core.get();
}

std::optional<lk::ScrollBarId> BarOf(std::int32_t bar) {
  if (bar < 0 || bar > 2) {
    PageRefuse("no such scroll bar");
    return std::nullopt;
  }
  return static_cast<lk::ScrollBarId>(bar);
}

std::optional<lk::FormControl> ControlOf(std::int32_t control) {
  if (control < 0 || control >= static_cast<std::int32_t>(lk::TabOrder.size())) {
    return std::nullopt;
  }
  return static_cast<lk::FormControl>(control);
}

std::string IncomingText(std::int32_t bytes) {
  if (bytes < 0 || static_cast<std::size_t>(bytes) > Incoming.size()) {
    PageRefuse("text longer than what was passed in");
    return {};
  }
  return std::string(reinterpret_cast<const char*>(Incoming.data()),
                     static_cast<std::size_t>(bytes));
}

}  // namespace

extern "C" {

// Room for a text or a picture that the page passes in, of the given number of bytes.
EMSCRIPTEN_KEEPALIVE std::uint8_t* lk_incoming(std::int32_t bytes) {
  Incoming.assign(bytes > 0 ? static_cast<std::size_t>(bytes) : 0, 0);
  return Incoming.data();
}

// The window's creation: the reference picture, RGBA bytes of the given size passed in before,
// the language (0 German, 1 English); then FormCreate. Returns 0, or -1 when the picture does not
// fit what was passed in.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_start(std::int32_t width, std::int32_t height,
                                           std::int32_t english) {
  if (width <= 0 || height <= 0 ||
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 > Incoming.size()) {
    PageRefuse("the reference picture does not fit what was passed in");
    return -1;
  }
  Bitmap reference(width, height);
  Color* pixels = reference.Pixels();
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  for (std::size_t i = 0; i < count; ++i) {
    pixels[i] = lk::MakeColor(Incoming[4 * i], Incoming[4 * i + 1], Incoming[4 * i + 2]);
  }
  PageLanguage = english != 0 ? lk::Language::English : lk::Language::German;
  Core = std::make_unique<lk::FormCore>(View, std::move(reference), ",");
  Core->FormCreate();
  return 0;
}

// The decimal separator of the page's language (UTF-8, passed in before).
EMSCRIPTEN_KEEPALIVE void lk_set_decimal_separator(std::int32_t bytes) {
  if (lk::FormCore* core = Started()) {
    core->SetDecimalSeparator(IncomingText(bytes));
  }
}

// A radio button chosen: -1 the reference, 0 to 4 the catalogue's entries. Returns 0, or -1 for
// an index the catalogue does not have.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_choose(std::int32_t choice) {
  lk::FormCore* core = Started();
  if (core == nullptr) {
    return -1;
  }
  if (!core->Choose(choice)) {
    PageRefuse("no such choice");
    return -1;
  }
  return 0;
}

// A position of a bar (0 xscrollbar, 1 yscrollbar, 2 stretch) from the page's drawn bar.
EMSCRIPTEN_KEEPALIVE void lk_set_position(std::int32_t bar, std::int32_t position) {
  lk::FormCore* core = Started();
  if (const auto id = BarOf(bar); core != nullptr && id) {
    core->SetPosition(*id, position);
  }
}

// A key on a focused bar: 0 Left, 1 Right, 2 Up, 3 Down, 4 Page Up, 5 Page Down, 6 Home, 7 End.
EMSCRIPTEN_KEEPALIVE void lk_key(std::int32_t bar, std::int32_t key) {
  lk::FormCore* core = Started();
  const auto id = BarOf(bar);
  if (core == nullptr || !id) {
    return;
  }
  if (key < 0 || key > 7) {
    PageRefuse("no such key");
    return;
  }
  core->PressScrollKey(*id, static_cast<lk::ScrollKey>(key));
}

// Wheel movement over a bar, sideways and upright, in eighths of a degree as the window's toolkit
// counts them (see CountedWheelMovement); by page with Shift or Ctrl.
EMSCRIPTEN_KEEPALIVE void lk_wheel(std::int32_t bar, std::int32_t sideways, std::int32_t upright,
                                   std::int32_t byPage) {
  lk::FormCore* core = Started();
  const auto id = BarOf(bar);
  if (core == nullptr || !id) {
    return;
  }
  if (const auto eighths = lk::CountedWheelMovement(lk::WheelPlace::ScrollBar, sideways, upright)) {
    core->TurnWheel(*id, *eighths, byPage != 0);
  }
}

// A thumb pressed (1) or released (0).
EMSCRIPTEN_KEEPALIVE void lk_hold(std::int32_t held) {
  if (lk::FormCore* core = Started()) {
    core->HoldThumb(held != 0);
  }
}

// "Info" (1) and "Daten" (2).
EMSCRIPTEN_KEEPALIVE void lk_open_page(std::int32_t page) {
  lk::FormCore* core = Started();
  if (core == nullptr) {
    return;
  }
  if (page != 1 && page != 2) {
    PageRefuse("no such page");
    return;
  }
  core->OpenPage(static_cast<lk::FormPage>(page));
}

EMSCRIPTEN_KEEPALIVE void lk_leave_page() {
  if (lk::FormCore* core = Started()) {
    core->LeavePage();
  }
}

EMSCRIPTEN_KEEPALIVE void lk_escape() {
  if (lk::FormCore* core = Started()) {
    core->Escape();
  }
}

EMSCRIPTEN_KEEPALIVE void lk_end() {
  if (lk::FormCore* core = Started()) {
    core->End();
  }
}

EMSCRIPTEN_KEEPALIVE void lk_settle_expired() {
  if (lk::FormCore* core = Started()) {
    core->SettleTimerExpired();
  }
}

// The tab stop after (forward 1) or before the given control (its place in the tab order, or -1
// for none), or -1 when there is none.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_next_tab_stop(std::int32_t from, std::int32_t forward) {
  lk::FormCore* core = Started();
  if (core == nullptr) {
    return -1;
  }
  const std::optional<lk::FormControl> next = core->NextTabStop(ControlOf(from), forward != 0);
  return next ? static_cast<std::int32_t>(*next) : -1;
}

// The button Enter clicks with the given control focused (-1 for none of the form's).
EMSCRIPTEN_KEEPALIVE std::int32_t lk_enter_target(std::int32_t focused) {
  return static_cast<std::int32_t>(lk::FormCore::EnterTarget(ControlOf(focused)));
}

// The state, for the page's own drawing and reading.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_position(std::int32_t bar) {
  lk::FormCore* core = Started();
  const auto id = BarOf(bar);
  return core != nullptr && id ? core->Position(*id) : 0;
}
// The range of a bar: part 0 its minimum, 1 its maximum, 2 its reset position.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_range(std::int32_t bar, std::int32_t part) {
  const auto id = BarOf(bar);
  if (!id) {
    return 0;
  }
  const lk::ScrollRange& range = lk::RangeOf(*id);
  return part == 0 ? range.Minimum : part == 1 ? range.Maximum : range.Start;
}
EMSCRIPTEN_KEEPALIVE std::int32_t lk_choice() {
  lk::FormCore* core = Started();
  return core != nullptr ? core->Choice() : lk::ReferenceChoice;
}
EMSCRIPTEN_KEEPALIVE std::int32_t lk_page() {
  lk::FormCore* core = Started();
  return core != nullptr ? static_cast<std::int32_t>(core->Page()) : 0;
}
EMSCRIPTEN_KEEPALIVE double lk_redraws() {
  lk::FormCore* core = Started();
  return core != nullptr ? static_cast<double>(core->RedrawCount()) : 0;
}

// What the plot shows, for screen readers (UTF-8, NUL-terminated, valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* lk_describe() {
  lk::FormCore* core = Started();
  if (core == nullptr) {
    return "";
  }
  const lk::SupernovaRecord* entry =
      core->Mode() == lk::FormMode::Reference ? nullptr : lk::SelectedSupernova;
  Text = lk::DescribePlot(entry, entry != nullptr ? core->Position(lk::ScrollBarId::X) : 0,
                          entry != nullptr ? core->Position(lk::ScrollBarId::Y) : 0,
                          entry != nullptr ? core->Position(lk::ScrollBarId::Stretch) : 0,
                          core->DecimalSeparator(), PageLanguage);
  return Text.c_str();
}

// The red drawing grabbed on the plot at (x, y) in plot pixels, with two fingers `distance` apart
// (0 for one pointer): 1 when the plot takes the grab, 0 in reference mode or under a page.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_grab(double x, double y, double distance) {
  lk::FormCore* core = Started();
  return core != nullptr && core->GrabPlot(x, y, distance) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void lk_move_grab(double x, double y, double distance) {
  if (lk::FormCore* core = Started()) {
    core->MoveGrab(x, y, distance);
  }
}
// A finger added or lifted: the gesture goes on from here.
EMSCRIPTEN_KEEPALIVE void lk_regrab(double x, double y, double distance) {
  if (lk::FormCore* core = Started()) {
    core->RegrabPlot(x, y, distance);
  }
}
EMSCRIPTEN_KEEPALIVE void lk_release() {
  if (lk::FormCore* core = Started()) {
    core->ReleasePlot();
  }
}
EMSCRIPTEN_KEEPALIVE void lk_wheel_over_plot(std::int32_t sideways, std::int32_t upright) {
  if (lk::FormCore* core = Started()) {
    core->TurnWheelOverPlot(
        lk::CountedWheelMovement(lk::WheelPlace::Plot, sideways, upright).value_or(0));
  }
}
EMSCRIPTEN_KEEPALIVE std::int32_t lk_grabbed() {
  lk::FormCore* core = Started();
  return core != nullptr && core->PlotGrabbed() ? 1 : 0;
}

#ifdef LICHTKURVEN_WEB_TEST_BUILD
// Milliseconds are the page's to measure: this runs the redraw alone `times` times at the given
// positions, showing nothing, for the benchmark of the test build.
EMSCRIPTEN_KEEPALIVE void lk_time_redraw(std::int32_t x, std::int32_t y, std::int32_t stretch,
                                         std::int32_t times) {
  lk::FormCore* core = Started();
  if (core == nullptr || lk::SelectedSupernova == nullptr) {
    return;
  }
  // The window's reference and separator at the given positions; the picture goes nowhere.
  class UnshownHost final : public lk::PlotHost {
   public:
    UnshownHost(const lk::FormCore& core, std::int32_t x, std::int32_t y, std::int32_t stretch)
        : core_(core), x_(x), y_(y), stretch_(stretch) {}
    std::int32_t XScrollPosition() const override { return x_; }
    std::int32_t YScrollPosition() const override { return y_; }
    std::int32_t StretchPosition() const override { return stretch_; }
    std::string_view DecimalSeparator() const override { return core_.DecimalSeparator(); }
    const Bitmap& ReferencePicture() const override { return core_.ReferencePicture(); }
    void ShowZText(const std::string& /*text*/) override {}
    void Present(const Bitmap& /*picture*/) override {}

   private:
    const lk::FormCore& core_;
    std::int32_t x_;
    std::int32_t y_;
    std::int32_t stretch_;
  } host(*core, x, y, stretch);
  for (std::int32_t i = 0; i < times; ++i) {
    lk::RedrawPlot(host);
  }
}
#endif

// What the plot area is called for screen readers (UTF-8, NUL-terminated, valid until the next
// call).
EMSCRIPTEN_KEEPALIVE const char* lk_plot_area_name() {
  Text = std::string(lk::PlotAreaName(PageLanguage));
  return Text.c_str();
}
}
