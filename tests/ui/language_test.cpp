/*
 * Checks the window's texts in two ways. One half runs the probe or the program as a child process
 * under prepared locale variables, splits the printed lines into a map and compares them with a
 * table of German and English texts. The other half builds TForm1 in this process and measures
 * texts with the controls' own font metrics. There the translator and the program language are
 * shared by the whole test process, so they must be set before the form is built and put back to
 * German afterwards.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/translations.h"
#include "form/evaluation.h"
#include "form/form_description.h"
#include "form/lab.h"
#include "form/lab_texts.h"
#include "form/task_line.h"
#include "tests/support/control_by_id.h"
#include "tests/support/offscreen_application.h"
#include "ui/TForm1.h"
#include "ui/controls.h"

namespace lk {
namespace {

// Registered during static initialisation, because GoogleTest needs its environments before the
// tests start. GoogleTest takes ownership of the object, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication("test_window_language"));

// Runs a command and returns what it printed on both outputs.
std::string RunCommand(const std::string& command, int* status = nullptr) {
  // Joining the error output to the standard output puts a child's warnings into the failure
  // messages, and lets the no-display message be found on either output.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  // On this path the status is left untouched. Both callers still fail: the probe test on its
  // empty map, the no-display test because its initial status 0 is not exit code 1.
  if (pipe == nullptr) {
    return {};
  }
  std::string output;
  char buffer[4096];
  // A line longer than 4095 characters arrives in several pieces; appending them unchanged
  // restores it.
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    output += buffer;
  }
  // Waits for the child and yields a wait status, not an exit code: on Linux, exit code 1 arrives
  // as 256. Callers have to decode it with WIFEXITED and WEXITSTATUS.
  const int result = pclose(pipe);
  if (status != nullptr) {
    *status = result;
  }
  return output;
}

// The probe's "name<TAB>text" lines.
std::map<std::string, std::string> ProbeLines(const std::string& output) {
  std::map<std::string, std::string> lines;
  std::size_t start = 0;
  while (start < output.size()) {
    const std::size_t end = output.find('\n', start);
    // For a last line without a line break, end is npos; the difference is then still larger than
    // the rest, and substr stops at the end of the string.
    const std::string line = output.substr(start, end - start);
    const std::size_t tab = line.find('\t');
    // Lines without a tab, such as warnings from the joined error output, are skipped. The split
    // is at the first tab: "end<TAB>Exit" gives the key "end" and the value "Exit", and a repeated
    // name keeps its last value.
    if (tab != std::string::npos) {
      lines[line.substr(0, tab)] = line.substr(tab + 1);
    }
    // Has to leave the loop here: npos + 1 wraps to 0, and the scan would start again from the
    // beginning without end.
    if (end == std::string::npos) {
      break;
    }
    start = end + 1;
  }
  return lines;
}

// What the user reads, in German and in English.
struct Text {
  // Must match the name the probe prints, letter for letter, since it is the key looked up in the
  // map.
  const char* name;
  // An owning string, because the German helper returns a temporary that a plain pointer would
  // outlive. The English texts are literals and need no copy.
  std::string german;
  const char* english;
};

// The German caption of a control of the window's description.
std::string German(std::string_view control) {
  // Reads the caption from the window's description, so a changed German caption changes the
  // expectation too, while its English counterpart below has to be edited by hand.
  return std::string(CaptionKey(ControlWithId(control)).German);
}
// Rows are found by name, so their order is free, but a row without a matching probe line fails
// the test. ErrorText is the same in both languages because the probe throws that very word.
// ZText, InfoText and DataText are missing here because they are checked separately.
const std::vector<Text> kTexts = {
    {"Title", std::string(WindowDescription.Caption), "Lichtkurven"},
    {"shiftXCaption", German("shiftXCaption"), "Shift: left <--> right"},
    {"shiftYCaption", German("shiftYCaption"), "Shift: down <--> up"},
    {"stretchCaption", German("stretchCaption"),
     "Compression of the time axis by the factor 1/(z+1)"},
    {"redshiftCaption", German("redshiftCaption"), "Redshift z"},
    {"referenceCaption", German("referenceCaption"),
     // The designation and z held together on the second line.
     "Light curve of the supernova SN\u00A01990N\u00A0(\u00A0z\u00A0=\u00A00.003\u00A0)"},
    {"credit", German("credit"), "Lichtkurven team 2026"},
    {"referenceChoice", German("referenceChoice"), "Reference light curve"},
    {"choiceSN1995K", German("choiceSN1995K"), "Supernova SN 1995K"},
    {"choiceSN1997ck", German("choiceSN1997ck"), "Supernova SN 1997ck"},
    {"choiceSN2002fw", German("choiceSN2002fw"), "Supernova SN 2002fw"},
    {"choiceSN2002kd", German("choiceSN2002kd"), "Supernova SN 2002kd"},
    {"choiceSN2003eq", German("choiceSN2003eq"), "Supernova SN 2003eq"},
    {"end", German("end"), "Exit"},
    {"info", German("info"), "Info"},
    {"data", German("data"), "Data"},
    {"infoBack", German("infoBack"), "Back"},
    {"dataBack", German("dataBack"), "Back"},
    {"record", German("record"), "Record"},
    {"evaluation", German("evaluation"), "Evaluation"},
    {"save", German("save"), "Save…"},
    {"evaluationBack", German("evaluationBack"), "Back"},
    {"evaluationTableHeader", "z aus der Lichtkurve", "z from the light curve"},
    {"fitLine", "Noch keine Werte", "No values yet"},
    {"InfoName", "Info: Lichtkurven von High-z-Supernovae",
     "Info: Light Curves of High-z Supernovae"},
    {"DataName", "Daten: Quellen der Lichtkurven und Rotverschiebungen",
     "Data: sources of the light curves and redshifts"},
    {"ReferencePicture", "German", "English"},
    {"InfoPicture", "German", "English"},
    {"DataPicture", "German", "English"},
    {"ScrollHere", "Hierher scrollen", "Scroll here"},
    {"plotAreaName", "Diagramm", "Chart"},
    {"shiftXName", "Verschiebung: links <--> rechts", "Shift: left <--> right"},
    {"PlotName", "Lichtkurven-Diagramm", "Light curve chart"},
    {"PlotDescription", "Supernova SN 1995K in Rot über der Referenz-Lichtkurve",
     "Supernova SN 1995K in red over the reference light curve"},
    {"ErrorTitle", "Lichtkurven", "Light Curves"},
    {"ErrorText", "Testfehler", "Testfehler"},
    {"UnknownTitle", "Lichtkurven", "Light Curves"},
    {"UnknownText", "Unbekannter Fehler", "Unknown error"},
};

// Phrases of the screen-reader texts of the pages, and what is not in them.
struct Phrases {
  // Substrings that must occur in the probe's InfoText; the search is case-sensitive.
  std::vector<const char*> info;
  // The same for DataText.
  std::vector<const char*> data;
  const char* absent;  // a phrase of the other language
};
// The decimal comma here belongs to the language, not to the number settings: the case with German
// text and LC_NUMERIC=en_US still expects "z = 0,003" in the page text, although its z field reads
// "0.25".
const Phrases kGermanPhrases = {{"Standardkerzen", "Faktor z + 1", "z = 0,003", "Expansion"},
                                {"SN 1990N: Lira", "z = 0,478.", "Fehlerbalken"},
                                "standard candles"};
// The absent phrase is the first info phrase of the other language, so a page text left
// untranslated fails twice: its own phrase is missing and the foreign one is found.
const Phrases kEnglishPhrases = {{"standard candles", "factor z + 1", "z = 0.003", "expansion"},
                                 {"SN 1990N: Lira", "z = 0.478.", "error bars"},
                                 "Standardkerzen"};

// The final line break is part of the comparison, so the message has to be the last thing the
// program prints.
const char* const kGermanNoDisplay =
    "Lichtkurven: Keine grafische Anzeige gefunden. Bitte auf einem Desktop starten (ohne "
    "Anzeige: QT_QPA_PLATFORM=offscreen).\n";
const char* const kEnglishNoDisplay =
    "Lichtkurven: No graphical display found. Please start the program on a desktop (without a "
    "display: QT_QPA_PLATFORM=offscreen).\n";

struct LanguageCase {
  // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores and
  // must be unique in the suite.
  const char* name;
  // Pasted between env's options and the quoted program, so it can hold several assignments
  // separated by spaces, or be empty.
  const char* environment;  // set after every language and regional variable has been removed
  bool english;
  // The z field after the probe sets the stretch to 25, that is 0.25, written with the decimal
  // sign of the number settings.
  const char* zText;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LanguageCase; without it a failure would print the struct's raw bytes.
void PrintTo(const LanguageCase& row, std::ostream* out) {
  *out << row.name;
}

// The display variables go too, or the program would find a screen on a developer's desktop and
// the no-display test could not work. The probe is unaffected, as it sets its own offscreen
// platform. The trailing space is needed because the case's assignments are appended directly.
const char* const kClearedEnvironment =
    "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LANG -u DISPLAY -u "
    "WAYLAND_DISPLAY -u QT_QPA_PLATFORM ";

// Holds no state; both tests below run once per environment, in fresh processes.
class LanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageTest, WindowReadsInTheChosenLanguage) {
  const LanguageCase& c = GetParam();
  // The single quotes keep a path with spaces in one piece for the shell.
  const std::string output =
      RunCommand(std::string(kClearedEnvironment) + c.environment + " '" + LK_PROBE + "'");
  const std::map<std::string, std::string> shown = ProbeLines(output);
  // Stops here if nothing could be parsed, and shows the raw output, which usually tells why the
  // probe did not start.
  ASSERT_FALSE(shown.empty()) << output;
  for (const Text& text : kTexts) {
    const auto it = shown.find(text.name);
    // Must be fatal, since the next line dereferences the iterator.
    ASSERT_NE(it, shown.end()) << text.name << "\n" << output;
    EXPECT_EQ(it->second, c.english ? text.english : text.german) << text.name;
  }
  // Kept out of the text table because it depends on LC_NUMERIC as well as on the language. A
  // missing line makes at() throw, which GoogleTest reports as a failure.
  EXPECT_EQ(shown.at("ZText"), c.zText);
  const Phrases& phrases = c.english ? kEnglishPhrases : kGermanPhrases;
  for (const char* phrase : phrases.info) {
    EXPECT_NE(shown.at("InfoText").find(phrase), std::string::npos) << phrase;
  }
  for (const char* phrase : phrases.data) {
    EXPECT_NE(shown.at("DataText").find(phrase), std::string::npos) << phrase;
  }
  EXPECT_EQ(shown.at("InfoText").find(phrases.absent), std::string::npos);
}

TEST_P(LanguageTest, NoDisplayMessageIsInTheChosenLanguage) {
  const LanguageCase& c = GetParam();
  int status = 0;
  const std::string output = RunCommand(
      std::string(kClearedEnvironment) + c.environment + " '" + LK_PROGRAM + "'", &status);
  // The exit code has a meaning only after a normal exit, so this check comes first and is fatal.
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string line = c.english ? kEnglishNoDisplay : kGermanNoDisplay;
  // Only the tail is compared, so toolkit messages printed earlier do not matter. The length check
  // keeps the subtraction below from wrapping around.
  ASSERT_GE(output.size(), line.size()) << output;
  EXPECT_EQ(output.substr(output.size() - line.size()), line) << output;
}

// LANGUAGE outranks LANG for the texts but not for the numbers. With LANG=fr_FR and
// LANGUAGE=fr:en:de, French is passed over, English is chosen, and z keeps the French comma,
// "0,25". With nothing set, the texts are German and the number has the point of the C locale.
INSTANTIATE_TEST_SUITE_P(
    Environments, LanguageTest,
    ::testing::Values(
        LanguageCase{"German", "LANG=de_DE.UTF-8", false, "0,25"},
        LanguageCase{"English", "LANG=en_US.UTF-8", true, "0.25"},
        LanguageCase{"ThirdLanguageFallsBackToGerman", "LANG=fr_FR.UTF-8", false, "0,25"},
        LanguageCase{"EnglishWithGermanNumbers", "LANG=en_GB.UTF-8 LC_NUMERIC=de_DE.UTF-8", true,
                     "0,25"},
        LanguageCase{"GermanWithEnglishNumbers", "LANG=de_AT.UTF-8 LC_NUMERIC=en_US.UTF-8", false,
                     "0.25"},
        LanguageCase{"FirstKnownLanguageWins", "LANG=fr_FR.UTF-8 LANGUAGE=fr:en:de", true, "0,25"},
        LanguageCase{"GermanBeforeEnglish", "LANG=en_US.UTF-8 LANGUAGE=de:en", false, "0.25"},
        LanguageCase{"NothingSet", "", false, "0.25"}),
    [](const ::testing::TestParamInfo<LanguageCase>& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------------------------
// Every caption fits its control at the layout's sizes, in both languages.

struct FitLanguage {
  const char* name;
  // Being empty also serves as the mark for German in the tests below. It must not be null, as its
  // first character is read.
  const char* translation;  // the program's translation file, empty for German
};
void PrintTo(const FitLanguage& row, std::ostream* out) {
  *out << row.name;
}

// Supplies a maximised form in the language of the parameter. The form is built in SetUp rather
// than as a plain member, because the language has to be in place first.
class CaptionFitTest : public ::testing::TestWithParam<FitLanguage> {
 protected:
  void SetUp() override {
    if (*GetParam().translation != '\0') {
      // A fatal failure here skips the test body, so form_ is not used while null; TearDown still
      // runs and copes with a form that was not built.
      ASSERT_TRUE(translator_.load(QString::fromLatin1(GetParam().translation)));
      // Qt stores only the pointer, so the translator has to live until TearDown removes it.
      QCoreApplication::installTranslator(&translator_);
      SetProgramLanguage(Language::English);
    }
    form_ = std::make_unique<TForm1>();
    form_->showMaximized();
  }
  void TearDown() override {
    // The form goes first, so that removing the translator does not send a language change to a
    // living window.
    form_.reset();
    QCoreApplication::removeTranslator(&translator_);
    // The language is a process-wide setting; left on English, it would leak into the tests that
    // follow.
    SetProgramLanguage(Language::German);
  }

  std::unique_ptr<TForm1> form_;

 private:
  QTranslator translator_;
};

TEST_P(CaptionFitTest, EveryCaptionFitsItsControl) {
  TForm1& f = *form_;
  // Makes sure the intended language is really shown: "end" must read "Ende" exactly when no
  // translation was loaded. Otherwise the measurements would pass for the wrong texts.
  ASSERT_EQ(Control<QPushButton>(f, "end")->text() == "Ende", *GetParam().translation == '\0');
  // One-line labels: the text within the width, one line of the font within the height.
  for (QLabel* label : {Control<QLabel>(f, "shiftXCaption"), Control<QLabel>(f, "shiftYCaption"),
                        Control<QLabel>(f, "redshiftCaption"), Control<QLabel>(f, "credit")}) {
    const QFontMetrics metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width())
        << label->text().toStdString();
    EXPECT_LE(metrics.height(), label->height()) << label->text().toStdString();
  }
  // Wrapped labels: every word within the width, and the wrapped lines within the height.
  for (QLabel* label :
       {Control<QLabel>(f, "stretchCaption"), Control<QLabel>(f, "referenceCaption")}) {
    const QFontMetrics metrics(label->font());
    // The height of 1000 merely leaves room to wrap at the label's width. A single word wider than
    // the label cannot be broken, so it widens the result and fails the width check.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, label->width(), 1000),
                                               Qt::AlignLeft | Qt::TextWordWrap, label->text());
    EXPECT_LE(wrapped.width(), label->width()) << label->text().toStdString();
    EXPECT_LE(wrapped.height(), label->height()) << label->text().toStdString();
  }
  // Radio buttons and push buttons: indicator, spacing and text, or text and margins.
  for (QWidget* control : std::initializer_list<QWidget*>{
           Control<QRadioButton>(f, "choiceSN1995K"), Control<QRadioButton>(f, "choiceSN1997ck"),
           Control<QRadioButton>(f, "referenceChoice"), Control<QRadioButton>(f, "choiceSN2002fw"),
           Control<QRadioButton>(f, "choiceSN2002kd"), Control<QRadioButton>(f, "choiceSN2003eq"),
           Control<QPushButton>(f, "data"), Control<QPushButton>(f, "end"),
           Control<QPushButton>(f, "infoBack"), Control<QPushButton>(f, "dataBack"),
           Control<QPushButton>(f, "info")}) {
    // The size hint takes in what the style draws around the text. The caption for the message is
    // read as a property because the list holds plain QWidget pointers.
    EXPECT_LE(control->sizeHint().width(), control->width())
        << control->objectName().toStdString()
        << control->property("text").toString().toStdString();
    // Measured against the font, not the size hint, so the style's vertical margins do not count.
    EXPECT_LE(control->fontMetrics().height(), control->height());
  }
  // The credit line stays on its page.
  EXPECT_LE(Control<QLabel>(f, "credit")->geometry().right(),
            Control<QFrame>(f, "infoPage")->width() - 2);
}

// The strip under the panels in the window's language: the task line follows what the class does,
// the legend names the red drawing only while a supernova is chosen, and every text of the strip
// fits (the task line in two lines).
TEST_P(CaptionFitTest, TheStripFollowsTheStateAndItsTextsFit) {
  TForm1& f = *form_;
  const Language language = *GetParam().translation == '\0' ? Language::German : Language::English;
  const auto click = [](QWidget* control) {
    // Clicks near the left edge, where a radio button has its indicator; the default point, the
    // centre, could lie beside a short caption and miss.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(7, control->height() / 2));
  };
  // Uses the form core's own function, so the rows check which text appears and when, not its
  // wording.
  const auto chosen = [language](const char* designation) {
    return QString::fromStdString(ChosenLegendText(designation, language));
  };
  struct Row {
    const char* what;
    // Works on the state left by the rows before it, so the rows are one continuous story and
    // cannot be reordered or run alone.
    std::function<void()> act;
    TaskStep step;
    QString legend;  // the red drawing's line, empty where it is hidden
  };
  // Opening and closing the evaluation leaves both step and legend alone. Choosing the reference
  // hides the legend but keeps the step, because SN 1995K has already been recorded.
  const std::vector<Row> rows = {
      {"the start", [] {}, TaskStep::ChooseSupernova, {}},
      {"SN 1995K chosen", [&] { click(Control<QRadioButton>(f, "choiceSN1995K")); },
       TaskStep::MatchCurve, chosen("SN 1995K")},
      {"the stretch moved", [&] { Control<QScrollBar>(f, "stretch")->setValue(47); },
       TaskStep::MatchCurve, chosen("SN 1995K")},
      {"\"Übernehmen\"", [&] { click(Control<QPushButton>(f, "record")); }, TaskStep::ChooseNext,
       chosen("SN 1995K")},
      {"\"Auswertung\" open", [&] { click(Control<QPushButton>(f, "evaluation")); },
       TaskStep::ChooseNext, chosen("SN 1995K")},
      {"\"zurück\"", [&] { click(Control<QPushButton>(f, "evaluationBack")); },
       TaskStep::ChooseNext, chosen("SN 1995K")},
      {"the reference",
       [&] { click(Control<QRadioButton>(f, "referenceChoice")); },
       TaskStep::ChooseNext,
       {}},
      {"the other four recorded",
       [&] {
         // Three are recorded in the loop and SN 2003eq after it; with SN 1995K that makes five,
         // which moves the task on to reading the evaluation. SN 2003eq comes last and so stays in
         // the legend.
         for (QRadioButton* radio : {Control<QRadioButton>(f, "choiceSN1997ck"),
                                     Control<QRadioButton>(f, "choiceSN2002fw"),
                                     Control<QRadioButton>(f, "choiceSN2002kd")}) {
           click(radio);
           Control<QScrollBar>(f, "stretch")->setValue(90);
           click(Control<QPushButton>(f, "record"));
         }
         click(Control<QRadioButton>(f, "choiceSN2003eq"));
         Control<QScrollBar>(f, "stretch")->setValue(40);
         click(Control<QPushButton>(f, "record"));
       },
       TaskStep::ReadEvaluation, chosen("SN 2003eq")},
      {"one moved again",
       [&] {
         // One more than the present value, since a scroll bar reports nothing when set to the
         // value it already has.
         Control<QScrollBar>(f, "shiftX")->setValue(Control<QScrollBar>(f, "shiftX")->value() + 1);
       },
       TaskStep::MatchCurve, chosen("SN 2003eq")},
  };
  for (const Row& row : rows) {
    row.act();
    // Names the row in failures of the checks below it; the trace ends with the loop's pass.
    SCOPED_TRACE(row.what);
    EXPECT_EQ(Control<QLabel>(f, "taskLine")->text().toStdString(), TaskText(row.step, language));
    // isVisible also requires visible parents, so the row with the evaluation open proves that the
    // strip stays on screen beside that page.
    EXPECT_EQ(Control<QLabel>(f, "chosenLegend")->isVisible(), !row.legend.isEmpty());
    EXPECT_EQ(Control<Swatch>(f, "chosenCurveSwatch")->isVisible(), !row.legend.isEmpty());
    if (!row.legend.isEmpty()) {
      EXPECT_EQ(Control<QLabel>(f, "chosenLegend")->text(), row.legend);
    }
  }
  EXPECT_TRUE(Control<QFrame>(f, "lessonStrip")->isVisible());
  EXPECT_EQ(Control<QLabel>(f, "referenceLegend")->text().toStdString(),
            CaptionOf(ControlWithId("referenceLegend"), language));

  // Every step's words within two lines of the task line; the legend's lines within theirs.
  const QFontMetrics metrics(Control<QLabel>(f, "taskLine")->font());
  // Measures the texts straight from the core, independent of the step the form has reached.
  for (const TaskStep step : {TaskStep::ChooseSupernova, TaskStep::MatchCurve, TaskStep::ChooseNext,
                              TaskStep::ReadEvaluation}) {
    const QString text = QString::fromUtf8(std::string(TaskText(step, language)).c_str());
    const QRect wrapped =
        metrics.boundingRect(QRect(0, 0, Control<QLabel>(f, "taskLine")->width(), 1000),
                             Qt::AlignLeft | Qt::TextWordWrap, text);
    EXPECT_LE(wrapped.width(), Control<QLabel>(f, "taskLine")->width()) << text.toStdString();
    EXPECT_LE(wrapped.height(), Control<QLabel>(f, "taskLine")->height()) << text.toStdString();
    // With a line spacing of 20 pixels the limit is 60; two lines take about 40 and pass.
    EXPECT_LT(wrapped.height(), 3 * metrics.lineSpacing()) << text.toStdString();
  }
  for (QLabel* line : {Control<QLabel>(f, "referenceLegend"), Control<QLabel>(f, "chosenLegend")}) {
    // The walk above left SN 2003eq in the legend; this measures the line with SN 2002kd instead.
    // The reference line keeps its text.
    line->setText(line == Control<QLabel>(f, "referenceLegend") ? line->text()
                                                                : chosen("SN 2002kd"));
    const QFontMetrics legend(line->font());
    EXPECT_LE(legend.horizontalAdvance(line->text()), line->width()) << line->text().toStdString();
    EXPECT_LE(legend.height(), line->height());
  }
}

// The lab's texts come from the form core in the language the program chose; each one fits its
// control in either language: the buttons, the widest status line, the table's header and the
// evaluation page's lines.
TEST(LabCaptionFitTest, EveryLabTextFitsItsControlInBothLanguages) {
  // One form serves both languages: the texts are written into its controls directly, so no
  // translator is needed.
  TForm1 f;
  f.showMaximized();
  const std::pair<QPushButton*, std::string_view> buttons[] = {
      {Control<QPushButton>(f, "record"), "record"},
      {Control<QPushButton>(f, "evaluation"), "evaluation"},
      {Control<QPushButton>(f, "evaluationBack"), "evaluationBack"},
      {Control<QPushButton>(f, "save"), "save"},
      {Control<QPushButton>(f, "open"), "open"},
      {Control<QPushButton>(f, "print"), "print"}};
  // The last number is z in hundredths, 148 for 1,48.
  const LabEstimate widest{3, 306, 372, 148};  // SN 2002kd, z = 1,48
  for (const Language language : {Language::German, Language::English}) {
    for (const auto& [button, name] : buttons) {
      const std::string caption(CaptionOf(ControlWithId(name), language));
      button->setText(QString::fromUtf8(caption.c_str()));
      EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    }
    // Puts the text into the label and measures it as the label would lay it out, wrapping only
    // where the label wraps. The line count is a separate limit because a label may be taller than
    // the lines it should hold: for one line the height must stay below two line spacings.
    const auto fits = [](QLabel* label, const std::string& text, int lines) {
      label->setText(QString::fromStdString(text));
      const QFontMetrics metrics(label->font());
      const QRect needed = metrics.boundingRect(
          QRect(0, 0, label->width(), 1000),
          Qt::AlignLeft | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
      EXPECT_LE(needed.width(), label->width()) << text;
      EXPECT_LE(needed.height(), label->height()) << text;
      EXPECT_LT(needed.height(), (lines + 1) * metrics.lineSpacing()) << text;  // lines
    };
    fits(Control<QLabel>(f, "recordStatus"), RecordStatusText(widest, ",", language), 1);
    // A lab without records supplies both the fit line here and the survey line further down.
    const EvaluationContent empty = DescribeEvaluation(Lab(), ",", language, Answers::Shown);
    fits(Control<QLabel>(f, "fitLine"), empty.FitLine, 1);
    Lab single;  // the fit of one point says why it has no error
    single.Records().Record(widest);
    fits(Control<QLabel>(f, "fitLine"),
         DescribeEvaluation(single, ",", language, Answers::Shown).FitLine, 1);
    fits(Control<QLabel>(f, "surveyLine"), empty.SurveyLine, 2);
    Lab pooled;
    pooled.Records().Record(widest);
    // The file brings 120 estimates, a three-digit count, in addition to the lab's own record.
    pooled.AddFiles({LabFile{"a", std::vector<LabEstimate>(120, widest)}});
    fits(Control<QLabel>(f, "pointsLine"),
         DescribeEvaluation(pooled, ",", language, Answers::Shown).PointsLine, 1);
    // The header can have a font of its own, so the table's font would not do for measuring.
    const QFontMetrics header(
        Control<QTableWidget>(f, "evaluationTable")->horizontalHeader()->font());
    // Every caption is held against the width of column 0. With the 8 pixels added, a caption 92
    // pixels wide needs a column of at least 100.
    for (const std::string_view caption : EvaluationHeader(language)) {
      EXPECT_LE(header.horizontalAdvance(QString::fromUtf8(std::string(caption).c_str())) + 8,
                Control<QTableWidget>(f, "evaluationTable")->columnWidth(0))
          << caption;
    }
  }
}

// The English path starts with ":/", so the translation is read from the resources built into the
// test binary, not from the disk.
INSTANTIATE_TEST_SUITE_P(Languages, CaptionFitTest,
                         ::testing::Values(FitLanguage{"German", ""},
                                           FitLanguage{"English", ":/i18n/lichtkurven_en.qm"}),
                         [](const ::testing::TestParamInfo<FitLanguage>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace lk
