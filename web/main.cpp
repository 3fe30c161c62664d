// The browser edition's bridge to the form core: the page forwards every action of the user here
// as a request in JSON and shows what the core asks of it through Module.page. Catalogue entries,
// bars, pages and controls are passed as small integers; a value the core does not know is
// refused with a message to the page, never passed on. All that the page's core keeps is one
// object, Page.
#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/answer_csv.h"
#include "form/answer_table.h"
#include "form/class_overview.h"
#include "form/evaluation_json.h"
#include "form/form.h"
#include "form/lab_csv.h"
#include "form/lab_diagram.h"
#include "form/lab_texts.h"
#include "model/catalogue.h"
#include "model/class_code.h"
#include "plot/canvas.h"
#include "plot/description.h"
#include "plot/geometry.h"
#include "plot/redraw.h"
#include "texts/language.h"
#include "texts/translate.h"
#include "web/page_core.h"

#ifdef LICHTKURVEN_WEB_TEST_BUILD
#include "form/form_benchmark.h"
#define LK_TEST_EXPORT EMSCRIPTEN_KEEPALIVE
#endif

// The data page's pictures with the redshifts from spectra, written in by the build
// (cmake/EmbedBytes.cmake).
namespace lk::embedded {
extern const unsigned char DataPictureGerman[];
extern const std::size_t DataPictureGermanSize;
extern const unsigned char DataPictureEnglish[];
extern const std::size_t DataPictureEnglishSize;
}  // namespace lk::embedded

// What the page does for the core; the page sets these up as Module.page before it starts. A
// drag's every step shows a position, a z text and a picture and restarts the settle timer: these
// four are direct calls with numbers. Everything else the core tells the page is one message in
// JSON, {"call": name, ...}, through PageTell, which answers a number (1 for a file handed to the
// browser).
// clang-format off
EM_JS(void, PageShowScrollPosition, (int bar, int position), {
  Module.page.showScrollPosition(bar, position);
});
EM_JS(void, PageShowZText, (const char* text), { Module.page.showZText(UTF8ToString(text)); });
EM_JS(void, PagePresent, (const std::uint8_t* rgba, int width, int height), {
  Module.page.present(rgba, width, height);
});
EM_JS(void, PageStartSettleTimer, (int milliseconds), {
  Module.page.startSettleTimer(milliseconds);
});
EM_JS(int, PageTell, (const char* message), {
  return Module.page.tell(UTF8ToString(message));
});
// clang-format on

namespace {

using lk::Bitmap;
using lk::Color;
using Json = nlohmann::ordered_json;

// An object of JSON built field by field: far less code than nested initializer lists.
class Fields {
 public:
  Fields& Add(const char* name, Json value);
  operator Json() const { return object_; }

 private:
  Json object_ = Json::object();
};
__attribute__((noinline)) Fields& Fields::Add(const char* name, Json value) {
  object_[name] = std::move(value);
  return *this;
}

int Tell(const char* call, Json message = Json::object()) {
  message["call"] = call;
  return PageTell(message.dump().c_str());
}

// The JSON of a text, discarded when it is none. Every text is read through here, so that the
// library's reader is in the core once.
Json Parsed(std::string_view text) {
  return Json::parse(text.data(), text.data() + text.size(), nullptr, false);
}

// A value the core does not know: the page hears why, and the bridge ends.
void Refuse(std::string_view what) {
  Tell("refuse", Fields().Add("what", what));
}

// The bitmap's pixels as the canvas takes them, in `words`: bytes in the order red, green, blue,
// alpha, which in a little-endian word is red low and alpha high, the reverse of the bitmap's red
// and blue. One pass of word operations.
const std::uint8_t* ToRgba(const Bitmap& picture, std::vector<std::uint32_t>& words) {
  const std::size_t count =
      static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
  words.resize(count);
  const Color* pixels = picture.Pixels();
  std::uint32_t* out = words.data();
  for (std::size_t i = 0; i < count; ++i) {
    const Color c = pixels[i];
    out[i] = (c & 0xFF00FF00U) | ((c >> 16) & 0xFFU) | ((c & 0xFFU) << 16);
  }
  return reinterpret_cast<const std::uint8_t*>(words.data());
}

// The page as the form core sees it.
class PageView final : public lk::FormView {
 public:
  void EnableScrollBar(lk::ScrollBarId bar, bool enabled) override {
    Tell("enableScrollBar", Fields().Add("bar", static_cast<int>(bar)).Add("enabled", enabled));
  }
  void ShowScrollPosition(lk::ScrollBarId bar, std::int32_t position) override {
    PageShowScrollPosition(static_cast<int>(bar), position);
  }
  void ShowReferenceCaption(bool visible) override {
    Tell("showReferenceCaption", Fields().Add("visible", visible));
  }
  void ShowPage(lk::FormPage page) override {
    Tell("showPage", Fields().Add("page", static_cast<int>(page)));
  }
  void ReturnFocus(lk::FormControl from, lk::FormControl to) override {
    Tell("returnFocus",
         Fields().Add("from", static_cast<int>(from)).Add("to", static_cast<int>(to)));
  }
  // The browser repaints once the script returns; nothing waits.
  void ProcessPendingMessages() override {}
  void ShowZText(const std::string& text) override {
#ifdef LICHTKURVEN_WEB_TEST_BUILD
    // Every redraw of the plot shows its z text once, and nothing else shows it.
    ++redraws;
#endif
    PageShowZText(text.c_str());
  }
  void Present(const Bitmap& picture) override {
    PagePresent(ToRgba(picture, rgba_), picture.Width(), picture.Height());
  }
  void StartSettleTimer(int milliseconds) override {
    PageStartSettleTimer(milliseconds);
  }
  void AnnouncePlot() override {
    Tell("announcePlot");
  }
  void Close() override {
    Tell("close");
  }
  void EnableControl(lk::FormControl control, bool enabled) override {
    Tell("enableControl",
         Fields().Add("control", static_cast<int>(control)).Add("enabled", enabled));
  }
  // The page draws the diagram at once: it shows the page's picture from the bytes passed, the
  // evaluation's texts, whether the values from spectra are shown (the data page too), and the
  // data page's words for screen readers as far as they show.
  void ShowLab(const lk::LabView& lab) override {
    const Bitmap diagram = lab.DrawDiagram();
    const std::uint8_t* rgba = ToRgba(diagram, diagram_);
    Tell("showLab", Fields()
                        .Add("status", lab.Status)
                        .Add("content", Parsed(lk::EvaluationJson(lab.Content)))
                        .Add("pointer", reinterpret_cast<std::uintptr_t>(rgba))
                        .Add("width", diagram.Width())
                        .Add("height", diagram.Height())
                        .Add("answersShown", lab.ShownAnswers == lk::Answers::Shown)
                        .Add("dataText", lab.DataPage.Text));
  }
  // The page puts the question and tells the messages in its own language.
  void AskToSave(lk::Language /*language*/) override {
    Tell("askToSave");
  }
  // The browser saves under the name offered (where the user may rename it, the page never
  // hears of it); a download that cannot start is a failure the page has told.
  lk::SaveOutcome SaveFile(const std::string& bytes, const std::string& suggestedName,
                           lk::Language /*language*/) override {
    const bool handed =
        Tell("saveFile", Fields()
                             .Add("pointer", reinterpret_cast<std::uintptr_t>(bytes.data()))
                             .Add("size", bytes.size())
                             .Add("name", suggestedName)) != 0;
    return {handed ? lk::SaveResult::Saved : lk::SaveResult::Failed, suggestedName};
  }
  // The status line under "Ende" (Label7).
  void ShowStatus(const std::string& text) override {
    Tell("showStatus", Fields().Add("text", text));
  }
  // The strip under the form: the step of the task line (TaskStep), its text, and the legend's
  // line of the red drawing ("" in reference mode).
  void ShowTask(const lk::TaskView& task) override {
    Tell("showTask", Fields()
                         .Add("step", static_cast<int>(task.Step))
                         .Add("task", task.Task)
                         .Add("chosen", task.Chosen));
  }
  // The class code was set: its text ("" for none) and whether it stays; the row of the unknowns
  // shows with a code.
  void ShowClassCode(const lk::ClassCodeView& code) override {
    Tell("showClassCode", Fields().Add("code", code.Code).Add("fixed", code.Fixed));
  }
  // The learning platform is to be told the lesson's state:
  // {"status": "incomplete" | "completed", "score": 0..100, "suspendData": "...",
  //  "interactions": [{"place", "id", "type": "numeric", "response", "result"}, ...]}.
  void ReportToPlatform(const lk::PlatformReport& report) override {
    Json interactions = Json::array();
    for (const lk::PlatformInteraction& i : report.Interactions) {
      interactions.push_back(Fields()
                                 .Add("place", i.Place)
                                 .Add("id", i.Id)
                                 .Add("type", "numeric")
                                 .Add("response", i.Response)
                                 .Add("result", i.Result));
    }
    Tell("reportToPlatform",
         Fields().Add("report", Fields()
                                    .Add("status", report.Completed ? "completed" : "incomplete")
                                    .Add("score", report.Score)
                                    .Add("suspendData", report.SuspendData)
                                    .Add("interactions", std::move(interactions))));
  }

#ifdef LICHTKURVEN_WEB_TEST_BUILD
  // How many redraws the core has run, for the page's tests.
  std::int64_t redraws = 0;
#endif

 private:
  std::vector<std::uint32_t> rgba_;
  std::vector<std::uint32_t> diagram_;
};

// A request as it came in: its arguments, and the bytes passed after its JSON (pictures, files,
// random bytes), kept by the request, so that a call the page makes while the core calls it back
// cannot take them away.
struct Request {
  Json Arguments;
  std::vector<std::uint8_t> Payload;
};

// Everything the page's core keeps: the view, the form core once started, the teacher's class
// overview apart from the form's lab, the lesson's class code until the start, the room for the
// next request and the last reply.
struct PageCore {
  PageView View;
  std::unique_ptr<lk::FormCore> Core;
  lk::ClassOverview Overview;
  std::optional<lk::ClassCode> LessonCode;
  std::vector<std::uint8_t> Incoming;
  std::string Reply;

  lk::Language TextLanguage() const {
    return Core ? Core->State().TextLanguage : lk::Language::German;
  }
  std::string DecimalSeparator() const {
    return Core ? std::string(Core->State().DecimalSeparator) : std::string(",");
  }
};

PageCore Page;

// The core, once "start" has made it; otherwise the page hears why nothing happens.
lk::FormCore* Started() {
  if (!Page.Core) {
    Refuse("the core has not been started");
  }
  return Page.Core.get();
}

// An argument of the request, or none (the page hears why) when it is missing or of another
// kind.
std::optional<std::int64_t> Integer(const Json& arguments, const char* name) {
  const auto found = arguments.find(name);
  if (found == arguments.end() || !found->is_number_integer()) {
    Refuse(std::string("no whole number ") + name);
    return std::nullopt;
  }
  return found->get<std::int64_t>();
}
std::optional<double> Number(const Json& arguments, const char* name) {
  const auto found = arguments.find(name);
  if (found == arguments.end() || !found->is_number()) {
    Refuse(std::string("no number ") + name);
    return std::nullopt;
  }
  return found->get<double>();
}
bool Flag(const Json& arguments, const char* name) {
  const auto found = arguments.find(name);
  return found != arguments.end() && found->is_boolean() && found->get<bool>();
}
std::string Text(const Json& arguments, const char* name) {
  const auto found = arguments.find(name);
  return found != arguments.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<lk::ScrollBarId> BarOf(std::int64_t bar) {
  if (bar < 0 || bar > 2) {
    Refuse("no such scroll bar");
    return std::nullopt;
  }
  return static_cast<lk::ScrollBarId>(bar);
}

std::optional<lk::FormControl> ControlOf(std::int64_t control) {
  if (control < 0 || control >= static_cast<std::int64_t>(lk::TabOrder.size())) {
    return std::nullopt;
  }
  return static_cast<lk::FormControl>(control);
}

// Whether the picture of the request's width and height fits the bytes it passed; if not, the
// page hears why.
bool PictureFits(const Request& request) {
  const std::optional<std::int64_t> width = Integer(request.Arguments, "width");
  const std::optional<std::int64_t> height = Integer(request.Arguments, "height");
  if (!width || !height || *width <= 0 || *height <= 0 || *width > 1 << 14 || *height > 1 << 14 ||
      static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height) * 4 >
          request.Payload.size()) {
    Refuse("the reference picture does not fit what was passed in");
    return false;
  }
  return true;
}

// The picture passed as RGBA bytes, rows from the top; it must fit (PictureFits).
Bitmap Picture(const Request& request) {
  const auto width = static_cast<std::int32_t>(request.Arguments["width"].get<std::int64_t>());
  const auto height = static_cast<std::int32_t>(request.Arguments["height"].get<std::int64_t>());
  Bitmap picture(width, height);
  Color* pixels = picture.Pixels();
  const std::uint8_t* in = request.Payload.data();
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  for (std::size_t i = 0; i < count; ++i) {
    pixels[i] = lk::MakeColor(in[4 * i], in[4 * i + 1], in[4 * i + 2]);
  }
  return picture;
}

// Files passed for "Öffnen…" or the overview: {"files": [{"name", "size"}, ...]} with their bytes
// one after the other in the payload. The page knows no folders, and the files of a class often
// share the name the program offers: a file is told apart by its name and a hash of its bytes,
// so that the same file opened again counts once and another one of the same name counts too.
struct PassedFiles {
  std::vector<std::string> Names;
  std::vector<std::string> Identities;
  std::vector<lk::CsvFileInput> Inputs;
};
std::optional<PassedFiles> Files(const Request& request) {
  PassedFiles files;
  const auto list = request.Arguments.find("files");
  if (list == request.Arguments.end() || !list->is_array()) {
    Refuse("no files");
    return std::nullopt;
  }
  std::size_t at = 0;
  std::vector<std::string_view> bytes;
  for (const Json& file : *list) {
    const std::optional<std::int64_t> size = Integer(file, "size");
    if (!size || *size < 0 || static_cast<std::size_t>(*size) > request.Payload.size() - at) {
      Refuse("a file longer than what was passed in");
      return std::nullopt;
    }
    const std::string_view data(reinterpret_cast<const char*>(request.Payload.data()) + at,
                                static_cast<std::size_t>(*size));
    at += static_cast<std::size_t>(*size);
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : data) {
      hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    files.Names.push_back(Text(file, "name"));
    files.Identities.push_back(files.Names.back() + '\n' + std::to_string(hash));
    bytes.push_back(data);
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    files.Inputs.push_back({files.Identities[i], bytes[i]});
  }
  return files;
}

// The evaluation's diagram as its shapes, for drawing it at the printer's resolution: a list of
// [kind, x0, y0, x1, y1, colour, text, width, curve], kind the number of DiagramShape::Kind,
// colour "#rrggbb", curve the fitted curve's points as [x, y, x, y, ...] every quarter of a pixel
// in thousandths of a pixel (empty but for the curve).
Json DiagramShapes(const lk::FormCore& core) {
  const auto hex = [](lk::Color c) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t part : {lk::Red(c), lk::Green(c), lk::Blue(c)}) {
      text += digits[part >> 4];
      text += digits[part & 15];
    }
    return text;
  };
  // In thousandths of a pixel, as whole numbers (the page divides): the curve may run far outside
  // the diagram, where the clip hides it.
  const auto number = [](double value) {
    const double held = value < -1.0e6 ? -1.0e6 : value > 1.0e6 ? 1.0e6 : value;
    return static_cast<std::int64_t>(std::floor(held * 1000.0 + 0.5));
  };
  Json shapes = Json::array();
  for (const lk::DiagramShape& shape : core.PrintedEvaluation().Diagram) {
    Json curve = Json::array();
    if (shape.What == lk::DiagramShape::Kind::Fit) {
      for (const lk::DiagramCurvePoint& point : lk::DiagramFitCurve(shape.Exponent, 0.25)) {
        curve.push_back(number(point.X));
        curve.push_back(number(point.Y));
      }
    }
    shapes.push_back({static_cast<int>(shape.What), shape.X0, shape.Y0, shape.X1, shape.Y1,
                      hex(shape.Colour), shape.Text, shape.Width, std::move(curve)});
  }
  return shapes;
}

// A count the platform gave, none where it could not say (null or negative).
std::optional<std::int32_t> PlatformCount(const Json& arguments) {
  const auto found = arguments.find("interactionCount");
  if (found == arguments.end() || !found->is_number_integer() || found->get<std::int64_t>() < 0) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(found->get<std::int64_t>());
}

#ifdef LICHTKURVEN_WEB_TEST_BUILD
// Milliseconds are the page's to measure: this runs the redraw alone `times` times at the given
// positions, showing nothing, for the benchmark of the test build; the window's reference and
// separator at the given positions, and the picture goes nowhere.
void TimeRedraw(lk::FormCore& core, std::int32_t x, std::int32_t y, std::int32_t stretch,
                std::int32_t times) {
  class UnshownHost final : public lk::PlotHost {
   public:
    UnshownHost(const lk::FormCore& core, std::int32_t x, std::int32_t y, std::int32_t stretch)
        : core_(core), separator_(core.State().DecimalSeparator), x_(x), y_(y), stretch_(stretch) {}
    std::int32_t XScrollPosition() const override { return x_; }
    std::int32_t YScrollPosition() const override { return y_; }
    std::int32_t StretchPosition() const override { return stretch_; }
    std::string_view DecimalSeparator() const override { return separator_; }
    const Bitmap& ReferencePicture() const override {
      return lk::FormBenchmark::ReferencePicture(core_);
    }
    void ShowZText(const std::string& /*text*/) override {}
    void Present(const Bitmap& /*picture*/) override {}

   private:
    const lk::FormCore& core_;
    std::string_view separator_;
    std::int32_t x_;
    std::int32_t y_;
    std::int32_t stretch_;
  } host(core, x, y, stretch);
  for (std::int32_t i = 0; i < times; ++i) {
    lk::FormBenchmark::RedrawWith(core, host);
  }
}
#endif

// What a request of the page does, and its answer. A request that names nothing known, or whose
// arguments the core does not take, is refused.
Json Handle(const std::string& call, Request& request) {
  const Json& a = request.Arguments;
  // Calls that need no started core.
  if (call == "start") {
    if (a.contains("classCode")) {
      // A malformed code of the lesson block is left out.
      Page.LessonCode = lk::ParseClassCode(Text(a, "classCode")).Value;
    }
    if (!PictureFits(request)) {
      return false;
    }
    const lk::Language language = Flag(a, "english") ? lk::Language::English : lk::Language::German;
    Page.Core = std::make_unique<lk::FormCore>(
        Page.View, Picture(request), ",", lk::LessonSettings{Flag(a, "holdBack"), Page.LessonCode},
        language);
    Page.Core->FormCreate();
    return true;
  }
  if (call == "sessionTime") {
    const std::optional<double> milliseconds = Number(a, "milliseconds");
    return lk::SessionTimeText(static_cast<std::int64_t>(milliseconds.value_or(0)));
  }
  if (call == "offersGuide") {
    return lk::OffersTeachersGuide(lk::LessonSettings{Flag(a, "holdBack")});
  }
  if (call == "range") {
    const std::optional<std::int64_t> bar = Integer(a, "bar");
    const std::optional<lk::ScrollBarId> id = bar ? BarOf(*bar) : std::nullopt;
    if (!id) {
      return nullptr;
    }
    const lk::ScrollRange& range = lk::RangeOf(*id);
    return Fields()
        .Add("minimum", range.Minimum)
        .Add("maximum", range.Maximum)
        .Add("start", range.Start);
  }
  if (call == "maxFileBytes") {
    return lk::MaxTableFileBytes;
  }
  if (call == "fileMessage") {
    const std::string name = Text(a, "name");
    return Integer(a, "kind").value_or(0) == 0
               ? lk::FillIn(lk::LabTextOf(lk::LabText::ReadFailed, Page.TextLanguage()), {name})
               : lk::FillIn(lk::LabTextOf(lk::LabText::SaveFailed, Page.TextLanguage()),
                            {name, Text(a, "reason")});
  }
  if (call == "plotAreaName") {
    return std::string(lk::PlotAreaName(Page.TextLanguage()));
  }
  // The teacher's key: a new one from 12 random bytes passed (the page draws them from the
  // browser's cryptographic source), what a typed key opens, and its answer table as a file.
  if (call == "newKey") {
    if (request.Payload.size() < lk::TeacherKeySymbols) {
      Refuse("fewer random bytes than a key takes");
      return nullptr;
    }
    const lk::TeacherKey key =
        lk::MakeTeacherKey(std::span<const std::uint8_t, lk::TeacherKeySymbols>(
            request.Payload.data(), lk::TeacherKeySymbols));
    return Fields().Add("key", lk::KeyText(key)).Add("code", lk::CodeText(lk::ClassCodeOf(key)));
  }
  if (call == "answerTable") {
    const lk::TypedKey read =
        lk::ReadTypedKey(Text(a, "text"), Page.TextLanguage(), Page.DecimalSeparator());
    Json table = nullptr;
    if (read.Table) {
      table = Fields()
                  .Add("key", read.Table->Key)
                  .Add("code", read.Table->Code)
                  .Add("caption", read.Table->Caption)
                  .Add("rows", read.Table->Rows);
    }
    return Fields().Add("table", std::move(table)).Add("message", read.Message);
  }
  if (call == "answerCsv") {
    const lk::CodeParse<lk::TeacherKey> parsed = lk::ParseTeacherKey(Text(a, "text"));
    return parsed.Value ? lk::WriteAnswerCsv(*parsed.Value, Page.TextLanguage(),
                                             lk::CsvConventionFor(Page.DecimalSeparator()))
                        : std::string();
  }
  // The teacher's class overview, apart from the form's lab.
  if (call == "overviewOpen") {
    const std::optional<PassedFiles> files = Files(request);
    if (!files) {
      return "";
    }
    std::string messages;
    for (const lk::CsvFileError& error :
         lk::AddOverviewFiles(Page.Overview, files->Inputs, files->Names)) {
      messages += (messages.empty() ? "" : "\n") +
                  lk::OpenErrorText(error.Error, files->Names[error.File], Page.TextLanguage());
    }
    return messages;
  }
  if (call == "overviewRemove") {
    const std::optional<std::int64_t> position = Integer(a, "position");
    if (position && (*position < 0 || !Page.Overview.Remove(static_cast<std::size_t>(*position)))) {
      Refuse("no such file in the overview");
    }
    return nullptr;
  }
  if (call == "overviewSetKey") {
    Page.Overview.SetKey(Text(a, "text"));
    return nullptr;
  }
  if (call == "overviewContent") {
    return Parsed(lk::OverviewContentJson(
        Page.Overview.Content(Page.DecimalSeparator(), Page.TextLanguage())));
  }
  // The overview as a CSV table in the conventions of the user's decimal separator, its
  // byte-order mark too.
  if (call == "overviewCsv") {
    return Page.Overview.Csv(Page.TextLanguage(), lk::CsvConventionFor(Page.DecimalSeparator()));
  }

  lk::FormCore* core = Started();
  if (core == nullptr) {
    return nullptr;
  }
  // The page's language changed, with the reference picture of that language: the core draws
  // the plot again over it and tells the evaluation again in the language; choice, positions and
  // records stay. The core lets the old picture go before the new one is made: its fixed memory
  // has no room for a third picture of the plot's size beside the bytes passed in and the plot's
  // own.
  if (call == "setLanguage") {
    if (!PictureFits(request)) {
      return false;
    }
    core->ChangeLanguage(Flag(a, "english") ? lk::Language::English : lk::Language::German,
                         [&] { return Picture(request); });
    return true;
  }
  // The decimal separator of the page's language; the evaluation page shows its numbers with it.
  if (call == "setDecimalSeparator") {
    core->SetDecimalSeparator(Text(a, "text"));
    return nullptr;
  }
  // An event of a dialog: its state as the dialog's model decides it (web/dialogs_bridge.cpp).
  if (call == "dialogEvent") {
    const std::string state =
        DialogEvent(*core, Text(a, "dialog"), Text(a, "control"), Text(a, "value"));
    return state.empty() ? Json(nullptr) : Parsed(state);
  }
  // The page runs in a learning platform that took the session.
  if (call == "platformConnected") {
    core->ConnectPlatform(Flag(a, "resume"), Text(a, "suspendData"), PlatformCount(a),
                          Text(a, "lessonMode"));
    return nullptr;
  }
  if (call == "platformAnswered") {
    lk::PlatformReadBack answer{Flag(a, "taken"), PlatformCount(a), std::nullopt};
    if (const auto kept = a.find("suspendData"); kept != a.end() && kept->is_string()) {
      answer.SuspendData = kept->get<std::string>();
    }
    core->PlatformAnswered(answer);
    return nullptr;
  }
  if (call == "platformFailed") {
    core->PlatformFailed();
    return nullptr;
  }
  if (call == "platformLeaving") {
    return core->PlatformLeaving();
  }
  if (call == "choose") {
    const std::optional<std::int64_t> choice = Integer(a, "choice");
    if (choice && !core->Choose(static_cast<std::int32_t>(*choice))) {
      Refuse("no such choice");
    }
    return nullptr;
  }
  // Keys: the core's InputKey; modifiers as bits (1 Shift, 2 Ctrl, 4 Alt, 8 Meta); the focused
  // control's FormControl value, or -1 for none of the form's.
  if (call == "keyPressed") {
    const std::optional<std::int64_t> key = Integer(a, "key");
    if (!key || *key < 0 || *key > static_cast<std::int64_t>(lk::InputKey::Other)) {
      Refuse("no such key");
      return nullptr;
    }
    const lk::KeyAction action =
        core->KeyPressed(static_cast<lk::InputKey>(*key),
                         static_cast<lk::Modifiers>(Integer(a, "modifiers").value_or(0) & 15),
                         ControlOf(Integer(a, "focused").value_or(-1)));
    return Fields()
        .Add("outcome", static_cast<int>(action.Outcome))
        .Add("control", static_cast<int>(action.Control))
        .Add("wrapped", action.Wrapped);
  }
  if (call == "hold") {
    core->HoldThumb(Flag(a, "held"));
    return nullptr;
  }
  // "Info" (1), "Daten" (2) and "Auswertung" (3).
  if (call == "openPage") {
    const std::optional<std::int64_t> page = Integer(a, "page");
    if (!page || *page < 1 || *page > 3) {
      Refuse("no such page");
      return nullptr;
    }
    core->OpenPage(static_cast<lk::FormPage>(*page));
    return nullptr;
  }
  if (call == "leavePage") {
    core->LeavePage();
    return nullptr;
  }
  if (call == "end") {
    core->End();
    return nullptr;
  }
  if (call == "record") {
    core->Record();
    return nullptr;
  }
  if (call == "save") {
    return core->Save();
  }
  if (call == "setStudentName") {
    core->SetStudentName(Text(a, "text"));
    return nullptr;
  }
  // "Öffnen…": all files join the evaluation, or none when one is not such a table; the message
  // that names the bad file, line and field, or "".
  if (call == "openFiles") {
    const std::optional<PassedFiles> files = Files(request);
    if (!files) {
      return "";
    }
    const std::optional<lk::CsvFileError> error = core->OpenFiles(files->Inputs);
    return error ? lk::OpenErrorText(error->Error, files->Names[error->File],
                                     core->State().TextLanguage)
                 : std::string();
  }
  if (call == "settleExpired") {
    core->SettleTimerExpired();
    return nullptr;
  }
  // The tab stop after or before the given control (its FormControl value, or -1 for none), as
  // its FormControl value, or -1 when there is none.
  if (call == "nextTabStop") {
    const std::optional<lk::FormControl> next =
        core->NextTabStop(ControlOf(Integer(a, "from").value_or(-1)), Flag(a, "forward"));
    return next ? static_cast<int>(*next) : -1;
  }
  // What the window shows, for the page's own drawing and reading.
  if (call == "state") {
    const lk::FormState state = core->State();
    return Fields()
        .Add("choice", state.Choice)
        .Add("page", static_cast<int>(state.Page))
        .Add("positions", {state.Positions.X, state.Positions.Y, state.Positions.Stretch})
        .Add("cursor", static_cast<int>(state.Cursor))
        .Add("studentName", state.StudentName);
  }
  // What the plot shows, for screen readers.
  if (call == "describe") {
    const lk::FormState state = core->State();
    const lk::SupernovaRecord* entry =
        state.Mode() == lk::FormMode::Reference ? nullptr : state.SelectedSupernova;
    return lk::DescribePlot(entry, entry != nullptr ? state.Position(lk::ScrollBarId::X) : 0,
                            entry != nullptr ? state.Position(lk::ScrollBarId::Y) : 0,
                            entry != nullptr ? state.Position(lk::ScrollBarId::Stretch) : 0,
                            state.DecimalSeparator, state.TextLanguage);
  }
  // The name of the printed page (the printer's file), and the line under its title with the
  // student's name, or "" without one.
  if (call == "printed") {
    const lk::EvaluationPrint printed = core->PrintedEvaluation();
    return Fields().Add("documentName", printed.DocumentName).Add("nameLine", printed.NameLine);
  }
  // Whether the page may go now without losing records.
  if (call == "mayClose") {
    return core->MayClose();
  }
  if (call == "diagramShapes") {
    return DiagramShapes(*core);
  }
  // The data page's picture with the redshifts from spectra (PNG bytes where the pointer points),
  // or null while the lesson holds them back.
  if (call == "dataPicture") {
    if (core->State().ShownAnswers != lk::Answers::Shown) {
      return nullptr;
    }
    const bool english = Flag(a, "english");
    return {
        {"pointer", reinterpret_cast<std::uintptr_t>(english ? lk::embedded::DataPictureEnglish
                                                             : lk::embedded::DataPictureGerman)},
        {"size",
         english ? lk::embedded::DataPictureEnglishSize : lk::embedded::DataPictureGermanSize}};
  }
  Refuse("no such call");
  return nullptr;
}

}  // namespace

// The calls of the page: one generic call with a message in JSON, and the three that a drag or
// a scroll makes at every step, with numbers (a JSON round trip at every pointer move would cost
// the drag its speed). The build exports what is marked EMSCRIPTEN_KEEPALIVE here, and in the
// test build what is marked LK_TEST_EXPORT (web/CMakeLists.txt reads the marks).
extern "C" {

// Room for the next request, of the given number of bytes: its JSON text, followed by the bytes
// it passes (a picture, files, random bytes).
EMSCRIPTEN_KEEPALIVE std::uint8_t* lk_incoming(std::int32_t bytes) {
  Page.Incoming.assign(bytes > 0 ? static_cast<std::size_t>(bytes) : 0, 0);
  return Page.Incoming.data();
}

// The request passed in before, whose JSON text {"call": name, ...} takes its first `jsonBytes`
// bytes: the answer as JSON (UTF-8, NUL-terminated, valid until the next call), "null" for
// nothing.
EMSCRIPTEN_KEEPALIVE const char* lk_call(std::int32_t jsonBytes) {
  Request request;
  request.Payload = std::move(Page.Incoming);
  Page.Incoming.clear();
  if (jsonBytes < 0 || static_cast<std::size_t>(jsonBytes) > request.Payload.size()) {
    Refuse("a request longer than what was passed in");
    Page.Reply = "null";
    return Page.Reply.c_str();
  }
  const auto end = request.Payload.begin() + jsonBytes;
  const auto* text = reinterpret_cast<const char*>(request.Payload.data());
  request.Arguments = Parsed({text, static_cast<std::size_t>(jsonBytes)});
  request.Payload.erase(request.Payload.begin(), end);
  const auto call = request.Arguments.find("call");
  if (!request.Arguments.is_object() || call == request.Arguments.end() || !call->is_string()) {
    Refuse("no such request");
    Page.Reply = "null";
    return Page.Reply.c_str();
  }
  const std::string name = call->get<std::string>();
  // Invalid UTF-8 in a text typed is replaced, not refused.
  Page.Reply = Handle(name, request).dump(-1, ' ', false, Json::error_handler_t::replace);
  return Page.Reply.c_str();
}

// A position of a bar (0 xscrollbar, 1 yscrollbar, 2 stretch) from the page's drawn bar: the
// position itself, or with `relative` a step from where the bar stands (an arrow, the trough).
EMSCRIPTEN_KEEPALIVE void lk_set_position(std::int32_t bar, std::int32_t position,
                                          std::int32_t relative) {
  lk::FormCore* core = Started();
  if (const auto id = BarOf(bar); core != nullptr && id) {
    core->SetPosition(*id, relative != 0 ? core->State().Position(*id) + position : position);
  }
}

// A pointer on the plot: its id, its phase (0 down, 1 move, 2 up, 3 cancel), where it is in plot
// pixels, its kind (0 mouse, 1 finger, 2 pen) and the mouse button (0 none, 1 left, 2 right,
// 3 middle, 4 another). Whether the form took it (1; the page then captures it) and the cursor
// over the plot after it, times 2 (0 none of its own, 1 a hand that can grab, 2 one that holds).
EMSCRIPTEN_KEEPALIVE std::int32_t lk_pointer(double id, std::int32_t phase, double x, double y,
                                             std::int32_t kind, std::int32_t button) {
  lk::FormCore* core = Started();
  if (core == nullptr) {
    return 0;
  }
  if (phase < 0 || phase > 3 || kind < 0 || kind > 2 || button < 0 || button > 4) {
    Refuse("no such pointer event");
    return 0;
  }
  const lk::PointerEvent pointer{
      static_cast<std::int64_t>(id),      static_cast<lk::PointerPhase>(phase), x, y,
      static_cast<lk::PointerKind>(kind), static_cast<lk::MouseButton>(button)};
  const bool taken = core->PointersOnPlot({&pointer, 1});
  return (taken ? 1 : 0) + 2 * static_cast<std::int32_t>(core->State().Cursor);
}

// The wheel over a bar (0 to 2) or over the plot (-1): its sideways and upright movement in
// eighths of a degree as the window's toolkit counts them (a notch away from the user +120
// upright), and the modifiers as for keys. 1 when the form took it (the page then does not
// scroll).
EMSCRIPTEN_KEEPALIVE std::int32_t lk_wheel_turned(std::int32_t bar, std::int32_t sideways,
                                                  std::int32_t upright, std::int32_t modifiers) {
  lk::FormCore* core = Started();
  if (core == nullptr) {
    return 0;
  }
  std::optional<lk::ScrollBarId> id;
  if (bar != -1) {
    id = BarOf(bar);
    if (!id) {
      return 0;
    }
  }
  return core->WheelTurned(id, sideways, upright, static_cast<lk::Modifiers>(modifiers & 15)) ? 1
                                                                                              : 0;
}

#ifdef LICHTKURVEN_WEB_TEST_BUILD
// The core's redraws since the window was created, for the page's tests.
LK_TEST_EXPORT double lk_redraws() {
  return Started() != nullptr ? static_cast<double>(Page.View.redraws) : 0;
}

// The redraw alone `times` times at the given positions, showing nothing, for the benchmark of
// the test build; milliseconds are the page's to measure.
LK_TEST_EXPORT void lk_time_redraw(std::int32_t x, std::int32_t y, std::int32_t stretch,
                                   std::int32_t times) {
  lk::FormCore* core = Started();
  if (core != nullptr && core->State().SelectedSupernova != nullptr) {
    TimeRedraw(*core, x, y, stretch, times);
  }
}
#endif
}
