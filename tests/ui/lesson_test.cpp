// A lesson that holds the answers back, in the window: where the setting comes from (the option,
// the system's file in the configuration folders), what the data page and the evaluation show
// before and after the fifth record, and the dialog "Für Lehrkräfte…".

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "tests/support/control_by_id.h"
#include "tests/support/offscreen_application.h"
#include "ui/TForm1.h"
#include "ui/controls.h"
#include "ui/lab_dialogs.h"
#include "ui/lesson_setup.h"

namespace lk {
namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication("test_window_lesson"));

// Configuration folders of the test's own: each can be given a lesson file, and XDG_CONFIG_DIRS
// names them, in order, while the test runs.
class LessonFolders {
 public:
  explicit LessonFolders(int count) : saved_(qgetenv("XDG_CONFIG_DIRS")) {
    QStringList dirs;
    for (int i = 0; i < count; ++i) {
      const QString dir = root_.filePath(QStringLiteral("xdg%1").arg(i));
      QDir().mkpath(dir);
      dirs << dir;
    }
    dirs_ = dirs;
    qputenv("XDG_CONFIG_DIRS", dirs.join(QLatin1Char(':')).toUtf8());
  }
  ~LessonFolders() { qputenv("XDG_CONFIG_DIRS", saved_); }
  LessonFolders(const LessonFolders&) = delete;
  LessonFolders& operator=(const LessonFolders&) = delete;

  // Writes the lesson file into the folder with the given number.
  QString Write(int folder, const QByteArray& text) const {
    const QString dir = QDir(dirs_[folder]).filePath(QStringLiteral("lichtkurven"));
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(QStringLiteral("lichtkurven.conf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }

 private:
  QTemporaryDir root_;
  QStringList dirs_;
  QByteArray saved_;
};

struct SourceCase {
  const char* name;
  bool option;
  // The files of three folders in XDG order; an empty text is no file.
  std::vector<QByteArray> files;
  bool held;
  bool fromFile;
  int fileRead;  // the folder whose file was read, or -1
};

void PrintTo(const SourceCase& c, std::ostream* out) {
  *out << c.name;
}

class LessonSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(LessonSource, TakesTheOptionAndTheFirstFileOfTheConfigurationFolders) {
  const SourceCase& c = GetParam();
  const LessonFolders folders(3);
  std::vector<QString> paths;
  for (int i = 0; i < static_cast<int>(c.files.size()); ++i) {
    paths.push_back(c.files[static_cast<std::size_t>(i)].isEmpty()
                        ? QString()
                        : folders.Write(i, c.files[static_cast<std::size_t>(i)]));
  }
  const LessonSetup setup = ReadLessonSetup(c.option);
  EXPECT_EQ(setup.Settings.HoldBackAnswers, c.held);
  EXPECT_EQ(setup.FromOption, c.option);
  EXPECT_EQ(setup.FromSystemFile, c.fromFile);
  EXPECT_EQ(setup.SystemFile,
            c.fileRead < 0 ? QString() : paths[static_cast<std::size_t>(c.fileRead)]);
}

const QByteArray On = "[lesson]\nhold-back-answers=true\n";
const QByteArray Off = "[lesson]\nhold-back-answers=false\n";

INSTANTIATE_TEST_SUITE_P(
    Sources, LessonSource,
    ::testing::Values(
        SourceCase{"Nothing", false, {}, false, false, -1},
        SourceCase{"OptionAlone", true, {}, true, false, -1},
        SourceCase{"FileInTheSecondFolder", false, {"", On, Off}, true, true, 1},
        // The first folder that has the file wins, even where it says false.
        SourceCase{"FirstFileSaysFalse", false, {Off, On}, false, false, 0},
        // Nothing turns off what the file turns on: the option only adds.
        SourceCase{"FileOnOptionToo", true, {On}, true, true, 0},
        SourceCase{"OptionOnFileOff", true, {Off}, true, false, 0},
        SourceCase{"YesInCapitals", false, {"[lesson]\nhold-back-answers = YES\n"}, true, true, 0},
        SourceCase{"OtherSection", false, {"[other]\nhold-back-answers=true\n"}, false, false, 0},
        SourceCase{
            "NoWordForTrue", false, {"[lesson]\nhold-back-answers=maybe\n"}, false, false, 0}),
    [](const ::testing::TestParamInfo<SourceCase>& row) { return std::string(row.param.name); });

TEST(LessonFoldersDefault, AreEtcXdgWhenTheVariableIsEmptyAndRelativeOnesDoNotCount) {
  const QByteArray saved = qgetenv("XDG_CONFIG_DIRS");
  qputenv("XDG_CONFIG_DIRS", "relative/dir:");
  const QString file = SystemLessonFile();
  EXPECT_TRUE(file.isEmpty() || file == QStringLiteral("/etc/xdg/lichtkurven/lichtkurven.conf"));
  qputenv("XDG_CONFIG_DIRS", saved);
}

// The window started with the system's file that holds the answers back.
class HeldBackWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    filePath = folders.Write(0, On);
    form = std::make_unique<TForm1>(ReadLessonSetup(false));
    form->showMaximized();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override {
    form.reset();
    QLocale::setDefault(QLocale::system());
  }

  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  void Record(QRadioButton* radio, int stretch) {
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, radio->height() / 2));
    Control<QScrollBar>(*form, "stretch")->setValue(stretch);
    Click(Control<QPushButton>(*form, "record"));
  }
  QStringList Row(int row) const {
    QStringList cells;
    for (int column = 0; column < Control<QTableWidget>(*form, "evaluationTable")->columnCount();
         ++column) {
      cells << Control<QTableWidget>(*form, "evaluationTable")->item(row, column)->text();
    }
    return cells;
  }
  static QImage Shown(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  LessonFolders folders{1};
  QString filePath;
  std::unique_ptr<TForm1> form;
};

const QString Dash = QStringLiteral("\u2013");

TEST_F(HeldBackWindow, ShowsTheOwnValuesUntilTheFifthRecordThenTheSpectraAndTheFit) {
  ASSERT_TRUE(form->Lesson().Settings.HoldBackAnswers);
  // The data page: the picture without the redshifts, and words without them.
  Click(Control<QPushButton>(*form, "data"));
  EXPECT_EQ(Control<Image>(*form, "dataPicture")->Picture(),
            DataHeldBackImage(Language::German)
                .convertToFormat(Control<Image>(*form, "dataPicture")->Picture().format()));
  EXPECT_EQ(Shown(Control<Image>(*form, "dataPicture")), DataHeldBackImage(Language::German));
  EXPECT_FALSE(Control<Image>(*form, "dataPicture")
                   ->accessibleDescription()
                   .contains(QStringLiteral("0,478")));
  Click(Control<QPushButton>(*form, "dataBack"));

  Record(Control<QRadioButton>(*form, "choiceSN1995K"), 47);   // SN 1995K
  Record(Control<QRadioButton>(*form, "choiceSN2002kd"), 74);  // SN 2002kd
  Record(Control<QRadioButton>(*form, "choiceSN2003eq"), 83);  // SN 2003eq
  Record(Control<QRadioButton>(*form, "choiceSN1997ck"), 96);  // SN 1997ck
  Click(Control<QPushButton>(*form, "evaluation"));
  ASSERT_EQ(Control<QTableWidget>(*form, "evaluationTable")->rowCount(), 4);
  EXPECT_EQ(Row(0), (QStringList{"SN 1995K", "0,47", Dash, Dash}));
  EXPECT_EQ(Row(3), (QStringList{"SN 1997ck", "0,96", Dash, Dash}));
  EXPECT_FALSE(Control<QLabel>(*form, "fitLine")->text().contains(QStringLiteral("b = ")))
      << Control<QLabel>(*form, "fitLine")->text().toStdString();
  EXPECT_TRUE(Control<QLabel>(*form, "fitLine")->text().contains(QStringLiteral("noch 1")))
      << Control<QLabel>(*form, "fitLine")->text().toStdString();
  EXPECT_TRUE(Control<QLabel>(*form, "surveyLine")->text().isEmpty());
  EXPECT_FALSE(Control<Image>(*form, "evaluationDiagram")
                   ->accessibleDescription()
                   .contains(QStringLiteral("1,478")));
  Click(Control<QPushButton>(*form, "evaluationBack"));

  Record(Control<QRadioButton>(*form, "choiceSN2002fw"), 129);  // SN 2002fw, the fifth
  Click(Control<QPushButton>(*form, "evaluation"));
  ASSERT_EQ(Control<QTableWidget>(*form, "evaluationTable")->rowCount(), 5);
  EXPECT_EQ(Row(0), (QStringList{"SN 1995K", "0,47", "0,478", "-0,008"}));
  EXPECT_TRUE(Control<QLabel>(*form, "fitLine")->text().startsWith(QStringLiteral("b = ")))
      << Control<QLabel>(*form, "fitLine")->text().toStdString();
  EXPECT_FALSE(Control<QLabel>(*form, "surveyLine")->text().isEmpty());
  EXPECT_TRUE(Control<Image>(*form, "evaluationDiagram")
                  ->accessibleDescription()
                  .contains(QStringLiteral("1,478")));
  Click(Control<QPushButton>(*form, "evaluationBack"));
  // The lesson is done: the data page shows its redshifts too.
  Click(Control<QPushButton>(*form, "data"));
  EXPECT_EQ(Shown(Control<Image>(*form, "dataPicture")), DataImage(Language::German));
  EXPECT_TRUE(Control<Image>(*form, "dataPicture")
                  ->accessibleDescription()
                  .contains(QStringLiteral("0,478")));
}

TEST_F(HeldBackWindow, TheDialogForTeachersTellsWhereTheSettingComesFromAndClosesWithEsc) {
  Click(Control<QPushButton>(*form, "info"));
  Control<QPushButton>(*form, "forTeachers")->setFocus();
  Click(Control<QPushButton>(*form, "forTeachers"));
  auto* dialog = form->findChild<QDialog*>(QStringLiteral("TeachersDialog"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  EXPECT_TRUE(dialog->isModal());
  const auto* state = dialog->findChild<QLabel*>(QStringLiteral("state"));
  ASSERT_NE(state, nullptr);
  EXPECT_TRUE(state->text().contains(filePath)) << state->text().toStdString();
  const auto* howTo = dialog->findChild<QLabel*>(QStringLiteral("howTo"));
  ASSERT_NE(howTo, nullptr);
  EXPECT_TRUE(howTo->text().contains(QStringLiteral("--hold-back-answers")));
  EXPECT_TRUE(howTo->text().contains(QStringLiteral("hold-back-answers=true")));
  // The guide lists every answer: a lesson that holds them back does not offer it.
  EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("openGuide")), nullptr);
  // Esc closes it, and the focus is back on the button.
  const QPointer<QDialog> open(dialog);
  // (The offscreen platform leaves the window active under its dialog: the key goes to the
  // dialog, as a desktop delivers it.)
  QTest::keyClick(dialog, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return open.isNull(); }, 10000));
  EXPECT_TRUE(Control<QFrame>(*form, "infoPage")->isVisible());
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return QApplication::focusWidget() == Control<QPushButton>(*form, "forTeachers"); },
      10000));
}

// What the printed page (the PDF printer's text) and the saved table of one record hold.
struct Outputs {
  QString Printed;
  QByteArray Saved;
};
Outputs PrintAndSaveOneRecord(TForm1& form, const QString& folder) {
  const LabDialogs saved = Dialogs();
  const QString pdf = QDir(folder).filePath(QStringLiteral("seite.pdf"));
  const QString csv = QDir(folder).filePath(QStringLiteral("tabelle.csv"));
  Dialogs().SetUpPrinter = [&](QWidget*, QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  };
  Dialogs().SavePath = [&](QWidget*, const QString&, const QString&) { return csv; };
  QTest::mouseClick(
      Control<QRadioButton>(form, "choiceSN1995K"), Qt::LeftButton, {},
      QPoint(7, Control<QRadioButton>(form, "choiceSN1995K")->height() / 2));  // SN 1995K
  Control<QScrollBar>(form, "stretch")->setValue(47);
  QTest::mouseClick(Control<QPushButton>(form, "record"), Qt::LeftButton);
  QTest::mouseClick(Control<QPushButton>(form, "evaluation"), Qt::LeftButton);
  QTest::mouseClick(Control<QPushButton>(form, "print"), Qt::LeftButton);
  QTest::mouseClick(Control<QPushButton>(form, "save"), Qt::LeftButton);
  Dialogs() = saved;
  Outputs outputs;
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (reader.waitForFinished(60000) && reader.exitCode() == 0) {
    outputs.Printed = QString::fromUtf8(reader.readAllStandardOutput());
  }
  QFile file(csv);
  if (file.open(QIODevice::ReadOnly)) {
    outputs.Saved = file.readAll();
  }
  return outputs;
}

// Paper and file hold back what the screen holds back: the printed diagram without the axis of
// the spectra, the line b = 1 and the fit, the table without z from spectra; the same steps in a
// window that shows the answers print and save them.
TEST_F(HeldBackWindow, NeitherPaperNorFileHoldsTheAnswersBeforeTheFifthRecord) {
  const QTemporaryDir folder;
  const Outputs held = PrintAndSaveOneRecord(*form, folder.path());
  ASSERT_TRUE(held.Printed.contains(QStringLiteral("SN 1995K"))) << held.Printed.toStdString();
  ASSERT_TRUE(held.Saved.contains("SN 1995K")) << held.Saved.toStdString();
  form.reset();
  QFile::remove(filePath);
  TForm1 plain(ReadLessonSetup(false));
  ASSERT_FALSE(plain.Lesson().Settings.HoldBackAnswers);
  plain.showMaximized();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
  const Outputs shown = PrintAndSaveOneRecord(plain, folder.path());
  for (const char* answer : {"1 + z aus Spektren", "b = 1: Zeitdilatation",
                             "Ausgleichskurve (1 + z)", "0,478", "-0,008"}) {
    EXPECT_FALSE(held.Printed.contains(QString::fromUtf8(answer))) << answer;
    EXPECT_TRUE(shown.Printed.contains(QString::fromUtf8(answer))) << answer;
  }
  EXPECT_FALSE(held.Saved.contains("0,478")) << held.Saved.toStdString();
  EXPECT_TRUE(shown.Saved.contains("0,478")) << shown.Saved.toStdString();
}

TEST(PlainWindow, TheDialogSaysTheAnswersAreShown) {
  const LessonFolders folders(1);
  TForm1 form(ReadLessonSetup(false));
  form.showMaximized();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_FALSE(form.Lesson().Settings.HoldBackAnswers);
  QTest::mouseClick(Control<QPushButton>(form, "info"), Qt::LeftButton);
  QTest::mouseClick(Control<QPushButton>(form, "forTeachers"), Qt::LeftButton);
  auto* dialog = form.findChild<QDialog*>(QStringLiteral("TeachersDialog"));
  ASSERT_NE(dialog, nullptr);
  const auto* state = dialog->findChild<QLabel*>(QStringLiteral("state"));
  ASSERT_NE(state, nullptr);
  EXPECT_TRUE(state->text().contains(QStringLiteral("gezeigt"))) << state->text().toStdString();
  // The guide of the source tree, for a program run from its build tree.
  const auto* guide = dialog->findChild<QPushButton*>(QStringLiteral("openGuide"));
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->isEnabled());
  EXPECT_TRUE(
      TeachersGuidePath(Language::English).endsWith(QStringLiteral("teachers-guide.en.html")));
  dialog->reject();
}

}  // namespace
}  // namespace lk
