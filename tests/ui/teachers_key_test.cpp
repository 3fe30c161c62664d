// The part "Unbekannte Supernovae" of the dialog "Für Lehrkräfte…" in the window, by real input:
// a new key with its class code, the answer table of a typed key, what is no key, the table
// printed to PDF and saved as a file, and the dialog on a screen of 1024 x 768.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "form/answer_csv.h"
#include "model/class_code.h"
#include "tests/support/content_whole.h"
#include "tests/support/control_by_id.h"
#include "tests/support/offscreen_application.h"
#include "tests/support/window_fixture.h"
#include "ui/TForm1.h"
#include "ui/lab_dialogs.h"

namespace lk {
namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication("test_window_teachers_key"));

// The window with a German number format and the dialog for teachers open; printing and saving
// go to the test's folder.
class TeachersKey : public WindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Dialogs().SetUpPrinter = [this](QWidget*, QPrinter& printer) {
      docName = printer.docName();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(folder.filePath(QStringLiteral("antworten.pdf")));
      return true;
    };
    Dialogs().SavePath = [this](QWidget*, const QString& suggested, const QString&) {
      suggestedName = suggested;
      return folder.filePath(QStringLiteral("antworten.csv"));
    };
    WindowFixture::SetUp();
    QTest::mouseClick(Control<QPushButton>(*form, "info"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(*form, "forTeachers"), Qt::LeftButton);
    dialog = form->findChild<QDialog*>(QStringLiteral("TeachersDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  }
  void TearDown() override {
    if (dialog) {
      dialog->reject();
    }
    WindowFixture::TearDown();
    Dialogs() = ToolkitDialogs();
    QLocale::setDefault(QLocale::system());
  }

  template <typename T>
  T* Find(const char* name) const {
    T* found = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void Type(const QString& text) {
    auto* field = Find<QLineEdit>("keyField");
    field->setFocus();
    // Typed over the selection, as a user replaces what the field holds.
    field->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Backspace);
    }
    QTest::keyClicks(field, text);
  }
  QStringList Row(int row) const {
    auto* table = Find<QTableWidget>("answerTable");
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
      cells << table->item(row, column)->text();
    }
    return cells;
  }
  bool TableShown() const { return Find<QTableWidget>("answerTable")->isVisible(); }
  QString MessageShown() const {
    auto* message = Find<QLabel>("keyMessage");
    return message->isVisible() ? message->text() : QString();
  }

  QTemporaryDir folder;
  QPointer<QDialog> dialog;
  QString docName;
  QString suggestedName;
};

const QRegularExpression KeyPattern(QStringLiteral("^[A-HJ-NP-Z2-9]{4}(-[A-HJ-NP-Z2-9]{4}){2}$"));

TEST_F(TeachersKey, EachPressMakesAnotherKeyWithItsOwnCode) {
  // Before any key nothing of the unknowns' answers is shown.
  EXPECT_FALSE(TableShown());
  EXPECT_FALSE(Find<QLineEdit>("shownKey")->isVisible());
  QStringList keys;
  for (int press = 0; press < 2; ++press) {
    QTest::mouseClick(Find<QPushButton>("newKey"), Qt::LeftButton);
    const QString key = Find<QLineEdit>("shownKey")->text();
    const QString code = Find<QLineEdit>("shownCode")->text();
    EXPECT_TRUE(KeyPattern.match(key).hasMatch()) << key.toStdString();
    const auto parsed = ParseTeacherKey(key.toStdString());
    ASSERT_TRUE(parsed.Value.has_value()) << key.toStdString();
    EXPECT_EQ(code.toStdString(), CodeText(ClassCodeOf(*parsed.Value)));
    // Both can be selected and copied, not changed.
    EXPECT_TRUE(Find<QLineEdit>("shownKey")->isReadOnly());
    EXPECT_TRUE(Find<QLineEdit>("shownCode")->isReadOnly());
    // The key's table waits until the teacher asks for it (the dialog may be on a projector in
    // front of the class); asked, it shows, and the button goes.
    EXPECT_FALSE(TableShown());
    auto* ask = Find<QPushButton>("showAnswers");
    ASSERT_TRUE(ask->isVisible());
    EXPECT_EQ(dialog->focusWidget(), ask);
    QTest::mouseClick(ask, Qt::LeftButton);
    EXPECT_TRUE(TableShown());
    EXPECT_FALSE(ask->isVisible());
    EXPECT_TRUE(Find<QLabel>("tableCaption")->text().contains(code));
    keys << key;
  }
  EXPECT_NE(keys[0], keys[1]);
  // The note says which to give and which to keep.
  EXPECT_TRUE(Find<QLabel>("keyNote")->text().contains(QStringLiteral("Klassencode")));
  // And how the window is given the code.
  const QString howTo = Find<QLabel>("classCodeHowTo")->text();
  EXPECT_TRUE(howTo.contains(QStringLiteral("--class-code CODE"))) << howTo.toStdString();
  EXPECT_TRUE(howTo.contains(QStringLiteral("[lesson]"))) << howTo.toStdString();
  EXPECT_TRUE(howTo.contains(QStringLiteral("class-code=CODE"))) << howTo.toStdString();
}

TEST_F(TeachersKey, ATypedKeyShowsTheAnswersOfItsClass) {
  Type(QStringLiteral("k7qm 2xta-h3pw"));
  ASSERT_TRUE(TableShown());
  EXPECT_TRUE(MessageShown().isEmpty());
  EXPECT_EQ(Find<QLabel>("tableCaption")->text(),
            QStringLiteral("Antworten für den Klassencode RFE8CV"));
  auto* table = Find<QTableWidget>("answerTable");
  EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("Supernova"));
  EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("z"));
  EXPECT_EQ(table->horizontalHeaderItem(2)->text(), QStringLiteral("z aus der Lichtkurve (w − 1)"));
  EXPECT_EQ(Row(0), (QStringList{"Unbekannte Supernova A", "0,71", "0,65"}));
  EXPECT_EQ(Row(4), (QStringList{"Unbekannte Supernova E", "0,90", "1,04"}));
  EXPECT_EQ(table->accessibleName(), QStringLiteral("Antworten für den Klassencode RFE8CV"));

  // A malformed key is refused with what is wrong, and the table stays that of the last key.
  Type(QStringLiteral("K7QM-2XTA-H3P0"));
  EXPECT_TRUE(MessageShown().contains(QStringLiteral("„0“ an Stelle 14")))
      << MessageShown().toStdString();
  EXPECT_TRUE(TableShown());
  EXPECT_EQ(Row(0), (QStringList{"Unbekannte Supernova A", "0,71", "0,65"}));
  Type(QStringLiteral("K7QM-2XTA"));
  EXPECT_TRUE(MessageShown().contains(QStringLiteral("eingegeben sind 8")))
      << MessageShown().toStdString();
  // Return in the field leaves the dialog open.
  QTest::keyClick(Find<QLineEdit>("keyField"), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(dialog && dialog->isVisible());
  // An empty field shows nothing.
  Type(QString());
  EXPECT_FALSE(TableShown());
  EXPECT_TRUE(MessageShown().isEmpty());
}

// The text of a PDF, read back.
QString PdfText(const QString& pdf) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
    return QStringLiteral("(pdftotext failed: %1)").arg(reader.errorString());
  }
  return QString::fromUtf8(reader.readAllStandardOutput());
}

TEST_F(TeachersKey, TheTableIsPrintedAndSavedWithTheCodeButNotTheKey) {
  Type(QStringLiteral("K7QM-2XTA-H3PW"));
  QTest::mouseClick(Find<QPushButton>("printAnswers"), Qt::LeftButton);
  EXPECT_EQ(docName, QStringLiteral("lichtkurven-antworten-RFE8CV"));
  const QString text = PdfText(folder.filePath(QStringLiteral("antworten.pdf")));
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    lines << line.simplified();
  }
  for (const char* expected :
       {"Lichtkurven: Antworten der unbekannten Supernovae", "Antworten für den Klassencode RFE8CV",
        "Supernova z z aus der Lichtkurve (w − 1)", "Unbekannte Supernova A 0,71 0,65",
        "Unbekannte Supernova D 1,17 1,11"}) {
    EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                             << text.toStdString();
  }
  EXPECT_FALSE(text.contains(QStringLiteral("K7QM"))) << text.toStdString();

  QTest::mouseClick(Find<QPushButton>("saveAnswers"), Qt::LeftButton);
  EXPECT_EQ(suggestedName, QStringLiteral("lichtkurven-antworten-RFE8CV.csv"));
  QFile saved(folder.filePath(QStringLiteral("antworten.csv")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll().toStdString(),
            WriteAnswerCsv(ParseTeacherKey("K7QM-2XTA-H3PW").Value.value(), Language::German,
                           CsvConvention::DecimalComma));
}

// The dialog grows with what it shows, without a resize by hand: the answer table, its caption,
// its note and its buttons, and a key's message, each whole and none over another.
TEST_F(TeachersKey, TheDialogGrowsToWhatItShows) {
  const auto settled = [this] {
    return QTest::qWaitFor([this] {
      QLayout* layout = dialog->layout();
      return dialog->height() >= layout->totalHeightForWidth(dialog->width()) &&
             dialog->minimumHeight() >= layout->totalHeightForWidth(dialog->width());
    });
  };
  EXPECT_TRUE(settled());
  ExpectContentWhole(*dialog);
  Type(QStringLiteral("K7QM-2XTA-H3PW"));
  ASSERT_TRUE(TableShown());
  EXPECT_TRUE(settled());
  ExpectContentWhole(*dialog);
  Type(QStringLiteral("K7QM-2XTA-H3P0"));
  ASSERT_FALSE(MessageShown().isEmpty());
  EXPECT_TRUE(settled());
  ExpectContentWhole(*dialog);
  // Narrower, it grows taller rather than cutting a text.
  dialog->resize(dialog->minimumWidth(), dialog->height());
  EXPECT_TRUE(settled());
  ExpectContentWhole(*dialog);
  // For a look at it: LK_TEST_SHOTS names a folder for the dialog's picture.
  if (const QByteArray shots = qgetenv("LK_TEST_SHOTS"); !shots.isEmpty()) {
    dialog->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/teachers-dialog.png"));
  }
}

// With a table shown the dialog fits a screen of 1024 x 768, and Tab reaches the part's controls.
TEST_F(TeachersKey, TheDialogFitsTheSmallScreen) {
  QTest::mouseClick(Find<QPushButton>("newKey"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>("showAnswers"), Qt::LeftButton);
  ASSERT_TRUE(TableShown());
  const QSize needed = dialog->sizeHint().expandedTo(dialog->minimumSizeHint());
  EXPECT_LE(needed.height(), 768 - 60) << needed.height();
  EXPECT_LE(needed.width(), 1024) << needed.width();
  // Every row of the table shows whole, without a scroll bar.
  auto* table = Find<QTableWidget>("answerTable");
  EXPECT_GE(table->viewport()->height(), 5 * table->rowHeight(0));
  for (const char* name : {"newKey", "shownKey", "shownCode", "keyField", "printAnswers"}) {
    auto* widget = Find<QWidget>(name);
    EXPECT_NE(widget->focusPolicy() & Qt::TabFocus, 0) << name;
  }
}

}  // namespace
}  // namespace lk
