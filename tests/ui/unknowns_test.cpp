// The unknown supernovae of a class code in the window, by real input: the code typed into the
// info page's dialog (a malformed one refused with its message), the row of the unknowns, each
// of them drawn as the renderer draws it, recorded, saved and opened back; the code of the lesson
// from the option or the system's file.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "assets/pictures.h"
#include "model/unknowns.h"
#include "tests/support/content_whole.h"
#include "tests/support/control_by_id.h"
#include "tests/support/form_core_seam.h"
#include "tests/support/offscreen_application.h"
#include "tools/render/render.h"
#include "ui/TForm1.h"
#include "ui/controls.h"
#include "ui/lab_dialogs.h"
#include "ui/lesson_setup.h"

namespace lk {
namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication("test_window_unknowns"));

constexpr std::string_view Letters = "ABCDE";

class UnknownsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Dialogs() = LabDialogs{};
    Dialogs().SavePath = [this](QWidget*, const QString&, const QString&) { return savePath; };
    Dialogs().OpenPaths = [this](QWidget*, const QString&) { return QStringList{savePath}; };
  }
  void TearDown() override {
    form.reset();
    Dialogs() = ToolkitDialogs();
    QLocale::setDefault(saved_);
  }

  void Start(LessonSetup setup = {}) {
    form = std::make_unique<TForm1>(std::move(setup));
    form->showMaximized();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  QRadioButton* Unknown(std::size_t i) const {
    return Control<QRadioButton>(*form, std::string("choiceUnknown") + Letters[i]);
  }
  QPushButton* CodeButton() const { return Control<QPushButton>(*form, "classCode"); }
  bool RowShown() const {
    bool all = Control(*form, "unknownCaption")->isVisible();
    for (std::size_t i = 0; i < UnknownsPerClass; ++i) {
      all = all && Unknown(i)->isVisible();
    }
    return all;
  }

  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // Opens the dialog from the info page's button, by the keyboard's focus on it and a click.
  QDialog* OpenDialog() {
    Click(Control<QPushButton>(*form, "info"));
    EXPECT_TRUE(Control<QFrame>(*form, "infoPage")->isVisible());
    CodeButton()->setFocus(Qt::TabFocusReason);
    Click(CodeButton());
    auto* dialog = form->findChild<QDialog*>(QStringLiteral("ClassCodeDialog"));
    EXPECT_NE(dialog, nullptr);
    if (dialog != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
      EXPECT_TRUE(dialog->isModal());
    }
    return dialog;
  }
  // Types the code into the dialog's field and presses Enter.
  static void Type(QDialog& dialog, const QString& typed) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("codeField"));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
    field->selectAll();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
  }

  // The renderer's picture of the unknown at the positions, as lichtkurven-render writes it.
  static Bitmap Rendered(std::size_t unknown, int x, int y, int stretch) {
    const std::string caption = std::string(UnknownCaption(unknown));
    const std::string xs = std::to_string(x);
    const std::string ys = std::to_string(y);
    const std::string ss = std::to_string(stretch);
    const std::vector<std::string_view> arguments{"--class-code", "RFE8CV", "--supernova", caption,
                                                  "--x",          xs,       "--y",         ys,
                                                  "--stretch",    ss,       "-o",          "-"};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(render::Run(arguments, out, err), 0) << err.str();
    const std::string png = out.str();
    return ToBitmap(QImage::fromData(reinterpret_cast<const uchar*>(png.data()),
                                     static_cast<int>(png.size()), "PNG"));
  }
  Bitmap Shown() const {
    const Bitmap* presented = Control<PaintBox>(*form, "plot")->Presented();
    EXPECT_NE(presented, nullptr);
    return presented != nullptr ? *presented : Bitmap();
  }

  QTemporaryDir folder;
  QString savePath = folder.filePath(QStringLiteral("klasse.csv"));
  std::unique_ptr<TForm1> form;

 private:
  QLocale saved_;
};

TEST_F(UnknownsWindow, WithoutACodeTheRowIsHiddenAndAMalformedCodeChangesNothing) {
  Start();
  EXPECT_FALSE(RowShown());
  EXPECT_EQ(CodeButton()->text(), QString::fromUtf8("Klassencode…"));
  QDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  Type(*dialog, QStringLiteral("RFE8C"));
  // Still open, with the message, and nothing changed behind it.
  const QPointer<QDialog> open(dialog);
  ASSERT_TRUE(dialog->isVisible());
  auto* message = dialog->findChild<QLabel*>(QStringLiteral("message"));
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->isVisible());
  EXPECT_EQ(message->text(), QString::fromUtf8("Ein Klassencode hat 6 Zeichen, hier sind es 5."));
  EXPECT_FALSE(Seam(form->Core()).ClassCodeNow());
  Type(*dialog, QStringLiteral("RFE8CO"));
  EXPECT_TRUE(message->text().contains(QString::fromUtf8("„O“ an Stelle 6")))
      << message->text().toStdString();
  // The dialog has grown to the message of three lines: nothing of it cut, nothing over it.
  EXPECT_TRUE(QTest::qWaitFor([dialog] {
    return dialog->height() >= dialog->layout()->totalHeightForWidth(dialog->width());
  }));
  ExpectContentWhole(*dialog);
  // Esc closes it, and the focus is back on the button. (The offscreen platform leaves the
  // window active under its dialog: the key goes to the dialog, as a desktop delivers it.)
  QTest::keyClick(dialog, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&open] { return open.isNull(); }));
  EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == CodeButton(); }));
  EXPECT_FALSE(RowShown());
  EXPECT_FALSE(Seam(form->Core()).ClassCodeNow());
  EXPECT_EQ(form->Core().Choose(UnknownChoiceBase), false);
}

TEST_F(UnknownsWindow, ATypedCodeShowsTheRowAndEachUnknownIsTheRenderersPicture) {
  Start();
  QDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  const QPointer<QDialog> open(dialog);
  Type(*dialog, QStringLiteral("rfe8-cv"));
  EXPECT_TRUE(QTest::qWaitFor([&open] { return open.isNull(); }));
  EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == CodeButton(); }));
  EXPECT_EQ(CodeButton()->text(), QStringLiteral("Code RFE8CV"));
  Click(Control<QPushButton>(*form, "infoBack"));
  EXPECT_TRUE(RowShown());
  for (std::size_t i = 0; i < UnknownsPerClass; ++i) {
    SCOPED_TRACE(i);
    QRadioButton* radio = Unknown(i);
    EXPECT_EQ(radio->text(), QString(QLatin1Char(Letters[i])));
    EXPECT_EQ(
        radio->accessibleName(),
        QString::fromUtf8(UnknownCaption(i).data(), static_cast<int>(UnknownCaption(i).size())));
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, radio->height() / 2));
    ASSERT_TRUE(radio->isChecked());
    EXPECT_EQ(Shown(), Rendered(i, XScrollRange.Start, YScrollRange.Start, StretchRange.Start));
    // By the keyboard: the stretch and the horizontal shift a few steps on.
    Control<QScrollBar>(*form, "stretch")->setFocus();
    for (std::size_t k = 0; k < 20 + 7 * i; ++k) {
      Key(Qt::Key_Right);
    }
    Control<QScrollBar>(*form, "shiftX")->setFocus();
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    const int stretch = Control<QScrollBar>(*form, "stretch")->value();
    EXPECT_EQ(stretch, static_cast<int>(20 + 7 * i));
    EXPECT_EQ(Shown(), Rendered(i, Control<QScrollBar>(*form, "shiftX")->value(),
                                Control<QScrollBar>(*form, "shiftY")->value(), stretch));
    EXPECT_EQ(Control<QLabel>(*form, "chosenLegend")->text(),
              QString::fromUtf8("Rote Kurve: ") + QString::fromUtf8(UnknownCaption(i).data()) +
                  QString::fromUtf8(" (ausgewählt)"));
    Click(Control<QPushButton>(*form, "record"));
  }
  // The arrow keys of the choices reach the row: from E up to the catalogue's and back down.
  Unknown(4)->setFocus();
  Key(Qt::Key_Left);
  EXPECT_TRUE(Unknown(3)->isChecked());
  EXPECT_EQ(form->Core().State().Choice, UnknownChoiceBase + 3);

  // The evaluation lists them with their own z alone, and the code stays now.
  Click(Control<QPushButton>(*form, "evaluation"));
  ASSERT_EQ(Control<QTableWidget>(*form, "evaluationTable")->rowCount(), 5);
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(Control<QTableWidget>(*form, "evaluationTable")->item(row, 2)->text(),
              QString::fromUtf8("–"));
    EXPECT_EQ(Control<QTableWidget>(*form, "evaluationTable")->item(row, 3)->text(),
              QString::fromUtf8("–"));
  }
  EXPECT_EQ(Control<QTableWidget>(*form, "evaluationTable")->item(1, 1)->text(),
            QStringLiteral("0,27"));
  EXPECT_TRUE(Seam(form->Core()).ClassCodeFixed());

  // Saved, then opened back beside the own records.
  Click(Control<QPushButton>(*form, "save"));
  QFile file(savePath);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();
  EXPECT_TRUE(saved.contains("Stauchung;Klassencode\r\n"));
  EXPECT_TRUE(saved.contains("Unbekannte Supernova E;\"0,48\";;"));
  Click(Control(*form, "open"));
  ASSERT_EQ(Seam(form->Core()).LabState().Files().size(), 1U);
  EXPECT_EQ(Seam(form->Core()).LabState().Files()[0].ClassCode, "RFE8CV");
  EXPECT_EQ(Seam(form->Core()).LabState().Files()[0].Rows,
            Seam(form->Core()).LabState().Records().AllRows());
}

TEST_F(UnknownsWindow, TheLessonsCodeIsShownAndStays) {
  LessonSetup setup;
  setup.Settings.Class = ParseClassCode("RFE8CV").Value;
  setup.ClassCodeFromOption = true;
  Start(setup);
  EXPECT_TRUE(RowShown());
  EXPECT_EQ(CodeButton()->text(), QStringLiteral("Code RFE8CV"));
  QDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->findChild<QLineEdit*>(), nullptr);
  auto* fixed = dialog->findChild<QLabel*>(QStringLiteral("fixedCode"));
  ASSERT_NE(fixed, nullptr);
  EXPECT_TRUE(fixed->text().contains(QStringLiteral("RFE8CV")));
  const QPointer<QDialog> open(dialog);
  QTest::keyClick(dialog, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&open] { return open.isNull(); }));
}

TEST(UnknownsLessonFile, TheSystemFilesCodeAndAMalformedOneLeftOut) {
  QTemporaryDir root;
  const QByteArray saved = qgetenv("XDG_CONFIG_DIRS");
  qputenv("XDG_CONFIG_DIRS", root.path().toUtf8());
  QDir().mkpath(root.filePath(QStringLiteral("lichtkurven")));
  const auto write = [&root](const QByteArray& text) {
    QFile file(root.filePath(QStringLiteral("lichtkurven/lichtkurven.conf")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  };
  write("[lesson]\nclass-code=rfe8-cv\n");
  LessonSetup setup = ReadLessonSetup(false);
  EXPECT_EQ(setup.Settings.Class, ParseClassCode("RFE8CV").Value);
  EXPECT_TRUE(setup.ClassCodeFromSystemFile);
  EXPECT_TRUE(setup.Problem.isEmpty());
  // The option wins over the file.
  setup = ReadLessonSetup(false, ParseClassCode("K7QM2X").Value);
  EXPECT_EQ(setup.Settings.Class, ParseClassCode("K7QM2X").Value);
  EXPECT_FALSE(setup.ClassCodeFromSystemFile);
  // A malformed code is named and left out; the rest of the file holds.
  write("[lesson]\nclass-code=RFE8C\nhold-back-answers=true\n");
  setup = ReadLessonSetup(false);
  EXPECT_FALSE(setup.Settings.Class);
  EXPECT_TRUE(setup.Settings.HoldBackAnswers);
  EXPECT_TRUE(setup.Problem.contains(QStringLiteral("class-code=RFE8C")))
      << setup.Problem.toStdString();
  qputenv("XDG_CONFIG_DIRS", saved);
}

}  // namespace
}  // namespace lk
