// The lab in the window, driven by real input: estimates recorded with "Übernehmen", the
// evaluation page with its table, lines and diagram, saving, opening and printing through the
// window's dialogs (replaced here by answers of the test), and the question of "Ende".

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPointF>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRectF>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "form/lab_diagram.h"
#include "form/lab_texts.h"
#include "model/catalogue.h"
#include "plot/evaluation_diagram.h"
#include "tests/support/control_by_id.h"
#include "tests/support/form_core_seam.h"
#include "tests/support/offscreen_application.h"
#include "tests/support/window_fixture.h"
#include "tools/render/render.h"
#include "ui/TForm1.h"
#include "ui/controls.h"
#include "ui/lab_dialogs.h"
#include "ui/lab_print.h"
#include "ui/window_host.h"

namespace lk {
namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication("test_window_lab"));

// The window freshly started with a German number format, the toolkit's dialogs replaced by the
// test's answers.
class LabTest : public WindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Dialogs() = LabDialogs{};
    Dialogs().SavePath = [this](QWidget*, const QString& suggested, const QString&) {
      suggestedPaths.push_back(suggested);
      return savePath;
    };
    Dialogs().OpenPaths = [this](QWidget*, const QString&) { return openPaths; };
    Dialogs().SetUpPrinter = [this](QWidget*, QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdfPath);
      return true;
    };
    WindowFixture::SetUp();
  }
  void TearDown() override {
    WindowFixture::TearDown();
    Dialogs() = ToolkitDialogs();
    QLocale::setDefault(savedLocale_);
  }

  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  static void Choose(QRadioButton* radio) {
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, radio->height() / 2));
  }
  static void Key(Qt::Key key) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), key);
  }
  // Chooses the supernova, moves the stretch from its start by key and the drawing a little to
  // the right, and clicks "Übernehmen".
  void Record(QRadioButton* radio, int stretch, int right = 3) {
    Choose(radio);
    Control<QScrollBar>(*form, "stretch")->setFocus();
    for (int i = 0; i < stretch; ++i) {
      Key(Qt::Key_Right);
    }
    Control<QScrollBar>(*form, "shiftX")->setFocus();
    for (int i = 0; i < right; ++i) {
      Key(Qt::Key_Right);
    }
    Click(Control<QPushButton>(*form, "record"));
  }
  // Five estimates, the first of them replaced by a later one.
  void RecordFive() {
    Record(Control<QRadioButton>(*form, "choiceSN1995K"), 47);       // SN 1995K
    Record(Control<QRadioButton>(*form, "choiceSN2002kd"), 74);      // SN 2002kd
    Record(Control<QRadioButton>(*form, "choiceSN2003eq"), 83);      // SN 2003eq
    Record(Control<QRadioButton>(*form, "choiceSN1997ck"), 96);      // SN 1997ck
    Record(Control<QRadioButton>(*form, "choiceSN2002fw"), 129, 0);  // SN 2002fw
    Record(Control<QRadioButton>(*form, "choiceSN1995K"), 40, 5);    // SN 1995K again
  }

  QStringList TableRow(int row) const {
    QStringList cells;
    for (int column = 0; column < Control<QTableWidget>(*form, "evaluationTable")->columnCount();
         ++column) {
      const QTableWidgetItem* item =
          Control<QTableWidget>(*form, "evaluationTable")->item(row, column);
      cells << (item != nullptr ? item->text() : QStringLiteral("(none)"));
    }
    return cells;
  }
  std::vector<QStringList> Table() const {
    std::vector<QStringList> rows;
    for (int row = 0; row < Control<QTableWidget>(*form, "evaluationTable")->rowCount(); ++row) {
      rows.push_back(TableRow(row));
    }
    return rows;
  }

  // Clicks the button and returns the text of the message box it opens (which is closed), or
  // nothing when none opens.
  QString ClickAndReadMessage(QWidget* button) {
    QString text;
    QTimer::singleShot(0, [&text] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text = box->text();
        box->accept();
      }
    });
    Click(button);
    QCoreApplication::processEvents();
    return text;
  }

  // The question that "Ende" puts, once it is shown.
  QMessageBox* Question() const {
    QMessageBox* box = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
          box = form->findChild<QMessageBox*>();
          return box != nullptr && box->isVisible();
        },
        10000);
    return shown ? box : nullptr;
  }
  static QPushButton* AnswerButton(QMessageBox* box, LabText answer) {
    for (QAbstractButton* button : box->buttons()) {
      if (button->text().toStdString() == LabTextOf(answer, Language::German)) {
        return qobject_cast<QPushButton*>(button);
      }
    }
    return nullptr;
  }

  QString FilePath(const QString& name) const { return folder.filePath(name); }
  static QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Saves the records through "Speichern…" on the evaluation page.
  void SaveTo(const QString& path) {
    savePath = path;
    if (!Control<QFrame>(*form, "evaluationPage")->isVisible()) {
      Click(Control<QPushButton>(*form, "evaluation"));
    }
    Click(Control<QPushButton>(*form, "save"));
  }

  QTemporaryDir folder;
  QString savePath;
  QStringList openPaths;
  QString pdfPath;
  std::vector<QString> suggestedPaths;

 private:
  QLocale savedLocale_;
};

const std::vector<QStringList> FiveRows = {
    {"SN 1995K", "0,40", "0,478", "-0,078"}, {"SN 2002kd", "0,74", "0,735", "+0,005"},
    {"SN 2003eq", "0,83", "0,84", "-0,010"}, {"SN 1997ck", "0,96", "0,97", "-0,010"},
    {"SN 2002fw", "1,29", "1,30", "-0,010"},
};

// ---------------------------------------------------------------------------------------------
// Recording

TEST_F(LabTest, RecordsTheEstimatesShownAndReplacesOneOfTheSameSupernova) {
  EXPECT_FALSE(Control<QPushButton>(*form, "record")->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(*form, "save")->isEnabled());
  EXPECT_TRUE(Control<QLabel>(*form, "recordStatus")->text().isEmpty());
  EXPECT_EQ(Control<QTableWidget>(*form, "evaluationTable")->rowCount(), 0);
  EXPECT_TRUE(
      Control<QLabel>(*form, "fitLine")->text().startsWith(QString::fromUtf8("Noch keine Werte")));

  Record(Control<QRadioButton>(*form, "choiceSN1995K"), 47);
  EXPECT_EQ(Control<QLabel>(*form, "recordStatus")->text(),
            QString::fromUtf8("SN 1995K: z = 0,47 übernommen"));
  EXPECT_TRUE(Control<QPushButton>(*form, "save")->isEnabled());
  EXPECT_EQ(Table(), (std::vector<QStringList>{{"SN 1995K", "0,47", "0,478", "-0,008"}}));
  EXPECT_EQ(Control<QLabel>(*form, "fitLine")->text(), "b = 0,99 (ein Punkt, kein Fehler)");

  RecordFive();
  EXPECT_EQ(Control<QLabel>(*form, "recordStatus")->text(),
            QString::fromUtf8("SN 1995K: z = 0,4 übernommen"));
  EXPECT_EQ(Table(), FiveRows);
  EXPECT_EQ(Control<QLabel>(*form, "fitLine")->text(), QString::fromUtf8("b = 0,98 ± 0,02"));
  EXPECT_EQ(Control<QLabel>(*form, "pointsLine")->text(), "Punkte: 5, alle eigene");
  EXPECT_TRUE(Control<QLabel>(*form, "surveyLine")->text().contains("Dark Energy Survey"));
  // The designation stands on the left, the numbers in the middle of their columns.
  EXPECT_TRUE(Control<QTableWidget>(*form, "evaluationTable")->item(0, 0)->textAlignment() &
              Qt::AlignLeft);
  EXPECT_TRUE(Control<QTableWidget>(*form, "evaluationTable")->item(0, 2)->textAlignment() &
              Qt::AlignHCenter);
}

TEST_F(LabTest, ANewNumberFormatRewritesTheEvaluation) {
  Record(Control<QRadioButton>(*form, "choiceSN1997ck"), 96);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  EXPECT_EQ(TableRow(0), (QStringList{"SN 1997ck", "0.96", "0.97", "-0.010"}));
  EXPECT_EQ(Control<QLabel>(*form, "fitLine")->text(), "b = 0.99 (ein Punkt, kein Fehler)");
  std::string error;
  const QString saved = FilePath("punkt.csv");
  SaveTo(saved);
  const std::optional<Bitmap> rendered =
      render::RenderEvaluation(saved.toStdString(), {}, ".", Language::German, error);
  ASSERT_TRUE(rendered) << error;
  EXPECT_EQ(ToBitmap(Control<Image>(*form, "evaluationDiagram")->Picture()), *rendered);
}

TEST_F(LabTest, TheTableIsWhiteWithABoldHeaderAndFourEqualColumns) {
  RecordFive();
  Click(Control<QPushButton>(*form, "evaluation"));
  QTableWidget* table = Control<QTableWidget>(*form, "evaluationTable");
  EXPECT_EQ(table->horizontalHeader()->height(), 20);
  EXPECT_TRUE(table->horizontalHeader()->font().bold());
  EXPECT_FALSE(table->verticalHeader()->isVisible());
  for (int column = 0; column < 4; ++column) {
    EXPECT_NEAR(table->columnWidth(column), 729 / 4, 1) << column;
  }
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(table->rowHeight(row), 19) << row;
  }
  EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Supernova");
  EXPECT_EQ(table->horizontalHeaderItem(3)->text(), "Abweichung");
  // All five rows fit without a scroll bar; the cells are white behind black text.
  const QImage shown = table->grab().toImage();
  EXPECT_EQ(QColor(shown.pixel(table->width() - 40, 20 + 5 * 19 - 6)), QColor(255, 255, 255));
  EXPECT_FALSE(table->verticalScrollBar()->isVisible());
  // Tab reaches it (the core's tab stop with records); a click leaves the focus where it is.
  EXPECT_EQ(table->focusPolicy(), Qt::TabFocus);
  EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
  // A double click edits nothing.
  const QRect cell = table->visualItemRect(table->item(1, 1));
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(TableRow(1), FiveRows[1]);
}

TEST_F(LabTest, UebernehmenIsEnabledOnlyWhileASupernovaIsShown) {
  Choose(Control<QRadioButton>(*form, "choiceSN1997ck"));
  EXPECT_TRUE(Control<QPushButton>(*form, "record")->isEnabled());
  Choose(Control<QRadioButton>(*form, "referenceChoice"));
  EXPECT_FALSE(Control<QPushButton>(*form, "record")->isEnabled());
  // A disabled button takes no click: nothing is recorded.
  Click(Control<QPushButton>(*form, "record"));
  EXPECT_EQ(Control<QTableWidget>(*form, "evaluationTable")->rowCount(), 0);
  EXPECT_FALSE(Control<QPushButton>(*form, "save")->isEnabled());
}

// The colours of a button's caption: the pixels that differ most from its face.
std::vector<QColor> CaptionColours(QPushButton* button) {
  const QImage picture = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QColor face(picture.pixel(6, picture.height() / 2));
  const auto distance = [&face](QColor c) {
    return std::abs(c.red() - face.red()) + std::abs(c.green() - face.green()) +
           std::abs(c.blue() - face.blue());
  };
  int most = 0;
  for (int y = 4; y < picture.height() - 4; ++y) {
    for (int x = 4; x < picture.width() - 4; ++x) {
      most = std::max(most, distance(QColor(picture.pixel(x, y))));
    }
  }
  std::vector<QColor> colours;
  for (int y = 4; y < picture.height() - 4; ++y) {
    for (int x = 4; x < picture.width() - 4; ++x) {
      if (const QColor c(picture.pixel(x, y)); most > 0 && distance(c) == most) {
        colours.push_back(c);
      }
    }
  }
  return colours;
}

// A disabled "Übernehmen" or "Speichern…" writes its caption in the page's grey, an enabled one
// in black.
TEST_F(LabTest, ADisabledButtonLooksDisabled) {
  Click(Control<QPushButton>(*form, "evaluation"));
  for (QPushButton* button :
       {Control<QPushButton>(*form, "record"), Control<QPushButton>(*form, "save")}) {
    ASSERT_FALSE(button->isEnabled());
    const std::vector<QColor> disabled = CaptionColours(button);
    ASSERT_FALSE(disabled.empty()) << button->objectName().toStdString();
    for (const QColor& c : disabled) {
      EXPECT_EQ(c, QColor(0xA0, 0xA0, 0xA0)) << button->objectName().toStdString();
    }
  }
  Click(Control<QPushButton>(*form, "evaluationBack"));
  Record(Control<QRadioButton>(*form, "choiceSN1995K"), 47);
  Click(Control<QPushButton>(*form, "evaluation"));
  for (QPushButton* button :
       {Control<QPushButton>(*form, "record"), Control<QPushButton>(*form, "save")}) {
    ASSERT_TRUE(button->isEnabled());
    const std::vector<QColor> enabled = CaptionColours(button);
    ASSERT_FALSE(enabled.empty()) << button->objectName().toStdString();
    for (const QColor& c : enabled) {
      EXPECT_EQ(c, QColor(0, 0, 0)) << button->objectName().toStdString();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The evaluation page

TEST_F(LabTest, TheEvaluationPageCoversThePlotAndBackReturnsTheFocus) {
  Record(Control<QRadioButton>(*form, "choiceSN1995K"), 47);
  Click(Control<QPushButton>(*form, "evaluation"));
  ASSERT_TRUE(Control<QFrame>(*form, "evaluationPage")->isVisible());
  EXPECT_FALSE(Control<QFrame>(*form, "infoPage")->isVisible());
  EXPECT_FALSE(Control<QFrame>(*form, "dataPage")->isVisible());
  // "Info" switches to its page directly, "Auswertung" back again.
  Click(Control<QPushButton>(*form, "info"));
  EXPECT_TRUE(Control<QFrame>(*form, "infoPage")->isVisible());
  EXPECT_FALSE(Control<QFrame>(*form, "evaluationPage")->isVisible());
  Click(Control<QPushButton>(*form, "evaluation"));
  EXPECT_TRUE(Control<QFrame>(*form, "evaluationPage")->isVisible());
  Control<QPushButton>(*form, "save")->setFocus();
  const std::int64_t before = Seam(Form1->Core()).RedrawCount();
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Control<QFrame>(*form, "evaluationPage")->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>(*form, "evaluation"));
  EXPECT_EQ(Seam(Form1->Core()).RedrawCount(), before + 1);
  // Enter on the focused "Auswertung" opens the page, Enter on "zurück" closes it.
  Key(Qt::Key_Return);
  ASSERT_TRUE(Control<QFrame>(*form, "evaluationPage")->isVisible());
  Control<QPushButton>(*form, "evaluationBack")->setFocus();
  Key(Qt::Key_Return);
  EXPECT_FALSE(Control<QFrame>(*form, "evaluationPage")->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>(*form, "evaluation"));
}

TEST_F(LabTest, TheDiagramIsTheRenderersPictureOfTheSameRecords) {
  RecordFive();
  const QString saved = FilePath("eigene.csv");
  SaveTo(saved);
  ASSERT_TRUE(QFile::exists(saved));
  const QImage shown = Control<Image>(*form, "evaluationDiagram")->Picture();
  ASSERT_EQ(shown.size(), QSize(DiagramWidth, DiagramHeight));
  std::string error;
  const std::optional<Bitmap> rendered =
      render::RenderEvaluation(saved.toStdString(), {}, ",", Language::German, error);
  ASSERT_TRUE(rendered) << error;
  EXPECT_EQ(ToBitmap(shown), *rendered);
  // On the screen 1:1, where the page shows it.
  const QImage onScreen = Control<Image>(*form, "evaluationDiagram")
                              ->grab()
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(ToBitmap(onScreen), *rendered);

  // With the same file opened as a class's file, the pooled points are drawn too.
  openPaths = {saved};
  Click(Control<QPushButton>(*form, "open"));
  const std::vector<std::string> classes{saved.toStdString()};
  const std::optional<Bitmap> pooled =
      render::RenderEvaluation(saved.toStdString(), classes, ",", Language::German, error);
  ASSERT_TRUE(pooled) << error;
  EXPECT_EQ(ToBitmap(Control<Image>(*form, "evaluationDiagram")->Picture()), *pooled);
  EXPECT_NE(*pooled, *rendered);
  EXPECT_FALSE(Control<Image>(*form, "evaluationDiagram")->accessibleDescription().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Saving and opening

TEST_F(LabTest, SavesTheCoresFileAndOpensItBackAsAClassFile) {
  RecordFive();
  const QString saved = FilePath("klasse-a.csv");
  SaveTo(saved);
  EXPECT_EQ(Contents(saved).toStdString(), Seam(Form1->Core()).LabFileBytes());
  EXPECT_TRUE(Form1->Core().MayClose());
  // The name offered stands in the user's documents folder.
  ASSERT_EQ(suggestedPaths.size(), 1U);
  EXPECT_TRUE(suggestedPaths[0].endsWith("/lichtkurven-auswertung.csv"))
      << suggestedPaths[0].toStdString();

  openPaths = {saved};
  Click(Control<QPushButton>(*form, "open"));
  EXPECT_EQ(Control<QLabel>(*form, "pointsLine")->text(),
            "Punkte: 10 (eigene: 5, aus Dateien: 5; Dateien: 1)");
  EXPECT_EQ(Table(), FiveRows);  // the table holds the own records only
  // The same file again counts once, also by another way to it; a file of the same name in
  // another folder is another file.
  Click(Control<QPushButton>(*form, "open"));
  EXPECT_EQ(Control<QLabel>(*form, "pointsLine")->text(),
            "Punkte: 10 (eigene: 5, aus Dateien: 5; Dateien: 1)");
  ASSERT_TRUE(QFile::link(saved, FilePath("verweis.csv")));
  openPaths = {FilePath("verweis.csv"), folder.path() + "/./klasse-a.csv"};
  Click(Control<QPushButton>(*form, "open"));
  EXPECT_EQ(Control<QLabel>(*form, "pointsLine")->text(),
            "Punkte: 10 (eigene: 5, aus Dateien: 5; Dateien: 1)");
  ASSERT_TRUE(QDir(folder.path()).mkdir("b"));
  const QString copy = FilePath("b/klasse-a.csv");
  ASSERT_TRUE(QFile::copy(saved, copy));
  openPaths = {copy};
  Click(Control<QPushButton>(*form, "open"));
  EXPECT_EQ(Control<QLabel>(*form, "pointsLine")->text(),
            "Punkte: 15 (eigene: 5, aus Dateien: 10; Dateien: 2)");
  // Cancelling the file chooser changes nothing.
  openPaths = {};
  EXPECT_TRUE(ClickAndReadMessage(Control<QPushButton>(*form, "open")).isEmpty());
  EXPECT_EQ(Control<QLabel>(*form, "pointsLine")->text(),
            "Punkte: 15 (eigene: 5, aus Dateien: 10; Dateien: 2)");
}

struct BadOpenCase {
  const char* name;
  std::vector<const char*> files;  // in the folder of the test
  const char* message;             // what the message must contain
};
void PrintTo(const BadOpenCase& row, std::ostream* out) {
  *out << row.name;
}

class BadOpenTest : public LabTest, public ::testing::WithParamInterface<BadOpenCase> {};

TEST_P(BadOpenTest, ShowsAMessageNamingTheFileAndChangesNothing) {
  RecordFive();
  const QString good = FilePath("gut.csv");
  SaveTo(good);
  // A row of a supernova the program does not know, after the five good ones.
  Write(FilePath("schlecht.csv"),
        Contents(good) + QByteArray("SN 2011fe;0,4;0,478;309;372;40\r\n"));
  openPaths.clear();
  for (const char* file : GetParam().files) {
    openPaths << FilePath(QString::fromUtf8(file));
  }
  const QImage diagram = Control<Image>(*form, "evaluationDiagram")->Picture();
  const QString points = Control<QLabel>(*form, "pointsLine")->text();
  const QString message = ClickAndReadMessage(Control<QPushButton>(*form, "open"));
  EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().message))) << message.toStdString();
  EXPECT_FALSE(message.contains(folder.path())) << "the name, not the path";
  EXPECT_EQ(Control<QLabel>(*form, "pointsLine")->text(), points);
  EXPECT_EQ(Control<Image>(*form, "evaluationDiagram")->Picture(), diagram);
  EXPECT_EQ(Table(), FiveRows);
}

INSTANTIATE_TEST_SUITE_P(
    Lab, BadOpenTest,
    ::testing::Values(BadOpenCase{"BadRow",
                                  {"schlecht.csv"},
                                  "Die Datei „schlecht.csv“ ist keine Tabelle dieses "
                                  "Programms: Zeile 7, Spalte 1."},
                      BadOpenCase{"GoodThenBad", {"gut.csv", "schlecht.csv"}, "„schlecht.csv“"},
                      BadOpenCase{"Missing",
                                  {"gut.csv", "fehlt.csv"},
                                  "Die Datei „fehlt.csv“ konnte nicht gelesen werden."}),
    [](const ::testing::TestParamInfo<BadOpenCase>& row) { return std::string(row.param.name); });

TEST_F(LabTest, AFailedSaveSaysWhyAndKeepsTheRecordsUnsaved) {
  Record(Control<QRadioButton>(*form, "choiceSN1995K"), 47);
  Click(Control<QPushButton>(*form, "evaluation"));
  savePath = FilePath("kein/ordner.csv");
  const QString message = ClickAndReadMessage(Control<QPushButton>(*form, "save"));
  EXPECT_TRUE(message.startsWith(
      QString::fromUtf8("Die Datei „ordner.csv“ konnte nicht gespeichert werden: ")))
      << message.toStdString();
  EXPECT_FALSE(QFile::exists(savePath));
  EXPECT_FALSE(Form1->Core().MayClose());
  // The status line says so too.
  EXPECT_EQ(Control<QLabel>(*form, "recordStatus")->text(),
            QString::fromUtf8("Nicht gespeichert: ordner.csv"));
  // Cancelling the file chooser saves nothing either, and leaves the status line.
  savePath.clear();
  EXPECT_TRUE(ClickAndReadMessage(Control<QPushButton>(*form, "save")).isEmpty());
  EXPECT_FALSE(Form1->Core().MayClose());
  EXPECT_EQ(Control<QLabel>(*form, "recordStatus")->text(),
            QString::fromUtf8("Nicht gespeichert: ordner.csv"));
}

// The name typed on the evaluation page goes into the file and its suggested name; the status
// line confirms the save with the name the file got.
TEST_F(LabTest, TheStudentsNameGoesIntoTheSavedFile) {
  Record(Control<QRadioButton>(*form, "choiceSN1995K"), 47);
  Click(Control<QPushButton>(*form, "evaluation"));
  EXPECT_TRUE(Control<QLineEdit>(*form, "studentName")->isVisible());
  EXPECT_EQ(Control<QLabel>(*form, "studentNameCaption")->text(), "Name");
  EXPECT_EQ(Control<QLabel>(*form, "studentNameCaption")->buddy(),
            Control<QLineEdit>(*form, "studentName"));
  Control<QLineEdit>(*form, "studentName")->setFocus();
  QTest::keyClicks(Control<QLineEdit>(*form, "studentName"), QStringLiteral("Anna Schmidt"));
  // Enter in the field opens no page and clicks nothing.
  QTest::keyClick(Control<QLineEdit>(*form, "studentName"), Qt::Key_Return);
  EXPECT_TRUE(Control<QFrame>(*form, "evaluationPage")->isVisible());
  EXPECT_FALSE(Control<QFrame>(*form, "infoPage")->isVisible());
  const QString saved = FilePath("anna.csv");
  SaveTo(saved);
  ASSERT_EQ(suggestedPaths.size(), 1U);
  EXPECT_TRUE(suggestedPaths[0].endsWith("/lichtkurven-auswertung Anna Schmidt.csv"))
      << suggestedPaths[0].toStdString();
  EXPECT_EQ(Control<QLabel>(*form, "recordStatus")->text(),
            QStringLiteral("Gespeichert: anna.csv"));
  const QString contents = QString::fromUtf8(Contents(saved));
  EXPECT_TRUE(contents.contains(QStringLiteral(";Stauchung;Name\r\n"))) << contents.toStdString();
  EXPECT_TRUE(contents.contains(QStringLiteral(";47;Anna Schmidt\r\n"))) << contents.toStdString();
  // The field takes no more than the core keeps.
  EXPECT_EQ(Control<QLineEdit>(*form, "studentName")->maxLength(),
            static_cast<int>(MaxStudentNameLength));
}

// ---------------------------------------------------------------------------------------------
// Printing

// The printed page's text, read back from the PDF.
QString PdfText(const QString& pdf) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
    return QStringLiteral("(pdftotext failed: %1)").arg(reader.errorString());
  }
  return QString::fromUtf8(reader.readAllStandardOutput());
}

// "Drucken…" names the print job (and so the suggested PDF file) after the student, with no
// character a file system refuses, and puts the name under the title.
TEST_F(LabTest, DruckenNamesThePageAfterTheStudent) {
  QString docName;
  Dialogs().SetUpPrinter = [&](QWidget*, QPrinter& printer) {
    docName = printer.docName();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    return true;
  };
  RecordFive();
  Click(Control<QPushButton>(*form, "evaluation"));
  Control<QLineEdit>(*form, "studentName")->setFocus();
  QTest::keyClicks(Control<QLineEdit>(*form, "studentName"), QStringLiteral("Anna Schmidt: 7b"));
  pdfPath = FilePath("name.pdf");
  Click(Control<QPushButton>(*form, "print"));
  EXPECT_EQ(docName, QStringLiteral("lichtkurven-auswertung Anna Schmidt- 7b"));
  EXPECT_TRUE(PdfText(pdfPath).contains(QStringLiteral("Name: Anna Schmidt: 7b")));
  // Without a name the job is the program's name for the page, without the title's colon.
  Control<QLineEdit>(*form, "studentName")->clear();
  Click(Control<QPushButton>(*form, "print"));
  EXPECT_EQ(docName, QStringLiteral("lichtkurven-auswertung"));
  EXPECT_FALSE(PdfText(pdfPath).contains(QStringLiteral("Name:")));
}

TEST_F(LabTest, DruckenPrintsTitleTableDiagramAndFitOnOnePage) {
  RecordFive();
  Click(Control<QPushButton>(*form, "evaluation"));
  pdfPath = FilePath("seite.pdf");
  Click(Control<QPushButton>(*form, "print"));
  ASSERT_TRUE(QFile::exists(pdfPath));
  const QString text = PdfText(pdfPath);
  for (const char* expected :
       {"Lichtkurven: Auswertung", "Supernova", "z aus der Lichtkurve", "SN 1995K", "SN 2002kd",
        "SN 2003eq", "SN 1997ck", "SN 2002fw", "-0,078", "b = 0,98 ± 0,02",
        "Punkte: 5, alle eigene", "Dark Energy Survey"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                            << text.toStdString();
  }
  // One page: no form feed between pages.
  EXPECT_FALSE(text.trimmed().contains('\f')) << text.toStdString();
}

// The words of a PDF's first page with their boxes in points, as pdftotext finds them, and the
// page drawn in grey at 144 dots per inch: a word the painter clipped is still text in the file,
// but its box on the drawn page holds no ink.
struct PrintedWord {
  QString Text;
  QRectF Box;
};
std::vector<PrintedWord> PdfWords(const QString& pdf) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
  std::vector<PrintedWord> words;
  if (!reader.waitForFinished(60000)) {
    return words;
  }
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                     "yMax=\"([0-9.]+)\">([^<]*)</word>"));
  const QString text = QString::fromUtf8(reader.readAllStandardOutput());
  for (auto match = word.globalMatch(text); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    words.push_back(
        {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return words;
}
QImage PdfPage(const QString& pdf, const QString& stem) {
  QProcess drawer;
  drawer.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("144"),
                QStringLiteral("-singlefile"), pdf, stem});
  if (!drawer.waitForFinished(60000) || drawer.exitCode() != 0) {
    return {};
  }
  return QImage(stem + QStringLiteral(".pgm"));
}
bool HasInk(const QImage& page, const QRectF& points) {
  const QRect box = QRectF(points.topLeft() * 2, points.bottomRight() * 2).toRect();
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (page.valid(x, y) && qGray(page.pixel(x, y)) < 100) {
        return true;
      }
    }
  }
  return false;
}

// The printed page keeps every designation and the student's name whole: the unknowns' captions
// with their letters, a name as long as the field takes, on A4 with the window's margins.
TEST(LabPrint, KeepsTheUnknownsCaptionsAndALongNameWhole) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  Lab lab;
  for (std::int32_t index = 0; index < LabRecordCapacity; ++index) {
    ASSERT_TRUE(lab.Records().Record(index, 306, 372, 40 + index));
  }
  const std::string name = "Maximilian Alexander von Wittgenstein-Berleburg-Hohenstein";
  ASSERT_LE(name.size(), MaxStudentNameLength);
  const QString pdf = folder.filePath(QStringLiteral("zehn.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  const EvaluationPrint print{"", std::string(LabTextOf(LabText::PrintTitle, Language::German)),
                              PrintedNameText(name, Language::German),
                              DescribeEvaluation(lab, ",", Language::German, Answers::Shown),
                              LabDiagramShapes(lab, ",", Language::German, Answers::Shown)};
  ASSERT_TRUE(PaintEvaluationPage(printer, print, Language::German));
  // For a look at it: LK_TEST_SHOTS names a folder for the printed file.
  if (const QByteArray shots = qgetenv("LK_TEST_SHOTS"); !shots.isEmpty()) {
    QFile::copy(pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/evaluation-print.pdf"));
  }
  const std::vector<PrintedWord> words = PdfWords(pdf);
  const QImage page = PdfPage(pdf, folder.filePath(QStringLiteral("zehn")));
  ASSERT_FALSE(page.isNull());
  // Each unknown's letter after "Unbekannte Supernova", drawn.
  QString letters;
  for (std::size_t i = 2; i < words.size(); ++i) {
    if (words[i - 2].Text == QStringLiteral("Unbekannte") &&
        words[i - 1].Text == QStringLiteral("Supernova")) {
      letters += words[i].Text;
      EXPECT_TRUE(HasInk(page, words[i].Box)) << words[i].Text.toStdString() << " clipped";
      EXPECT_TRUE(HasInk(page, words[i - 1].Box)) << words[i].Text.toStdString();
    }
  }
  EXPECT_EQ(letters, QStringLiteral("ABCDE"));
  // Every word of the name line, drawn.
  const qsizetype nameWords = QString::fromStdString(name).split(QLatin1Char(' ')).size();
  QStringList line;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].Text == QStringLiteral("Name:")) {
      for (std::size_t j = i + 1; j < words.size() && line.size() < nameWords; ++j) {
        line << words[j].Text;
        EXPECT_TRUE(HasInk(page, words[j].Box)) << words[j].Text.toStdString() << " clipped";
      }
      break;
    }
  }
  EXPECT_EQ(line.join(QLatin1Char(' ')).toStdString(), name);
}

// The diagram goes to the printer as lines, curves and text at the printer's own resolution:
// the PDF holds no picture at all, and the diagram's texts are text.
TEST_F(LabTest, TheDiagramIsPrintedAsVectorsAtThePrintersResolution) {
  RecordFive();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(FilePath("bild.pdf"));
  printer.setPageSize(QPageSize(QPageSize::A4));
  Form1->Core().SetStudentName("Anna Schmidt");
  ASSERT_TRUE(PaintEvaluationPage(printer, Form1->Core().PrintedEvaluation(), Language::German));
  QProcess lister;
  lister.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), FilePath("bild.pdf")});
  ASSERT_TRUE(lister.waitForFinished(60000));
  ASSERT_EQ(lister.exitCode(), 0);
  const QStringList lines =
      QString::fromUtf8(lister.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  // pdfimages -list prints two header lines and one line per picture.
  EXPECT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
  const QString text = PdfText(FilePath("bild.pdf"));
  for (const char* expected : {"Name: Anna Schmidt", "1 + z aus Spektren", "b = 1: Zeitdilatation",
                               "Ausgleichskurve (1 + z)^b"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                            << text.toStdString();
  }
}

// The diagram drawn as vectors at four times the screen's size keeps the screen's look: where
// the screen's picture has a coloured pixel, the large one has that colour near the pixel's
// centre (antialiasing blends the edges).
TEST_F(LabTest, TheVectorDiagramKeepsTheScreensLook) {
  RecordFive();
  const Lab& lab = Seam(Form1->Core()).LabState();
  const QImage screen =
      ImageView(DrawLabDiagram(lab, ",", Language::German, Answers::Shown)).copy();
  QImage large(DiagramWidth * 4, DiagramHeight * 4, QImage::Format_RGB32);
  {
    QPainter painter(&large);
    PaintDiagramShapes(painter, LabDiagramShapes(lab, ",", Language::German, Answers::Shown),
                       QRectF(0, 0, large.width(), large.height()));
  }
  // The fitted curve's colour and the line of time dilation, sampled along the screen's pixels.
  int compared = 0;
  int near = 0;
  for (int y = DiagramPlotTop; y < DiagramPlotBottom; ++y) {
    for (int x = DiagramPlotLeft + 1; x < DiagramPlotRight; ++x) {
      const QColor shown(screen.pixel(x, y));
      if (shown != QColor(215, 95, 0) && shown != QColor(0, 90, 200)) {
        continue;
      }
      ++compared;
      bool found = false;
      for (int dy = -4; dy <= 7 && !found; ++dy) {
        for (int dx = -4; dx <= 7 && !found; ++dx) {
          const QColor drawn(large.pixel(4 * x + dx, 4 * y + dy));
          found = std::abs(drawn.red() - shown.red()) + std::abs(drawn.green() - shown.green()) +
                      std::abs(drawn.blue() - shown.blue()) <
                  40;
        }
      }
      near += found ? 1 : 0;
    }
  }
  ASSERT_GT(compared, 500);
  EXPECT_GE(near, compared * 98 / 100) << near << " of " << compared;
}

// ---------------------------------------------------------------------------------------------
// "Ende" and the close box

struct QuestionCase {
  const char* name;
  bool byCloseBox;        // the window's close box rather than "Ende"
  LabText answer;         // the button clicked
  bool answeredByEscape;  // Esc on the box rather than a click
  bool closes;
};
void PrintTo(const QuestionCase& row, std::ostream* out) {
  *out << row.name;
}

class QuestionTest : public LabTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionTest, AsksBeforeUnsavedRecordsAreLost) {
  const QuestionCase& c = GetParam();
  RecordFive();
  savePath = FilePath("beim-ende.csv");
  if (c.byCloseBox) {
    QCloseEvent request;
    QCoreApplication::sendEvent(form->windowHandle(), &request);
  } else {
    Click(Control<QPushButton>(*form, "end"));
  }
  QMessageBox* box = Question();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(box->windowModality(), Qt::WindowModal);
  EXPECT_EQ(box->icon(), QMessageBox::Question);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Lichtkurven"));
  EXPECT_EQ(box->text().toStdString(), LabTextOf(LabText::Question, Language::German));
  QPushButton* button = AnswerButton(box, c.answer);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(box->escapeButton(), AnswerButton(box, LabText::AnswerCancel));
  if (c.answeredByEscape) {
    QTest::keyClick(box, Qt::Key_Escape);
  } else {
    Click(button);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->findChild<QMessageBox*>() == nullptr; }, 10000));
  EXPECT_EQ(form->isVisible(), !c.closes);
  EXPECT_EQ(QFile::exists(savePath), c.answer == LabText::AnswerSave);
  if (c.answer == LabText::AnswerSave) {
    EXPECT_EQ(Contents(savePath).toStdString(), Seam(Form1->Core()).LabFileBytes());
  }
  if (!c.closes) {
    // Nothing was lost: the records stand, and the next "Ende" asks again.
    EXPECT_EQ(Table(), FiveRows);
    Click(Control<QPushButton>(*form, "end"));
    ASSERT_NE(Question(), nullptr);
    EXPECT_TRUE(form->isVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lab, QuestionTest,
    ::testing::Values(QuestionCase{"SaveWritesAndCloses", false, LabText::AnswerSave, false, true},
                      QuestionCase{"DiscardCloses", false, LabText::AnswerDiscard, false, true},
                      QuestionCase{"CancelKeepsAll", false, LabText::AnswerCancel, false, false},
                      QuestionCase{"EscapeCancels", false, LabText::AnswerCancel, true, false},
                      QuestionCase{"CloseBoxAsksToo", true, LabText::AnswerDiscard, false, true},
                      QuestionCase{"CloseBoxCancelled", true, LabText::AnswerCancel, false, false}),
    [](const ::testing::TestParamInfo<QuestionCase>& row) { return std::string(row.param.name); });

TEST_F(LabTest, ACancelledSaveInTheQuestionKeepsTheWindow) {
  Record(Control<QRadioButton>(*form, "choiceSN2002fw"), 100);
  Click(Control<QPushButton>(*form, "end"));
  QMessageBox* box = Question();
  ASSERT_NE(box, nullptr);
  savePath.clear();  // the user cancels the file chooser
  Click(AnswerButton(box, LabText::AnswerSave));
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->findChild<QMessageBox*>() == nullptr; }, 10000));
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(Form1->Core().MayClose());
}

TEST_F(LabTest, SavedRecordsCloseWithoutAQuestion) {
  RecordFive();
  SaveTo(FilePath("fertig.csv"));
  Click(Control<QPushButton>(*form, "end"));
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->findChild<QMessageBox*>(), nullptr);
}

}  // namespace
}  // namespace lk
