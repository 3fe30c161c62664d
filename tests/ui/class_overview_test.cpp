// The class overview in the window, by real input: "Für Lehrkräfte…", "Klassenübersicht…", the
// class's files opened through the file chooser (answered by the test), one taken out, the key
// typed, printed to a PDF (read back with pdftotext) and saved as a CSV table.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <string>
#include <vector>

#include "form/lab.h"
#include "form/lab_csv.h"
#include "tests/support/control_by_id.h"
#include "tests/support/offscreen_application.h"
#include "tests/support/window_fixture.h"
#include "ui/TForm1.h"
#include "ui/class_overview_dialog.h"
#include "ui/lab_dialogs.h"

namespace lk {
namespace {

// Drives the class overview through real clicks and keys, and prints it twice without a window.
// The fixture swaps the shared Dialogs() hooks for answers held in its own fields, so a test sets
// a path field first and then clicks the button that asks for it. The long test is one sequence:
// its later counts, means, PDF and CSV rest on the file taken out before them. The two print tests
// fill a ClassOverview directly, paint it to a PDF and read the pages back as text. The
// environment is registered during static initialisation, before the tests run, and GoogleTest
// owns it.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication("test_window_class_overview"));

// Returns the text of the PDF, which pdftotext writes to standard output because of the final "-".
// A failed run comes back as a message instead of an empty string, so a check that then misses its
// text prints the cause. -layout keeps the cells of a table row side by side on one line.
QString PdfText(const QString& pdf) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
    return QStringLiteral("(pdftotext failed: %1)").arg(reader.errorString());
  }
  return QString::fromUtf8(reader.readAllStandardOutput());
}

// A cell without an item reads as "(none)", so it can't pass for a cell whose text is empty.
QStringList Row(const QTableWidget& table, int row) {
  QStringList cells;
  for (int column = 0; column < table.columnCount(); ++column) {
    const QTableWidgetItem* item = table.item(row, column);
    cells << (item != nullptr ? item->text() : QStringLiteral("(none)"));
  }
  return cells;
}

// An empty result means either no accessible interface or no name; both fail a comparison with a
// caption.
QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

class ClassOverviewWindow : public WindowFixture {
 protected:
  // The locale and the dialog hooks are in place before the base class sets up the window.
  // Starting from an empty LabDialogs drops the toolkit's own choosers. The hooks capture this and
  // read the path fields only when called, so a test may still change the fields after the window
  // stands.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Dialogs() = LabDialogs{};
    Dialogs().OpenPaths = [this](QWidget*, const QString&) { return openPaths; };
    Dialogs().SavePath = [this](QWidget*, const QString& suggested, const QString&) {
      suggestedPath = suggested;
      return savePath;
    };
    // Returning true stands for the user accepting the print dialog; the output goes to whatever
    // pdfPath holds at that moment.
    Dialogs().SetUpPrinter = [this](QWidget*, QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdfPath);
      return true;
    };
    WindowFixture::SetUp();
  }
  // The window goes first, while the hooks that point into this fixture are still set. Then the
  // toolkit's dialogs and the former locale return, so nothing of this test reaches the next one.
  void TearDown() override {
    WindowFixture::TearDown();
    Dialogs() = ToolkitDialogs();
    QLocale::setDefault(saved_);
  }
  // Writes the bytes unchanged, without text translation, so line ends and any byte order mark
  // stay as WriteLabCsv made them.
  QString Write(const QString& name, const std::string& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  }
  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

  // Opens "Für Lehrkräfte…" on the info page and from it the overview.
  QDialog* OpenOverview() {
    Click(Control<QPushButton>(*form, "info"));
    Control<QPushButton>(*form, "forTeachers")->setFocus();
    Click(Control<QPushButton>(*form, "forTeachers"));
    auto* teachers = form->findChild<QDialog*>(QStringLiteral("TeachersDialog"));
    if (teachers == nullptr || !QTest::qWaitForWindowActive(teachers)) {
      return nullptr;
    }
    auto* button = teachers->findChild<QPushButton*>(QStringLiteral("classOverview"));
    if (button == nullptr) {
      return nullptr;
    }
    Click(button);
    auto* overview = teachers->findChild<QDialog*>(QStringLiteral("ClassOverviewDialog"));
    if (overview == nullptr || !QTest::qWaitForWindowActive(overview)) {
      return nullptr;
    }
    return overview;
  }

  // Holds the input files and the printed and saved results; the folder is deleted together with
  // the fixture.
  QTemporaryDir folder;
  QStringList openPaths;
  QString savePath;
  // Filled by the SavePath hook with the name the window proposes, while savePath is what the hook
  // answers.
  QString suggestedPath;
  QString pdfPath;

 private:
  // Initialised when the fixture is constructed, before SetUp changes the default, so it holds the
  // locale to restore.
  QLocale saved_;
};

TEST_F(ClassOverviewWindow, OpensTakesOutKeysPrintsAndSaves) {
  // The first number picks the supernova (0 is SN 1995K) and the last is z in hundredths: 48
  // stands for 0,48.
  const std::vector<LabEstimate> anna{{0, 306, 372, 48}, {1, 300, 370, 70}};
  const std::vector<LabEstimate> ben{{0, 306, 372, 52}};
  const std::vector<LabEstimate> old{{0, 306, 372, 50}, {1, 300, 370, 74}};
  openPaths = {
      Write("anna.csv", WriteLabCsv(anna, Language::German, CsvConvention::DecimalComma,
                                    Answers::Shown, "Anna")),
      Write("ben.csv",
            WriteLabCsv(ben, Language::German, CsvConvention::DecimalComma, Answers::Shown, "Ben")),
      // Anna's table saved again in English: other bytes, the same content.
      Write("anna-en.csv", WriteLabCsv(anna, Language::English, CsvConvention::DecimalPoint,
                                       Answers::Shown, "Anna")),
      // An old file without the column of the name.
      Write("alt.csv",
            WriteLabCsv(old, Language::German, CsvConvention::DecimalComma, Answers::Shown)),
  };
  QDialog* dialog = OpenOverview();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isModal());
  // It fits a 1024 x 768 screen.
  EXPECT_LE(dialog->minimumSizeHint().width(), 1000);
  EXPECT_LE(dialog->minimumSizeHint().height(), 720);
  auto* files = dialog->findChild<QTableWidget*>(QStringLiteral("files"));
  auto* supernovae = dialog->findChild<QTableWidget*>(QStringLiteral("supernovae"));
  auto* values = dialog->findChild<QTableWidget*>(QStringLiteral("values"));
  auto* key = dialog->findChild<QLineEdit*>(QStringLiteral("key"));
  auto* lines = dialog->findChild<QLabel*>(QStringLiteral("lines"));
  auto* remove = dialog->findChild<QPushButton*>(QStringLiteral("removeFile"));
  // findChild gives a null pointer for a name it doesn't find, so all six are checked before the
  // first is used.
  ASSERT_TRUE(files && supernovae && values && key && lines && remove);
  EXPECT_FALSE(remove->isEnabled());

  Click(dialog->findChild<QPushButton*>(QStringLiteral("openFiles")));
  ASSERT_EQ(files->rowCount(), 4);
  EXPECT_EQ(Row(*files, 0), (QStringList{"anna.csv", "Anna", "", "2", ""}));
  // The repeated file keeps its own row and its count of 2; only the remark tells that its values
  // are left out of the totals.
  EXPECT_EQ(Row(*files, 2), (QStringList{"anna-en.csv", "Anna", "", "2",
                                         "gleicher Inhalt wie anna.csv: zählt nur einmal"}));
  EXPECT_EQ(Row(*files, 3), (QStringList{"alt.csv", "", "", "2", ""}));
  ASSERT_EQ(supernovae->rowCount(), 2);
  // Three values count: 0,48 (Anna), 0,52 (Ben) and 0,50 (old file). Their mean is 0,500. The
  // squared deviations add up to 0,0008, divided by n - 1 = 2 that is 0,0004, and the root is
  // 0,020. Counting Anna's second file too would make it four values.
  EXPECT_EQ(Row(*supernovae, 0), (QStringList{"SN 1995K", "3", "0,500", "0,020"}));
  // Two rows from Anna, one from Ben and two from the old file; the repeated file adds none.
  EXPECT_EQ(values->rowCount(), 5);
  EXPECT_TRUE(lines->text().startsWith(QStringLiteral("Dateien: 4; Werte: 5.")))
      << lines->text().toStdString();
  // For a screen reader: the tables are named by their captions, with column headers.
  EXPECT_EQ(AccessibleName(supernovae), QStringLiteral("Je Supernova"));
  EXPECT_EQ(supernovae->horizontalHeaderItem(2)->text(), QStringLiteral("Mittelwert von z"));
  EXPECT_EQ(AccessibleName(key), QStringLiteral("Lehrerschlüssel"));

  // The old file chosen in the table and taken out.
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                    files->visualItemRect(files->item(3, 0)).center());
  ASSERT_TRUE(remove->isEnabled());
  Click(remove);
  ASSERT_EQ(files->rowCount(), 3);
  // With 0,50 gone, 0,48 and 0,52 remain. The mean stays 0,500, but 0,0008 is now divided by 1,
  // and its root is 0,028. The changed deviation shows that the table was computed anew.
  EXPECT_EQ(Row(*supernovae, 0), (QStringList{"SN 1995K", "2", "0,500", "0,028"}));

  // A key typed whose class the files are not of.
  key->setFocus();
  QTest::keyClicks(key, QStringLiteral("K7QM-2XTA-H3PW"));
  EXPECT_TRUE(lines->text().contains(QStringLiteral(
      "Der Lehrerschlüssel gehört zum Klassencode RFE8CV, den keine der Dateien hat")))
      << lines->text().toStdString();
  // The files show no class code in their rows, so this key fits none of them, and the values
  // table still has four columns.
  EXPECT_EQ(values->columnCount(), 4);

  // Must be set before the click, because the printer hook reads it during the click. The PDF is
  // complete when the click returns, so it is read without waiting.
  pdfPath = folder.filePath(QStringLiteral("klasse.pdf"));
  Click(dialog->findChild<QPushButton*>(QStringLiteral("print")));
  const QString printed = PdfText(pdfPath);
  // The figures are those after the removal: three files listed, three values counted, and the
  // deviation 0,028 instead of 0,020.
  for (const char* expected :
       {"Klassenübersicht", "Dateien: 3; Werte: 3.", "gleicher Inhalt wie anna.csv", "Je Supernova",
        "Mittelwert von z", "0,028", "Standardabweichung der Stichprobe", "Ben", "RFE8CV"}) {
    EXPECT_TRUE(printed.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                               << printed.toStdString();
  }
  EXPECT_FALSE(printed.contains(QStringLiteral("alt.csv"))) << printed.toStdString();

  savePath = folder.filePath(QStringLiteral("uebersicht.csv"));
  Click(dialog->findChild<QPushButton*>(QStringLiteral("save")));
  EXPECT_TRUE(suggestedPath.endsWith(QStringLiteral("/klassenuebersicht.csv")))
      << suggestedPath.toStdString();
  QFile saved(savePath);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  // The file begins with the UTF-8 byte order mark, directly followed by the title, and its lines
  // end in CRLF.
  EXPECT_TRUE(
      bytes.startsWith("\xEF\xBB\xBF"
                       "Klassenübersicht\r\n"));
  // The line ends on both sides pin the whole row, not just a part of it. Fields are parted by
  // semicolons and decimal-comma numbers stand in quotes. Means have three decimals, the single
  // value below has two.
  EXPECT_TRUE(bytes.contains("\r\nSN 1995K;2;\"0,500\";\"0,028\"\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\r\nSN 1995K;Ben;ben.csv;\"0,52\"\r\n")) << bytes.toStdString();

  // Esc closes the overview; the teachers' dialog stays, the focus back on the button.
  const QPointer<QDialog> open(dialog);
  QTest::keyClick(dialog, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return open.isNull(); }, 10000));
  auto* teachers = form->findChild<QDialog*>(QStringLiteral("TeachersDialog"));
  ASSERT_NE(teachers, nullptr);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return QApplication::focusWidget() ==
               teachers->findChild<QPushButton*>(QStringLiteral("classOverview"));
      },
      10000));
}

// A class too large for one page goes on over pages, each table's header again at the top.
TEST(ClassOverviewPrint, RunsOverPagesWithTheHeaderAgain) {
  QTemporaryDir folder;
  ClassOverview overview;
  for (int student = 0; student < 40; ++student) {
    const std::string name = "Schüler " + std::to_string(student + 100);
    std::vector<LabEstimate> rows;
    for (std::int32_t index = 0; index < LabEntryCount; ++index) {
      // The first value runs from 40 to 79 over the students, so no two files hold the same rows.
      rows.push_back(LabEstimate{index, 306, 372, 40 + student + index});
    }
    overview.Add(LabFile{name + ".csv", rows, name});
  }
  const QString pdf = folder.filePath(QStringLiteral("gross.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageSize(QPageSize(QPageSize::A4));
  ASSERT_TRUE(PaintClassOverview(printer, overview.Content(",", Language::German)));
  const QString text = PdfText(pdf);
  // pdftotext ends each page with a form feed; skipping empty parts drops the empty piece after
  // the last one.
  const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 4) << text.toStdString();
  // Every value row is there, and each page after the first begins with a header row.
  for (int student = 100; student < 140; ++student) {
    EXPECT_TRUE(text.contains(QStringLiteral("Schüler %1.csv").arg(student))) << student;
  }
  // Starts at the second page, since the first opens with the title. Trimming removes the indent
  // that -layout puts before the first cell.
  for (int page = 1; page < pages.size(); ++page) {
    EXPECT_TRUE(pages[page].trimmed().startsWith(QStringLiteral("Supernova")))
        << page << pages[page].left(200).toStdString();
  }
}

// Long names are printed whole, wrapped in their cells where the column is narrow, in every
// table that names the students or their files.
TEST(ClassOverviewPrint, KeepsLongNamesWhole) {
  QTemporaryDir folder;
  ClassOverview overview;
  const std::vector<std::string> names = {"Anna Schmidt-Hohenberg",
                                          "Maximilian Alexander von Wittgenstein-Berleburg",
                                          "Zoë Müller-Lüdenscheidt"};
  for (const std::string& name : names) {
    std::vector<LabEstimate> rows;
    for (std::int32_t index = 0; index < LabEntryCount; ++index) {
      rows.push_back(LabEstimate{index, 306, 372, 40 + index});
    }
    // The name goes into the file name as well, which makes that cell even longer than the
    // student's own.
    overview.Add(LabFile{"lichtkurven-auswertung " + name + ".csv", rows, name});
  }
  const QString pdf = folder.filePath(QStringLiteral("namen.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageSize(QPageSize(QPageSize::A4));
  // Leaves 180 mm of the 210 mm page width for the tables, whatever margins the printer would
  // start with.
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  ASSERT_TRUE(PaintClassOverview(printer, overview.Content(",", Language::German)));
  // Without -layout, a name wrapped in its cell reads as its words one after the other.
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  ASSERT_TRUE(reader.waitForFinished(60000));
  // simplified() turns each line break or run of spaces into one space, so a name broken between
  // its words matches again. A break inside a word or after a hyphen would still leave a gap and
  // fail the check below.
  const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
  // An ellipsis would mean that a text was cut to fit its cell instead of wrapped.
  EXPECT_FALSE(text.contains(QString::fromUtf8("…"))) << text.toStdString();
  // For a look at it: LK_TEST_SHOTS names a folder for the printed file.
  if (const QByteArray shots = qgetenv("LK_TEST_SHOTS"); !shots.isEmpty()) {
    QFile::copy(pdf, QString::fromLocal8Bit(shots) + QStringLiteral("/overview-names.pdf"));
  }
  for (const std::string& name : names) {
    const QString whole = QString::fromStdString(name);
    EXPECT_TRUE(text.contains(whole)) << name << "\n" << text.toStdString();
  }
}

}  // namespace
}  // namespace lk
