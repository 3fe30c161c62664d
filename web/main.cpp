// The browser edition's bridge to the form core: the page forwards every action of the user here
// and shows what the core asks of it through Module.page. Catalogue entries, bars, pages and
// controls are passed as small integers; a value the core does not know is refused with a message
// to the page, never passed on.
#include <emscripten/emscripten.h>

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
#ifdef LICHTKURVEN_WEB_TEST_BUILD
#include "form/form_benchmark.h"
#endif

// The data page's pictures with the redshifts from spectra, written in by the build
// (cmake/EmbedBytes.cmake).
namespace lk::embedded {
extern const unsigned char DataPictureGerman[];
extern const std::size_t DataPictureGermanSize;
extern const unsigned char DataPictureEnglish[];
extern const std::size_t DataPictureEnglishSize;
}  // namespace lk::embedded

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
EM_JS(void, PageEnableControl, (int control, int enabled), {
  Module.page.enableControl(control, enabled !== 0);
});
// The evaluation anew: the status line after a record ("" leaves it), the page's texts as JSON,
// the diagram's RGBA bytes, whether the values from spectra are shown (the data page too), and the
// data page's words for screen readers as far as they show.
EM_JS(void, PageShowLab, (const char* status, const char* content, const std::uint8_t* rgba,
                          int width, int height, int answersShown, const char* dataText), {
  Module.page.showLab(UTF8ToString(status), UTF8ToString(content), rgba, width, height,
                      answersShown !== 0, UTF8ToString(dataText));
});
EM_JS(void, PageAskToSave, (), { Module.page.askToSave(); });
// The status line under "Ende" (Label7).
EM_JS(void, PageShowStatus, (const char* text), { Module.page.showStatus(UTF8ToString(text)); });
// The strip under the form: the step of the task line (TaskStep), its text, and the legend's line
// of the red drawing ("" in reference mode).
EM_JS(void, PageShowTask, (int step, const char* task, const char* chosen), {
  Module.page.showTask(step, UTF8ToString(task), UTF8ToString(chosen));
});
// The class code was set: its text ("" for none) and whether it stays; the row of the unknowns
// shows with a code.
EM_JS(void, PageShowClassCode, (const char* code, int fixed), {
  Module.page.showClassCode(UTF8ToString(code), fixed !== 0);
});
// Offers the bytes as a file; 1 once the page has handed them to the browser.
EM_JS(int, PageSaveFile, (const char* bytes, int length, const char* name), {
  return Module.page.saveFile(HEAPU8.slice(bytes, bytes + length), UTF8ToString(name)) ? 1 : 0;
});
// The learning platform is to be told the lesson's state: the report as JSON,
// {"status": "incomplete" | "completed", "score": 0..100, "suspendData": "...",
//  "interactions": [{"place", "id", "type": "numeric", "response", "result"}, ...]}.
EM_JS(void, PageReportToPlatform, (const char* report), {
  Module.page.reportToPlatform(UTF8ToString(report));
});
// clang-format on

namespace {

using lk::Bitmap;
using lk::Color;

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
    PageAnnouncePlot();
  }
  void Close() override {
    PageClose();
  }
  void EnableControl(lk::FormControl control, bool enabled) override {
    PageEnableControl(static_cast<int>(control), enabled ? 1 : 0);
  }
  void ShowLab(const lk::LabView& lab) override;
  // The page puts the question and tells the messages in its own language.
  void AskToSave(lk::Language /*language*/) override {
    PageAskToSave();
  }
  // The browser saves under the name offered (where the user may rename it, the page never
  // hears of it); a download that cannot start is a failure the page has told.
  lk::SaveOutcome SaveFile(const std::string& bytes, const std::string& suggestedName,
                           lk::Language /*language*/) override {
    const bool handed =
        PageSaveFile(bytes.data(), static_cast<int>(bytes.size()), suggestedName.c_str()) != 0;
    return {handed ? lk::SaveResult::Saved : lk::SaveResult::Failed, suggestedName};
  }
  void ShowStatus(const std::string& text) override {
    PageShowStatus(text.c_str());
  }
  void ShowTask(const lk::TaskView& task) override {
    PageShowTask(static_cast<int>(task.Step), task.Task.c_str(), task.Chosen.c_str());
  }
  void ShowClassCode(const lk::ClassCodeView& code) override {
    PageShowClassCode(code.Code.c_str(), code.Fixed ? 1 : 0);
  }
  void ReportToPlatform(const lk::PlatformReport& report) override {
    std::string json = "{\"status\": ";
    json += report.Completed ? "\"completed\"" : "\"incomplete\"";
    json += ", \"score\": " + std::to_string(report.Score);
    json += ", \"suspendData\": " + lk::JsonString(report.SuspendData) + ", \"interactions\": [";
    for (const lk::PlatformInteraction& i : report.Interactions) {
      json += &i == report.Interactions.data() ? "" : ", ";
      json += "{\"place\": " + std::to_string(i.Place) + ", \"id\": " + lk::JsonString(i.Id) +
              R"(, "type": "numeric", "response": )" + lk::JsonString(i.Response) +
              ", \"result\": " + lk::JsonString(i.Result) + "}";
    }
    json += "]}";
    PageReportToPlatform(json.c_str());
  }

#ifdef LICHTKURVEN_WEB_TEST_BUILD
  // How many redraws the core has run, for the page's tests.
  std::int64_t redraws = 0;
#endif

 private:
  std::vector<std::uint32_t> rgba_;
  std::vector<std::uint32_t> diagram_;
};

PageView View;
std::unique_ptr<lk::FormCore> Core;
lk::Language PageLanguage = lk::Language::German;
std::vector<std::uint8_t> Incoming;
std::string Text;
std::string SessionTime;
// The class code of the lesson block, passed in before lk_start.
std::optional<lk::ClassCode> LessonCode;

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

// Whether a picture of the given size fits the bytes passed in; if not, the page hears why.
bool PictureFits(std::int32_t width, std::int32_t height) {
  if (width <= 0 || height <= 0 ||
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 > Incoming.size()) {
    PageRefuse("the reference picture does not fit what was passed in");
    return false;
  }
  return true;
}

// The picture passed in as RGBA bytes, rows from the top; it must fit (PictureFits).
Bitmap IncomingPicture(std::int32_t width, std::int32_t height) {
  Bitmap picture(width, height);
  Color* pixels = picture.Pixels();
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  for (std::size_t i = 0; i < count; ++i) {
    pixels[i] = lk::MakeColor(Incoming[4 * i], Incoming[4 * i + 1], Incoming[4 * i + 2]);
  }
  return picture;
}

// Files passed in for "Öffnen…", gathered until lk_open_files reads them all at once.
struct PendingFile {
  std::string Name;
  std::string Bytes;
};
std::vector<PendingFile> PendingFiles;

// The teacher's class overview, apart from the form's lab: its files gathered like those of
// "Öffnen…" until lk_overview_open reads them.
lk::ClassOverview Overview;
std::vector<PendingFile> OverviewPending;

// The name a file is told apart by: its name and a hash of its bytes (the page knows no folders).
std::string FileIdentity(const PendingFile& file) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : file.Bytes) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  }
  return file.Name + '\n' + std::to_string(hash);
}

std::string OverviewSeparator() {
  return Core != nullptr ? std::string(Core->State().DecimalSeparator) : std::string(",");
}

// The page draws the diagram at once: it shows the page's picture from the bytes passed.
void PageView::ShowLab(const lk::LabView& lab) {
  const std::string content = lk::EvaluationJson(lab.Content);
  const Bitmap diagram = lab.DrawDiagram();
  PageShowLab(lab.Status.c_str(), content.c_str(), ToRgba(diagram, diagram_), diagram.Width(),
              diagram.Height(), lab.ShownAnswers == lk::Answers::Shown ? 1 : 0,
              lab.DataPage.Text.c_str());
}

}  // namespace

extern "C" {

// Room for a text or a picture that the page passes in, of the given number of bytes.
EMSCRIPTEN_KEEPALIVE std::uint8_t* lk_incoming(std::int32_t bytes) {
  Incoming.assign(bytes > 0 ? static_cast<std::size_t>(bytes) : 0, 0);
  return Incoming.data();
}

// The window's creation: the reference picture, RGBA bytes of the given size passed in before,
// the language (0 German, 1 English) and the lesson's settings as the page's file carries them
// (bit 1: hold the answers back); then FormCreate. Returns 0, or -1 when the picture does not fit
// what was passed in.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_start(std::int32_t width, std::int32_t height,
                                           std::int32_t english, std::int32_t lesson) {
  if (!PictureFits(width, height)) {
    return -1;
  }
  PageLanguage = english != 0 ? lk::Language::English : lk::Language::German;
  Core = std::make_unique<lk::FormCore>(View, IncomingPicture(width, height), ",",
                                        lk::LessonSettings{(lesson & 1) != 0, LessonCode},
                                        PageLanguage);
  Core->FormCreate();
  return 0;
}

// The page's language changed (0 German, 1 English), with the reference picture of that
// language, RGBA bytes of the given size passed in before: the core draws the plot again over it
// and tells the evaluation again in the language; choice, positions and records stay. Returns 0,
// or -1 when the picture does not fit what was passed in.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_set_language(std::int32_t english, std::int32_t width,
                                                  std::int32_t height) {
  lk::FormCore* core = Started();
  if (core == nullptr || !PictureFits(width, height)) {
    return -1;
  }
  PageLanguage = english != 0 ? lk::Language::English : lk::Language::German;
  // The core lets the old picture go before the new one is made: its fixed memory has no room for
  // a third picture of the plot's size beside the bytes passed in and the plot's own.
  core->ChangeLanguage(PageLanguage, [&] { return IncomingPicture(width, height); });
  return 0;
}

// The decimal separator of the page's language (UTF-8, passed in before); the evaluation page
// shows its numbers with it. The evaluation is shown anew then, before the page first writes a
// number or opens a page (so not at the start, before the first picture).
EMSCRIPTEN_KEEPALIVE void lk_set_decimal_separator(std::int32_t bytes) {
  if (lk::FormCore* core = Started()) {
    core->SetDecimalSeparator(IncomingText(bytes));
  }
}

// The class code of the page's lesson block (UTF-8, passed in before), for lk_start to come.
// Returns 0, or -1 for a malformed code, which is left out.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_set_lesson_class_code(std::int32_t bytes) {
  const lk::CodeParse<lk::ClassCode> code = lk::ParseClassCode(IncomingText(bytes));
  LessonCode = code.Value;
  return code.Value ? 0 : -1;
}

// A class code typed into the dialog (UTF-8, passed in before): 0 taken, 1 refused because the
// code stays, 2 malformed; lk_class_code_message tells why for 1 and 2.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_enter_class_code(std::int32_t bytes) {
  lk::FormCore* core = Started();
  if (core == nullptr) {
    return 2;
  }
  const lk::ClassCodeAnswer answer = core->EnterClassCode(IncomingText(bytes));
  Text = answer.Message;
  return static_cast<std::int32_t>(answer.Outcome);
}

// A count the platform gave, none for -1 (it could not say).
std::optional<std::int32_t> PlatformCount(std::int32_t count) {
  return count >= 0 ? std::optional<std::int32_t>(count) : std::nullopt;
}

// The page runs in a learning platform that took the session: whether the platform resumes a
// lesson left earlier, its count of interactions (-1: unreadable), and, passed in before as one
// text, its lesson mode (the first `modeBytes` bytes) and what it kept of the lesson (the rest).
EMSCRIPTEN_KEEPALIVE void lk_platform_connected(std::int32_t resume, std::int32_t count,
                                                std::int32_t modeBytes, std::int32_t bytes) {
  if (lk::FormCore* core = Started()) {
    const std::string given = IncomingText(bytes);
    if (modeBytes < 0 || static_cast<std::size_t>(modeBytes) > given.size()) {
      PageRefuse("no such lesson mode");
      return;
    }
    const auto mode = static_cast<std::size_t>(modeBytes);
    core->ConnectPlatform(resume != 0, std::string_view(given).substr(mode), PlatformCount(count),
                          std::string_view(given).substr(0, mode));
  }
}

// What the platform answered to the report just made: whether it took every value and the
// commit, its count of interactions (-1: unreadable) and, when `readable`, its suspend data
// (passed in before).
EMSCRIPTEN_KEEPALIVE void lk_platform_answered(std::int32_t taken, std::int32_t count,
                                               std::int32_t readable, std::int32_t bytes) {
  if (lk::FormCore* core = Started()) {
    lk::PlatformReadBack answer{taken != 0, PlatformCount(count), std::nullopt};
    if (readable != 0) {
      answer.SuspendData = IncomingText(bytes);
    }
    core->PlatformAnswered(answer);
  }
}

// A call to the platform failed.
EMSCRIPTEN_KEEPALIVE void lk_platform_failed() {
  if (lk::FormCore* core = Started()) {
    core->PlatformFailed();
  }
}

// The page leaves the platform: 1 when it is to write the session's time and exit.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_platform_leaving() {
  lk::FormCore* core = Started();
  return core != nullptr && core->PlatformLeaving() ? 1 : 0;
}

// The time of the session, from its milliseconds, as the platform writes a time span.
// The page asks for it while it carries a report, in the middle of another call whose text may be
// under way, so it has a buffer of its own.
EMSCRIPTEN_KEEPALIVE const char* lk_session_time(double milliseconds) {
  SessionTime = lk::SessionTimeText(static_cast<std::int64_t>(milliseconds));
  return SessionTime.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* lk_class_code_message() {
  return Text.c_str();
}

// A radio button chosen: -1 the reference, 0 to 4 the catalogue's entries, 5 to 9 the unknowns
// of the class code. Returns 0, or -1 for an index there is no entry for.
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

// A key with its modifiers (bits: 1 Shift, 2 Ctrl, 4 Alt, 8 Meta) and the focused control (its
// FormControl value, or -1 for none of the form's). Keys: 0 Left, 1 Right, 2 Up, 3 Down, 4 Page
// Up, 5 Page Down, 6 Home, 7 End, 8 Tab, 9 Enter, 10 Escape, 11 any other. What the page does,
// as outcome + 8 * control + 256 * wrapped: outcome 0 not the form's (the browser's), 1 handled
// (the browser does nothing more), 2 click the control, 3 focus it (wrapped: round the end of the
// tab order).
EMSCRIPTEN_KEEPALIVE std::int32_t lk_key_pressed(std::int32_t key, std::int32_t modifiers,
                                                 std::int32_t focused) {
  lk::FormCore* core = Started();
  if (core == nullptr) {
    return 0;
  }
  if (key < 0 || key > static_cast<std::int32_t>(lk::InputKey::Other)) {
    PageRefuse("no such key");
    return 0;
  }
  const lk::KeyAction action =
      core->KeyPressed(static_cast<lk::InputKey>(key), static_cast<lk::Modifiers>(modifiers & 15),
                       ControlOf(focused));
  return static_cast<std::int32_t>(action.Outcome) + 8 * static_cast<std::int32_t>(action.Control) +
         (action.Wrapped ? 256 : 0);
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

// A thumb pressed (1) or released (0).
EMSCRIPTEN_KEEPALIVE void lk_hold(std::int32_t held) {
  if (lk::FormCore* core = Started()) {
    core->HoldThumb(held != 0);
  }
}

// "Info" (1), "Daten" (2) and "Auswertung" (3).
EMSCRIPTEN_KEEPALIVE void lk_open_page(std::int32_t page) {
  lk::FormCore* core = Started();
  if (core == nullptr) {
    return;
  }
  if (page < 1 || page > 3) {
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

EMSCRIPTEN_KEEPALIVE void lk_end() {
  if (lk::FormCore* core = Started()) {
    core->End();
  }
}

// "Übernehmen".
EMSCRIPTEN_KEEPALIVE void lk_record() {
  if (lk::FormCore* core = Started()) {
    core->Record();
  }
}

// "Speichern…": 1 once the file was handed to the browser.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_save() {
  lk::FormCore* core = Started();
  return core != nullptr && core->Save() ? 1 : 0;
}

// The student's name as typed (UTF-8, passed in before).
EMSCRIPTEN_KEEPALIVE void lk_set_student_name(std::int32_t bytes) {
  if (lk::FormCore* core = Started()) {
    core->SetStudentName(IncomingText(bytes));
  }
}

// The student's name as the core keeps it (UTF-8, valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* lk_student_name() {
  lk::FormCore* core = Started();
  Text = core != nullptr ? std::string(core->State().StudentName) : std::string();
  return Text.c_str();
}

// The name of the printed page, the printer's file (UTF-8, valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* lk_document_file_name() {
  lk::FormCore* core = Started();
  Text = core != nullptr ? core->PrintedEvaluation().DocumentName : std::string();
  return Text.c_str();
}

// The line under the printed page's title with the student's name, or "" without one.
EMSCRIPTEN_KEEPALIVE const char* lk_printed_name() {
  lk::FormCore* core = Started();
  Text = core != nullptr ? core->PrintedEvaluation().NameLine : std::string();
  return Text.c_str();
}

// The evaluation's diagram as its shapes, for drawing it at the printer's resolution (UTF-8 JSON,
// valid until the next call): a list of [kind, x0, y0, x1, y1, colour, text, width, curve], kind
// the number of DiagramShape::Kind, colour "#rrggbb", curve the fitted curve's points as
// [x, y, x, y, ...] every quarter of a pixel (empty but for the curve).
EMSCRIPTEN_KEEPALIVE const char* lk_diagram_shapes() {
  lk::FormCore* core = Started();
  Text = "[";
  if (core == nullptr) {
    Text += "]";
    return Text.c_str();
  }
  const auto hex = [](lk::Color c) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t part : {lk::Red(c), lk::Green(c), lk::Blue(c)}) {
      text += digits[part >> 4];
      text += digits[part & 15];
    }
    return text;
  };
  // To thousandths of a pixel, without the C library's formatting (it would double the core).
  const auto number = [](double value) {
    // The curve may run far outside the diagram, where the clip hides it.
    const double held = value < -1.0e6 ? -1.0e6 : value > 1.0e6 ? 1.0e6 : value;
    const auto thousandths = static_cast<std::int64_t>(std::floor(held * 1000.0 + 0.5));
    const std::int64_t magnitude = thousandths < 0 ? -thousandths : thousandths;
    std::string fraction = std::to_string(magnitude % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    return (thousandths < 0 ? "-" : "") + std::to_string(magnitude / 1000) + "." + fraction;
  };
  const char* separator = "";
  for (const lk::DiagramShape& shape : core->PrintedEvaluation().Diagram) {
    std::string curve;
    if (shape.What == lk::DiagramShape::Kind::Fit) {
      for (const lk::DiagramCurvePoint& point : lk::DiagramFitCurve(shape.Exponent, 0.25)) {
        curve += (curve.empty() ? "" : ",") + number(point.X) + "," + number(point.Y);
      }
    }
    Text += separator;
    Text += "[" + std::to_string(static_cast<int>(shape.What)) + "," + std::to_string(shape.X0) +
            "," + std::to_string(shape.Y0) + "," + std::to_string(shape.X1) + "," +
            std::to_string(shape.Y1) + "," + lk::JsonString(hex(shape.Colour)) + "," +
            lk::JsonString(shape.Text) + "," + std::to_string(shape.Width) + ",[" + curve + "]]";
    separator = ",";
  }
  Text += "]";
  return Text.c_str();
}

// The data page's picture with the redshifts from spectra (PNG bytes), English (1) or German (0),
// or null while the lesson holds them back; lk_data_picture_size gives its length.
EMSCRIPTEN_KEEPALIVE const unsigned char* lk_data_picture(std::int32_t english) {
  lk::FormCore* core = Started();
  if (core == nullptr || core->State().ShownAnswers != lk::Answers::Shown) {
    return nullptr;
  }
  return english != 0 ? lk::embedded::DataPictureEnglish : lk::embedded::DataPictureGerman;
}

EMSCRIPTEN_KEEPALIVE std::int32_t lk_data_picture_size(std::int32_t english) {
  return static_cast<std::int32_t>(english != 0 ? lk::embedded::DataPictureEnglishSize
                                                : lk::embedded::DataPictureGermanSize);
}

// 1 where a lesson with the answers held back (1) or shown (0) offers the teacher's guide: in the
// page itself and in a class copy of such a lesson.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_offers_guide(std::int32_t holdBack) {
  return lk::OffersTeachersGuide(lk::LessonSettings{holdBack != 0}) ? 1 : 0;
}

// ---- The teacher's key (the dialog "Für Lehrkräfte…") ------------------------------------------

// A new teacher's key from the 12 random bytes passed in before (the page draws them from the
// browser's cryptographic source): {"key": "K7QM-2XTA-H3PW", "code": "RFE8CV"} (UTF-8 JSON, valid
// until the next call), or "" when fewer bytes were passed.
EMSCRIPTEN_KEEPALIVE const char* lk_new_key() {
  if (Incoming.size() < lk::TeacherKeySymbols) {
    PageRefuse("fewer random bytes than a key takes");
    Text.clear();
    return Text.c_str();
  }
  const lk::TeacherKey key = lk::MakeTeacherKey(
      std::span<const std::uint8_t, lk::TeacherKeySymbols>(Incoming.data(), lk::TeacherKeySymbols));
  Text = "{\"key\": " + lk::JsonString(lk::KeyText(key)) +
         ", \"code\": " + lk::JsonString(lk::CodeText(lk::ClassCodeOf(key))) + "}";
  return Text.c_str();
}

// What a typed key (bytes of UTF-8 passed in before) opens, in the page's language and number
// format (UTF-8 JSON, valid until the next call): {"table": null or {"key", "code", "caption",
// "rows": [[supernova, z, w - 1], ...]}, "message": "" or why the text is no key}.
EMSCRIPTEN_KEEPALIVE const char* lk_answer_table(std::int32_t bytes) {
  const std::string typed = IncomingText(bytes);
  const std::string decimal = Core ? std::string(Core->State().DecimalSeparator) : std::string(",");
  const lk::TypedKey read = lk::ReadTypedKey(typed, PageLanguage, decimal);
  Text = "{\"table\": ";
  if (read.Table) {
    Text += "{\"key\": " + lk::JsonString(read.Table->Key) +
            ", \"code\": " + lk::JsonString(read.Table->Code) +
            ", \"caption\": " + lk::JsonString(read.Table->Caption) + ", \"rows\": [";
    const char* separator = "";
    for (const auto& row : read.Table->Rows) {
      Text += separator;
      Text += "[" + lk::JsonString(row[0]) + ", " + lk::JsonString(row[1]) + ", " +
              lk::JsonString(row[2]) + "]";
      separator = ", ";
    }
    Text += "]}";
  } else {
    Text += "null";
  }
  Text += ", \"message\": " + lk::JsonString(read.Message) + "}";
  return Text.c_str();
}

// The answer table of a typed key (bytes of UTF-8 passed in before) as the file the window saves
// too, in the page's language and number format (UTF-8, valid until the next call); "" for what
// is no key.
EMSCRIPTEN_KEEPALIVE const char* lk_answer_csv(std::int32_t bytes) {
  const lk::CodeParse<lk::TeacherKey> parsed = lk::ParseTeacherKey(IncomingText(bytes));
  const std::string decimal = Core ? std::string(Core->State().DecimalSeparator) : std::string(",");
  Text = parsed.Value
             ? lk::WriteAnswerCsv(*parsed.Value, PageLanguage, lk::CsvConventionFor(decimal))
             : std::string();
  return Text.c_str();
}

// The answer to the question of "Ende": 0 Speichern, 1 Verwerfen, 2 Abbrechen.
EMSCRIPTEN_KEEPALIVE void lk_answer_save_question(std::int32_t answer) {
  lk::FormCore* core = Started();
  if (core == nullptr) {
    return;
  }
  if (answer < 0 || answer > 2) {
    PageRefuse("no such answer");
    return;
  }
  core->AnswerSaveQuestion(static_cast<lk::SaveAnswer>(answer));
}

// 1 when the page may go now without losing records.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_may_close() {
  lk::FormCore* core = Started();
  return core == nullptr || core->MayClose() ? 1 : 0;
}

// The most bytes of a file that "Öffnen…" reads; the page passes at most one byte more of a
// larger file, which the reader then refuses as too large.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_max_file_bytes() {
  return static_cast<std::int32_t>(lk::MaxCsvBytes);
}

// A file for "Öffnen…": its name (nameBytes of UTF-8) followed by its bytes, passed in before.
// Files gather until lk_open_files.
EMSCRIPTEN_KEEPALIVE void lk_add_file(std::int32_t nameBytes, std::int32_t fileBytes) {
  if (nameBytes < 0 || fileBytes < 0 ||
      static_cast<std::size_t>(nameBytes) + static_cast<std::size_t>(fileBytes) > Incoming.size()) {
    PageRefuse("a file longer than what was passed in");
    return;
  }
  const auto* data = reinterpret_cast<const char*>(Incoming.data());
  PendingFiles.push_back({std::string(data, static_cast<std::size_t>(nameBytes)),
                          std::string(data + nameBytes, static_cast<std::size_t>(fileBytes))});
}

// Opens the files gathered: all join the evaluation, or none when one is not such a table. The
// message that names the bad file, line and field (UTF-8, valid until the next call), or "".
EMSCRIPTEN_KEEPALIVE const char* lk_open_files() {
  std::vector<PendingFile> files;
  files.swap(PendingFiles);
  lk::FormCore* core = Started();
  if (core == nullptr) {
    return "";
  }
  // The page knows no folders, and the files of a class often share the name the program offers:
  // a file is told apart by its name and its bytes, so that the same file opened again counts
  // once and another one of the same name counts too.
  std::vector<std::string> identities;
  identities.reserve(files.size());
  for (const PendingFile& file : files) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : file.Bytes) {
      hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    identities.push_back(file.Name + '\n' + std::to_string(hash));
  }
  std::vector<lk::CsvFileInput> inputs;
  inputs.reserve(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    inputs.push_back({identities[i], files[i].Bytes});
  }
  const std::optional<lk::CsvFileError> error = core->OpenFiles(inputs);
  Text = error ? lk::OpenErrorText(error->Error, files[error->File].Name, PageLanguage)
               : std::string();
  return Text.c_str();
}

// The message that a file could not be read (kind 0; the name passed in, of nameBytes) or saved
// (kind 1; the name followed by the browser's reason, of reasonBytes), in the page's language.
EMSCRIPTEN_KEEPALIVE const char* lk_file_message(std::int32_t kind, std::int32_t nameBytes,
                                                 std::int32_t reasonBytes) {
  if (kind < 0 || kind > 1 || nameBytes < 0 || reasonBytes < 0 ||
      static_cast<std::size_t>(nameBytes) + static_cast<std::size_t>(reasonBytes) >
          Incoming.size()) {
    PageRefuse("no such message, or texts longer than what was passed in");
    return "";
  }
  const std::string_view passed(reinterpret_cast<const char*>(Incoming.data()), Incoming.size());
  const std::string_view name = passed.substr(0, static_cast<std::size_t>(nameBytes));
  const std::string_view reason =
      passed.substr(static_cast<std::size_t>(nameBytes), static_cast<std::size_t>(reasonBytes));
  Text = kind == 0
             ? lk::FillIn(lk::LabTextOf(lk::LabText::ReadFailed, PageLanguage), {name})
             : lk::FillIn(lk::LabTextOf(lk::LabText::SaveFailed, PageLanguage), {name, reason});
  return Text.c_str();
}

EMSCRIPTEN_KEEPALIVE void lk_settle_expired() {
  if (lk::FormCore* core = Started()) {
    core->SettleTimerExpired();
  }
}

// The tab stop after (forward 1) or before the given control (its FormControl value, or -1 for
// none), as its FormControl value, or -1 when there is none.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_next_tab_stop(std::int32_t from, std::int32_t forward) {
  lk::FormCore* core = Started();
  if (core == nullptr) {
    return -1;
  }
  const std::optional<lk::FormControl> next = core->NextTabStop(ControlOf(from), forward != 0);
  return next ? static_cast<std::int32_t>(*next) : -1;
}

// The state, for the page's own drawing and reading.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_position(std::int32_t bar) {
  lk::FormCore* core = Started();
  const auto id = BarOf(bar);
  return core != nullptr && id ? core->State().Position(*id) : 0;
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
  return core != nullptr ? core->State().Choice : lk::ReferenceChoice;
}
EMSCRIPTEN_KEEPALIVE std::int32_t lk_page() {
  lk::FormCore* core = Started();
  return core != nullptr ? static_cast<std::int32_t>(core->State().Page) : 0;
}

// What the plot shows, for screen readers (UTF-8, NUL-terminated, valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* lk_describe() {
  lk::FormCore* core = Started();
  if (core == nullptr) {
    return "";
  }
  const lk::FormState state = core->State();
  const lk::SupernovaRecord* entry =
      state.Mode() == lk::FormMode::Reference ? nullptr : state.SelectedSupernova;
  Text = lk::DescribePlot(entry, entry != nullptr ? state.Position(lk::ScrollBarId::X) : 0,
                          entry != nullptr ? state.Position(lk::ScrollBarId::Y) : 0,
                          entry != nullptr ? state.Position(lk::ScrollBarId::Stretch) : 0,
                          state.DecimalSeparator, PageLanguage);
  return Text.c_str();
}

// A pointer on the plot: its id, its phase (0 down, 1 move, 2 up, 3 cancel), where it is in plot
// pixels, its kind (0 mouse, 1 finger, 2 pen) and the mouse button (0 none, 1 left, 2 right,
// 3 middle, 4 another). 1 when the form took it (the page then captures it).
EMSCRIPTEN_KEEPALIVE std::int32_t lk_pointer(double id, std::int32_t phase, double x, double y,
                                             std::int32_t kind, std::int32_t button) {
  lk::FormCore* core = Started();
  if (core == nullptr) {
    return 0;
  }
  if (phase < 0 || phase > 3 || kind < 0 || kind > 2 || button < 0 || button > 4) {
    PageRefuse("no such pointer event");
    return 0;
  }
  const lk::PointerEvent pointer{
      static_cast<std::int64_t>(id),      static_cast<lk::PointerPhase>(phase), x, y,
      static_cast<lk::PointerKind>(kind), static_cast<lk::MouseButton>(button)};
  return core->PointersOnPlot({&pointer, 1}) ? 1 : 0;
}
// The cursor over the plot: 0 none of its own, 1 a hand that can grab, 2 one that holds.
EMSCRIPTEN_KEEPALIVE std::int32_t lk_cursor() {
  lk::FormCore* core = Started();
  return core != nullptr ? static_cast<std::int32_t>(core->State().Cursor) : 0;
}

#ifdef LICHTKURVEN_WEB_TEST_BUILD
// The core's redraws since the window was created, for the page's tests.
EMSCRIPTEN_KEEPALIVE double lk_redraws() {
  return Started() != nullptr ? static_cast<double>(View.redraws) : 0;
}

// Milliseconds are the page's to measure: this runs the redraw alone `times` times at the given
// positions, showing nothing, for the benchmark of the test build.
EMSCRIPTEN_KEEPALIVE void lk_time_redraw(std::int32_t x, std::int32_t y, std::int32_t stretch,
                                         std::int32_t times) {
  lk::FormCore* core = Started();
  if (core == nullptr || core->State().SelectedSupernova == nullptr) {
    return;
  }
  // The window's reference and separator at the given positions; the picture goes nowhere.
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
  } host(*core, x, y, stretch);
  for (std::int32_t i = 0; i < times; ++i) {
    lk::FormBenchmark::RedrawWith(*core, host);
  }
}
#endif

// What the plot area is called for screen readers (UTF-8, NUL-terminated, valid until the next
// call).
EMSCRIPTEN_KEEPALIVE const char* lk_plot_area_name() {
  Text = std::string(lk::PlotAreaName(PageLanguage));
  return Text.c_str();
}

// --- The class overview ----------------------------------------------------------------------

// A file for the overview, of the name and the bytes passed in; they gather until
// lk_overview_open.
EMSCRIPTEN_KEEPALIVE void lk_overview_add_file(std::int32_t nameBytes, std::int32_t fileBytes) {
  if (nameBytes < 0 || fileBytes < 0 ||
      static_cast<std::size_t>(nameBytes) + static_cast<std::size_t>(fileBytes) > Incoming.size()) {
    PageRefuse("a file longer than what was passed in");
    return;
  }
  const auto* data = reinterpret_cast<const char*>(Incoming.data());
  OverviewPending.push_back({std::string(data, static_cast<std::size_t>(nameBytes)),
                             std::string(data + nameBytes, static_cast<std::size_t>(fileBytes))});
}

// Adds the files gathered that are tables; the messages for those that are none, one a line,
// or "".
EMSCRIPTEN_KEEPALIVE const char* lk_overview_open() {
  std::vector<PendingFile> files;
  files.swap(OverviewPending);
  std::vector<std::string> identities;
  std::vector<std::string> shown;
  for (const PendingFile& file : files) {
    identities.push_back(FileIdentity(file));
    shown.push_back(file.Name);
  }
  std::vector<lk::CsvFileInput> inputs;
  for (std::size_t i = 0; i < files.size(); ++i) {
    inputs.push_back({identities[i], files[i].Bytes});
  }
  Text.clear();
  for (const lk::CsvFileError& error : lk::AddOverviewFiles(Overview, inputs, shown)) {
    Text += (Text.empty() ? "" : "\n") +
            lk::OpenErrorText(error.Error, files[error.File].Name, PageLanguage);
  }
  return Text.c_str();
}

EMSCRIPTEN_KEEPALIVE void lk_overview_remove(std::int32_t position) {
  if (position < 0 || !Overview.Remove(static_cast<std::size_t>(position))) {
    PageRefuse("no such file in the overview");
  }
}

// The key as typed, of the bytes passed in.
EMSCRIPTEN_KEEPALIVE void lk_overview_set_key(std::int32_t bytes) {
  Overview.SetKey(IncomingText(bytes));
}

// The overview's content as JSON (lk::OverviewContentJson).
EMSCRIPTEN_KEEPALIVE const char* lk_overview_content() {
  Text = lk::OverviewContentJson(Overview.Content(OverviewSeparator(), PageLanguage));
  return Text.c_str();
}

// The overview as a CSV table in the conventions of the user's decimal separator.
EMSCRIPTEN_KEEPALIVE const char* lk_overview_csv() {
  Text = Overview.Csv(PageLanguage, lk::CsvConventionFor(OverviewSeparator()));
  return Text.c_str();
}
}
