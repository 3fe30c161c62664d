// The window on screens of different sizes: where the restored frame lands, when the scroll bars
// of the client area appear, and that every control and every pixel of the plot stays reachable.
// The screen size comes from LK_TEST_SCREEN ("1366x768"); ctest runs this program once for each
// size.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "plot/canvas.h"
#include "plot/redraw.h"
#include "tests/support/catalogue_index.h"
#include "tests/support/control_by_id.h"
#include "tests/support/form_core_seam.h"
#include "tests/support/offscreen_application.h"
#include "tests/support/window_fixture.h"
#include "ui/TForm1.h"
#include "ui/client_area.h"
#include "ui/controls.h"
#include "ui/lesson_setup.h"

namespace lk {
namespace {

QSize TestScreen() {
  const QByteArray text = qEnvironmentVariableIsEmpty("LK_TEST_SCREEN") ? QByteArray("1366x768")
                                                                        : qgetenv("LK_TEST_SCREEN");
  const QList<QByteArray> parts = text.split('x');
  return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

// The offscreen platform's configuration for the test screen, written before the application
// starts.
QByteArray ScreenConfigFile() {
  static const QByteArray path =
      QDir::temp()
          .filePath(QStringLiteral("lk-screen-%1-%2.json")
                        .arg(QString::number(QCoreApplication::applicationPid()),
                             QString::fromLatin1(qgetenv("LK_TEST_SCREEN"))))
          .toLocal8Bit();
  return path;
}

class ScreenConfig : public ::testing::Environment {
 public:
  void SetUp() override {
    const QSize screen = TestScreen();
    ASSERT_TRUE(screen.isValid()) << "LK_TEST_SCREEN must read WIDTHxHEIGHT";
    QFile file(QString::fromLocal8Bit(ScreenConfigFile()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("{ \"synchronousWindowSystemEvents\": false, "
                              "\"windowFrameMargins\": false, \"screens\": [ { \"name\": "
                              "\"Test\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                              "\"logicalDpi\": 96, \"dpr\": 1 } ] }")
                   .arg(screen.width())
                   .arg(screen.height())
                   .toUtf8());
  }
  void TearDown() override { QFile::remove(QString::fromLocal8Bit(ScreenConfigFile())); }
};

[[maybe_unused]] ::testing::Environment* const config =
    ::testing::AddGlobalTestEnvironment(new ScreenConfig);
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(
    new OffscreenApplication("test_window_screens", {}, ScreenConfigFile()));

// What the window must do on each screen.
struct ScreenCase {
  QSize screen;
  QRect restored;  // the restored outer frame
  bool scrollsMaximised;
  bool scrollsRestored;
};

const std::vector<ScreenCase> ScreenCases = {
    // The design frame fits across but not down: moved up just enough.
    {QSize(1920, 1200), QRect(131, 193, 1175, 1007), false, false},
    {QSize(1366, 768), QRect(131, 0, 1175, 768), false, false},
    // Moved left and up, shrunk to the screen's height.
    {QSize(1280, 720), QRect(105, 0, 1175, 720), false, false},
    // As narrow as the form and the strip under it: the frame takes the whole screen, the form
    // fits.
    {QSize(1024, 768), QRect(0, 0, 1024, 768), false, false},
    // Smaller than the form: the form scrolls, maximised as well as restored.
    {QSize(1024, 600), QRect(0, 0, 1024, 600), true, true},
};

const ScreenCase* ThisScreen() {
  for (const ScreenCase& c : ScreenCases) {
    if (c.screen == TestScreen()) {
      return &c;
    }
  }
  return nullptr;
}

// The form's extent: the panels reach 1017 pixels across, the strip under them 720 down.
const QSize FormSize(1017, 720);

class ScreenTest : public WindowFixture {
 protected:
  void SetUp() override {
    screenCase = ThisScreen();
    ASSERT_NE(screenCase, nullptr) << "no expectations for this screen size";
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), screenCase->screen);
    WindowFixture::SetUp();
    // Maximised: the platform has given the window the whole available area.
    ASSERT_TRUE(SettledWhen([this] {
      return form->geometry() == QGuiApplication::primaryScreen()->availableGeometry();
    }));
  }

  // Delivers what the last change of the window set going: the platform's new geometry, and the
  // resizes and layouts that follow it (the scroll area's bars).
  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
  }
  // Waits until the window's change has come to `holds`, delivering its events meanwhile.
  static bool SettledWhen(const std::function<bool()>& holds) {
    return QTest::qWaitFor([&holds] {
      Settle();
      return holds();
    });
  }

  QScrollBar* Across() const { return form->ClientScroller->horizontalScrollBar(); }
  QScrollBar* Down() const { return form->ClientScroller->verticalScrollBar(); }
  bool Scrolls() const { return Across()->isVisible() || Down()->isVisible(); }
  QWidget* Viewport() const { return form->ClientScroller->viewport(); }

  // Whether all of the widget lies in the visible part of the client area.
  bool InView(const QWidget* widget) const {
    const QRect onViewport(widget->mapTo(Viewport(), QPoint(0, 0)), widget->size());
    return Viewport()->rect().contains(onViewport);
  }

  // Makes the window's client area the given size, restored.
  void ResizeTo(const QSize& size) {
    form->showNormal();
    ASSERT_TRUE(SettledWhen([this] { return !form->isMaximized(); }));
    form->resize(size);
    ASSERT_TRUE(SettledWhen([this, size] { return form->size() == size; }));
  }

  // Compares what the viewport shows of the plot area with the BackBuffer, pixel for pixel.
  int PlotPixelsDiffering() const {
    const QImage shown = Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint plotOrigin = Control<PaintBox>(*form, "plot")->mapTo(Viewport(), QPoint(0, 0));
    const Bitmap& backBuffer = Seam(form->Core()).BackBuffer();
    const QRect plotOnViewport =
        QRect(plotOrigin, QSize(PlotWidth, PlotHeight)).intersected(Viewport()->rect());
    int differing = 0;
    for (int y = plotOnViewport.top(); y <= plotOnViewport.bottom(); ++y) {
      for (int x = plotOnViewport.left(); x <= plotOnViewport.right(); ++x) {
        if ((shown.pixel(x, y) | 0xFF000000U) !=
            backBuffer.Pixel(x - plotOrigin.x(), y - plotOrigin.y())) {
          ++differing;
        }
      }
    }
    return differing;
  }

  const ScreenCase* screenCase = nullptr;
};

TEST_F(ScreenTest, MaximisedFillsTheScreenAndScrollsOnlyWhenSmallerThanTheForm) {
  EXPECT_TRUE(form->isMaximized());
  EXPECT_EQ(form->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
  EXPECT_EQ(Scrolls(), screenCase->scrollsMaximised);
  if (!Scrolls()) {
    // Nothing moves: the panels' surface fills the window from its top left corner.
    EXPECT_EQ(form->ClientArea->geometry(), form->rect());
    EXPECT_EQ(Control<QFrame>(*form, "buttonPanel")->mapTo(form.get(), QPoint(0, 0)),
              QPoint(768, 504));
  }
}

TEST_F(ScreenTest, RestoredFrameLiesInsideTheAvailableArea) {
  form->showNormal();
  SettledWhen([this] { return form->frameGeometry() == screenCase->restored; });
  EXPECT_FALSE(form->isMaximized());
  EXPECT_EQ(form->frameGeometry(), screenCase->restored);
  EXPECT_TRUE(
      QGuiApplication::primaryScreen()->availableGeometry().contains(form->frameGeometry()));
  EXPECT_EQ(Scrolls(), screenCase->scrollsRestored);
}

// The scroll bars of a client area of each size; Fusion's bars are narrower than 20 pixels.
TEST_F(ScreenTest, ScrollBarsAppearExactlyWhereTheFormDoesNotFit) {
  struct Row {
    QSize client;
    bool across;
    bool down;
  };
  const std::vector<Row> rows = {
      {FormSize, false, false},
      {FormSize + QSize(200, 100), false, false},
      {FormSize - QSize(1, 0), true, true},  // the bar across takes rows the form needs
      {FormSize - QSize(0, 1), true, true},
      {QSize(FormSize.width() + 20, 600), false, true},
      {QSize(900, FormSize.height() + 20), true, false},
      {QSize(640, 480), true, true},
  };
  for (const Row& row : rows) {
    ResizeTo(row.client);
    ASSERT_EQ(form->size(), row.client);
    EXPECT_EQ(Across()->isVisible(), row.across)
        << row.client.width() << "x" << row.client.height();
    EXPECT_EQ(Down()->isVisible(), row.down) << row.client.width() << "x" << row.client.height();
    // Scrolled to both ends, the view reaches exactly the form's last column and row.
    Across()->setValue(Across()->maximum());
    Down()->setValue(Down()->maximum());
    const QPoint corner = form->ClientArea->mapTo(Viewport(), QPoint(0, 0));
    EXPECT_EQ(std::max(FormSize.width(), Viewport()->width()), Viewport()->width() - corner.x());
    EXPECT_EQ(std::max(FormSize.height(), Viewport()->height()), Viewport()->height() - corner.y());
  }
}

// On a small client area the plot shows exactly the pixels of BackBuffer wherever it is
// scrolled.
TEST_F(ScreenTest, PlotShowsUnchangedPixelsWhereverScrolled) {
  ResizeTo(QSize(640, 480));
  QTest::mouseClick(Control<QRadioButton>(*form, "choiceSN1995K"), Qt::LeftButton, {},
                    QPoint(7, Control<QRadioButton>(*form, "choiceSN1995K")->height() / 2));
  ASSERT_EQ(form->Core().State().SelectedSupernova, FindSupernova("SN 1995K"));
  Control<QScrollBar>(*form, "stretch")->setValue(40);
  for (const QPoint& at : {QPoint(0, 0), QPoint(-1, -1), QPoint(100, 150)}) {
    Across()->setValue(at.x() < 0 ? Across()->maximum() : at.x());
    Down()->setValue(at.y() < 0 ? Down()->maximum() : at.y());
    Settle();
    EXPECT_EQ(PlotPixelsDiffering(), 0)
        << "scrolled to " << Across()->value() << ", " << Down()->value();
  }
}

// Tab and Shift+Tab bring each control that takes the focus fully into view, in both directions
// and in supernova mode, where every tab stop is enabled.
TEST_F(ScreenTest, KeyboardFocusBringsEachControlIntoView) {
  ResizeTo(QSize(420, 300));
  QTest::mouseClick(Control<QRadioButton>(*form, "choiceSN2003eq"), Qt::LeftButton, {},
                    QPoint(7, Control<QRadioButton>(*form, "choiceSN2003eq")->height() / 2));
  const std::vector<QWidget*> stops = {Control<QScrollBar>(*form, "shiftX"),
                                       Control<QScrollBar>(*form, "shiftY"),
                                       Control<QScrollBar>(*form, "stretch"),
                                       Control<QLineEdit>(*form, "redshift"),
                                       Control<QRadioButton>(*form, "choiceSN2003eq"),
                                       Control<QPushButton>(*form, "record"),
                                       Control<QPushButton>(*form, "end"),
                                       Control<QPushButton>(*form, "info"),
                                       Control<QPushButton>(*form, "data"),
                                       Control<QPushButton>(*form, "evaluation")};
  for (const bool forward : {true, false}) {
    std::vector<QWidget*> visited;
    for (std::size_t i = 0; i < stops.size(); ++i) {
      QWidget* from = QApplication::focusWidget();
      ASSERT_NE(from, nullptr);
      QTest::keyClick(from, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                      forward ? Qt::NoModifier : Qt::ShiftModifier);
      QWidget* now = QApplication::focusWidget();
      visited.push_back(now);
      EXPECT_TRUE(InView(now)) << "tab stop " << i << (forward ? " forward" : " backward");
    }
    std::sort(visited.begin(), visited.end());
    std::vector<QWidget*> all = stops;
    std::sort(all.begin(), all.end());
    EXPECT_EQ(visited, all);
  }
  // Focus given from code, as at the first activation.
  Across()->setValue(0);
  Down()->setValue(0);
  Control<QPushButton>(*form, "end")->setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(InView(Control<QPushButton>(*form, "end")));
}

// A click on a control that shows only in part does not scroll the form under the mouse, and the
// click lands.
TEST_F(ScreenTest, AClickDoesNotScroll) {
  ResizeTo(QSize(900, 600));
  ASSERT_TRUE(Down()->isVisible());
  Down()->setValue(0);
  // Twelve rows of "Info" in view.
  const int infoTop = Control<QPushButton>(*form, "info")->mapTo(Viewport(), QPoint(0, 0)).y();
  ResizeTo(QSize(900, 600 - (Viewport()->height() - infoTop - 12)));
  ASSERT_EQ(Viewport()->height(), infoTop + 12);
  ASSERT_FALSE(InView(Control<QPushButton>(*form, "info")));
  QTest::mouseClick(Control<QPushButton>(*form, "info"), Qt::LeftButton, {}, QPoint(20, 3));
  EXPECT_EQ(Down()->value(), 0);
  EXPECT_TRUE(Control<QFrame>(*form, "infoPage")->isVisible());
}

// The lines under the evaluation's table, each text inside its label: the points in one line,
// the fit and the comparison wrapped in their heights.
void ExpectLinesWhole(const TForm1& form) {
  EXPECT_LE(Control<QLabel>(form, "pointsLine")
                ->fontMetrics()
                .horizontalAdvance(Control<QLabel>(form, "pointsLine")->text()),
            Control<QLabel>(form, "pointsLine")->width())
      << Control<QLabel>(form, "pointsLine")->text().toStdString();
  for (QLabel* line : {Control<QLabel>(form, "fitLine"), Control<QLabel>(form, "surveyLine")}) {
    EXPECT_TRUE(line->wordWrap());
    EXPECT_LE(line->heightForWidth(line->width()), line->height()) << line->text().toStdString();
  }
  EXPECT_LE(Control<QLabel>(form, "fitLine")->geometry().bottom(),
            Control<QLabel>(form, "pointsLine")->geometry().top());
  EXPECT_LE(Control<QLabel>(form, "pointsLine")->geometry().bottom(),
            Control<QLabel>(form, "surveyLine")->geometry().top());
  EXPECT_LE(Control<QLabel>(form, "surveyLine")->geometry().bottom(),
            Control<QPushButton>(form, "evaluationBack")->geometry().top());
}

// With the answers held back, the fit's line says what appears once all five are recorded, in
// two lines and whole.
TEST_F(ScreenTest, TheHeldBackNoteUnderTheTableIsWhole) {
  LessonSetup lesson;
  lesson.Settings.HoldBackAnswers = true;
  form.reset();
  form = std::make_unique<TForm1>(std::move(lesson));
  form->showMaximized();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  Control<QRadioButton>(*form, "choiceSN1995K")->click();
  Control<QPushButton>(*form, "record")->click();
  Control<QPushButton>(*form, "evaluation")->click();
  Settle();
  ASSERT_TRUE(Control<QLabel>(*form, "fitLine")->text().endsWith(QStringLiteral("(noch 4).")))
      << Control<QLabel>(*form, "fitLine")->text().toStdString();
  EXPECT_GT(
      Control<QLabel>(*form, "fitLine")->heightForWidth(Control<QLabel>(*form, "fitLine")->width()),
      Control<QLabel>(*form, "fitLine")->fontMetrics().height())
      << "the note takes two lines";
  ExpectLinesWhole(*form);
}

// The evaluation with a class code holds ten rows: the catalogue's five and the unknowns A to E.
// The table keeps its place and scrolls; the fit, the points line, the comparison and "zurück"
// stay whole under it, none over another, each line's text inside its label, all of it in view
// where the form fits the screen. Tab reaches the table, End scrolls to its last row, and a
// screen reader finds all ten rows.
TEST_F(ScreenTest, TheEvaluationWithTenRowsShowsEveryLineWithoutOverlap) {
  LessonSetup lesson;
  lesson.Settings.Class = Code("RFE8CV");
  form.reset();
  form = std::make_unique<TForm1>(std::move(lesson));
  form->showMaximized();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  int stretch = 20;
  for (const char* radio :
       {"choiceSN1995K", "choiceSN1997ck", "choiceSN2002fw", "choiceSN2002kd", "choiceSN2003eq",
        "choiceUnknownA", "choiceUnknownB", "choiceUnknownC", "choiceUnknownD", "choiceUnknownE"}) {
    auto* choice = Control<QRadioButton>(*form, radio);
    ASSERT_TRUE(choice->isVisible()) << radio;
    choice->click();
    Control<QScrollBar>(*form, "stretch")->setValue(stretch += 7);
    Control<QPushButton>(*form, "record")->click();
  }
  Control<QPushButton>(*form, "evaluation")->click();
  Settle();
  QTableWidget* table = Control<QTableWidget>(*form, "evaluationTable");
  ASSERT_EQ(table->rowCount(), 10);
  EXPECT_FALSE(Control<QLabel>(*form, "fitLine")->text().isEmpty());
  EXPECT_FALSE(Control<QLabel>(*form, "pointsLine")->text().isEmpty());
  EXPECT_FALSE(Control<QLabel>(*form, "surveyLine")->text().isEmpty());

  // Each part on the page, none over another, the table where the design has it.
  EXPECT_EQ(table->geometry(), QRect(16, 448, 729, 116));
  const std::vector<QWidget*> parts = {
      Control<Image>(*form, "evaluationDiagram"), table,
      Control<QLabel>(*form, "fitLine"),          Control<QLabel>(*form, "pointsLine"),
      Control<QLabel>(*form, "surveyLine"),       Control<QPushButton>(*form, "evaluationBack")};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(parts[i]->isVisible()) << parts[i]->objectName().toStdString();
    EXPECT_TRUE(Control<QFrame>(*form, "evaluationPage")->rect().contains(parts[i]->geometry()))
        << parts[i]->objectName().toStdString();
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()))
          << parts[i]->objectName().toStdString() << " and "
          << parts[j]->objectName().toStdString();
    }
    if (!screenCase->scrollsMaximised) {
      EXPECT_TRUE(InView(parts[i])) << parts[i]->objectName().toStdString();
    }
  }
  ExpectLinesWhole(*form);
  // The status line of the last record whole, in the button panel.
  EXPECT_EQ(Control<QLabel>(*form, "recordStatus")->text().left(23),
            QStringLiteral("Unbekannte Supernova E:"));
  EXPECT_LE(Control<QLabel>(*form, "recordStatus")
                ->heightForWidth(Control<QLabel>(*form, "recordStatus")->width()),
            Control<QLabel>(*form, "recordStatus")->height());
  EXPECT_TRUE(Control<QFrame>(*form, "buttonPanel")
                  ->rect()
                  .contains(Control<QLabel>(*form, "recordStatus")->geometry()));

  // The rows beyond the table's height scroll, with a bar inside the table's box.
  QScrollBar* rows = table->verticalScrollBar();
  ASSERT_TRUE(rows->isVisible());
  EXPECT_TRUE(table->rect().contains(rows->geometry()));
  EXPECT_TRUE(table->viewport()->rect().contains(table->visualItemRect(table->item(0, 0))));
  EXPECT_FALSE(table->viewport()->rect().contains(table->visualItemRect(table->item(9, 0))));

  // By the keyboard: the table is the tab stop after the name, and End shows the last row.
  Control<QLineEdit>(*form, "studentName")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), table);
  QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
  EXPECT_TRUE(table->viewport()->rect().contains(table->visualItemRect(table->item(9, 0))));
  EXPECT_EQ(table->item(9, 0)->text(), QStringLiteral("Unbekannte Supernova E"));
  // For a look at it: LK_TEST_SHOTS names a folder for the window's picture.
  if (const QByteArray shots = qgetenv("LK_TEST_SHOTS"); !shots.isEmpty()) {
    form->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/evaluation-%1x%2.png")
                                                          .arg(screenCase->screen.width())
                                                          .arg(screenCase->screen.height()));
  }
  QTest::keyClick(table, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), table);

  // A screen reader has every row, scrolled into view or not.
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(table);
  ASSERT_NE(reader, nullptr);
  ASSERT_NE(reader->tableInterface(), nullptr);
  EXPECT_EQ(reader->tableInterface()->rowCount(), 10);
  EXPECT_EQ(reader->tableInterface()->cellAt(5, 0)->text(QAccessible::Name),
            QStringLiteral("Unbekannte Supernova A"));
}

// The fit itself, on screens placed anywhere on the desktop.
TEST(FitFrameIntoArea, MovesAndShrinksNoFurtherThanNeeded) {
  struct Row {
    QRect frame, available, expected;
  };
  const QRect design(131, 439, 1175, 1007);
  const std::vector<Row> rows = {
      {design, QRect(0, 0, 1920, 1600), design},
      {design, QRect(0, 0, 1920, 1200), QRect(131, 193, 1175, 1007)},
      // A panel at the top of the screen.
      {design, QRect(0, 32, 1366, 736), QRect(131, 32, 1175, 736)},
      {design, QRect(0, 0, 1280, 720), QRect(105, 0, 1175, 720)},
      {design, QRect(0, 0, 1024, 600), QRect(0, 0, 1024, 600)},
      // A second screen right of the first, and one left of it.
      {design, QRect(1920, 0, 1366, 768), QRect(1920, 0, 1175, 768)},
      {design, QRect(-1280, 0, 1280, 1024), QRect(-1175, 17, 1175, 1007)},
      {QRect(-40, -20, 300, 200), QRect(0, 0, 800, 600), QRect(0, 0, 300, 200)},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FitFrameIntoArea(row.frame, row.available), row.expected)
        << "available " << row.available.x() << "," << row.available.y() << " "
        << row.available.width() << "x" << row.available.height();
  }
}

}  // namespace
}  // namespace lk
