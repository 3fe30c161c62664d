// The window as a screen reader sees it: the accessible names and roles of the controls, the
// description of the plot area and when its changes are announced.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bench/support/scrollbar_parts.h"
#include "form/task_line.h"
#include "model/catalogue.h"
#include "plot/description.h"
#include "tests/support/offscreen_application.h"
#include "tests/support/window_fixture.h"
#include "ui/TForm1.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/window_host.h"

namespace lk {
namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication("test_window_accessibility"));

class AccessibilityTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // The window's first description, announced once it stands.
    if (Announcements() == 0) {
      ASSERT_TRUE(WaitForSettling());
    }
    ASSERT_EQ(Announcements(), 1);
  }

  static QAccessibleInterface* Of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }
  static std::string Separator() { return std::string(Form1->Core().State().DecimalSeparator); }
  std::string Description() const {
    return Of(form->PaintBox1)->text(QAccessible::Description).toStdString();
  }
  static void Choose(QRadioButton* radio) {
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, radio->height() / 2));
  }
  int Announcements() const { return form->Announcer->Announcements(); }
  int Settlings() const { return form->Announcer->Settlings(); }
  // Waits until the plot next counts as settled; a loaded machine may take long.
  [[nodiscard]] bool WaitForSettling() const {
    const int before = Settlings();
    return QTest::qWaitFor([&] { return Settlings() > before; }, 20000);
  }
  // Nothing waits to be announced, so nothing more can be.
  void ExpectNothingWaits() const {
    EXPECT_FALSE(form->Announcer->Pending());
    EXPECT_EQ(form->Announcer->MillisecondsToSettle(), -1);
  }
};

struct Expected {
  const char* name;
  std::function<QWidget*(TForm1&)> control;
  QAccessible::Role role;
  const char* accessibleName;
};
void PrintTo(const Expected& row, std::ostream* out) {
  *out << row.name;
}

class NameTest : public AccessibilityTest, public ::testing::WithParamInterface<Expected> {};

TEST_P(NameTest, ControlHasItsRoleAndName) {
  const Expected& e = GetParam();
  QAccessibleInterface* iface = Of(e.control(*form));
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), e.role);
  EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), e.accessibleName);
}

#define LK_CONTROL(member) [](TForm1& f) -> QWidget* { return f.member; }

INSTANTIATE_TEST_SUITE_P(
    Window, NameTest,
    ::testing::Values(
        Expected{"xscrollbar", LK_CONTROL(xscrollbar), QAccessible::ScrollBar,
                 "Verschiebung: links <--> rechts"},
        Expected{"yscrollbar", LK_CONTROL(yscrollbar), QAccessible::ScrollBar,
                 "Verschiebung: unten <--> oben"},
        Expected{"stretch", LK_CONTROL(stretch), QAccessible::ScrollBar,
                 "Stauchung der Zeitachse mit dem Faktor 1/(z+1)"},
        Expected{"Edit1", LK_CONTROL(Edit1), QAccessible::EditableText, "Rotverschiebung z"},
        Expected{"PaintBox1", LK_CONTROL(PaintBox1), QAccessible::Chart, "Lichtkurven-Diagramm"},
        Expected{"Image1", LK_CONTROL(Image1), QAccessible::Graphic,
                 "Referenz-Lichtkurve SN 1990N"},
        Expected{"Panel1", LK_CONTROL(Panel1), QAccessible::Grouping, "Diagramm"},
        Expected{"Panel2", LK_CONTROL(Panel2), QAccessible::Grouping, "Auswahl und Regler"},
        Expected{"Panel3", LK_CONTROL(Panel3), QAccessible::Grouping, "Schaltflächen"},
        Expected{"Panel4", LK_CONTROL(Panel4), QAccessible::Grouping, "Info-Seite"},
        Expected{"Panel5", LK_CONTROL(Panel5), QAccessible::Grouping, "Daten-Seite"},
        Expected{"Image2", LK_CONTROL(Image2), QAccessible::Graphic,
                 "Info: Lichtkurven von High-z-Supernovae"},
        Expected{"Image3", LK_CONTROL(Image3), QAccessible::Graphic,
                 "Daten: Quellen der Lichtkurven und Rotverschiebungen"},
        Expected{"RadioButton3", LK_CONTROL(RadioButton3), QAccessible::RadioButton,
                 "Referenz-Lichtkurve"},
        Expected{"RadioButton1", LK_CONTROL(RadioButton1), QAccessible::RadioButton,
                 "Supernova SN 1995K"},
        Expected{"RadioButton6", LK_CONTROL(RadioButton6), QAccessible::RadioButton,
                 "Supernova SN 2003eq"},
        Expected{"Button5", LK_CONTROL(Button5), QAccessible::Button, "Info"},
        Expected{"Button2", LK_CONTROL(Button2), QAccessible::Button, "Ende"},
        Expected{"Button3", LK_CONTROL(Button3), QAccessible::Button, "zurück"},
        Expected{"Label4", LK_CONTROL(Label4), QAccessible::StaticText, "Rotverschiebung z"},
        Expected{"Button6", LK_CONTROL(Button6), QAccessible::Button, "Übernehmen"},
        Expected{"Button7", LK_CONTROL(Button7), QAccessible::Button, "Auswertung"},
        Expected{"Panel6", LK_CONTROL(Panel6), QAccessible::Grouping, "Auswertungsseite"},
        Expected{"Image4", LK_CONTROL(Image4), QAccessible::Graphic, "Diagramm der Auswertung"},
        Expected{"Table1", LK_CONTROL(Table1), QAccessible::Table, "Übernommene Werte"},
        Expected{"Button8", LK_CONTROL(Button8), QAccessible::Button, "zurück"},
        Expected{"Button9", LK_CONTROL(Button9), QAccessible::Button, "Speichern…"},
        Expected{"Button10", LK_CONTROL(Button10), QAccessible::Button, "Öffnen…"},
        Expected{"Button11", LK_CONTROL(Button11), QAccessible::Button, "Drucken…"},
        Expected{"Panel7", LK_CONTROL(Panel7), QAccessible::Grouping, "Aufgabe und Legende"},
        Expected{"Label11", LK_CONTROL(Label11), QAccessible::StaticText,
                 "Rechts eine Supernova wählen. Ihre Lichtkurve erscheint dann rot über der "
                 "grünen Kurve von SN 1990N."},
        Expected{"Label12", LK_CONTROL(Label12), QAccessible::StaticText,
                 "Blaue Punkte, grüne Kurve: SN 1990N (nah, z = 0,003)"}),
    [](const ::testing::TestParamInfo<Expected>& row) { return std::string(row.param.name); });

// Every widget of the form, down to the last label, has a name, and nothing reads as an
// unnamed filler or frame. A line that shows nothing yet says nothing; the table's own parts
// (its viewport, header and scroll bars) reach screen readers as the table's cells.
TEST_F(AccessibilityTest, EveryWidgetOfTheFormIsNamed) {
  QList<QWidget*> widgets = form->ClientArea->findChildren<QWidget*>();
  widgets.push_back(form->ClientArea);
  for (QWidget* widget : widgets) {
    if (form->Table1->isAncestorOf(widget)) {
      continue;
    }
    // The legend's swatches are no part of the tree: their lines say what they show.
    if (widget->parentWidget() == form->Panel7 && Of(form->Panel7)->indexOfChild(Of(widget)) < 0) {
      EXPECT_NE(dynamic_cast<Swatch*>(widget), nullptr) << widget->x() << "," << widget->y();
      continue;
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->text().isEmpty()) {
      EXPECT_TRUE(label == form->Label7 || label == form->Label9 || label == form->Label13)
          << label->x() << "," << label->y();
      continue;
    }
    QAccessibleInterface* iface = Of(widget);
    ASSERT_NE(iface, nullptr);
    EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
        << widget->metaObject()->className() << " at " << widget->x() << "," << widget->y();
    EXPECT_NE(iface->role(), QAccessible::Border) << widget->metaObject()->className();
  }
}

// The labels are the buddies of what they name: the relation is there for screen readers, and
// a new caption renames the control.
TEST_F(AccessibilityTest, ScrollBarNamesFollowTheirLabels) {
  QAccessibleInterface* bar = Of(form->stretch);
  const auto labelled = bar->relations(QAccessible::Label);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled.front().first->object(), form->Label3);
  form->Label1->setText(QStringLiteral("Shift: left <--> right"));
  EXPECT_EQ(Of(form->xscrollbar)->text(QAccessible::Name),
            QStringLiteral("Shift: left <--> right"));
}

// The evaluation page as a screen reader meets it: a table with header cells and a row per
// record, the diagram described in words, and the status line named by its news. (Whether the
// news is announced shows over AT-SPI: atspi_tree.py.)
TEST_F(AccessibilityTest, TheEvaluationIsATableADescribedDiagramAndANamedStatus) {
  Choose(form->RadioButton1);
  form->stretch->setValue(47);
  QTest::mouseClick(form->Button6, Qt::LeftButton);
  Choose(form->RadioButton2);
  form->stretch->setValue(96);
  QTest::mouseClick(form->Button6, Qt::LeftButton);
  EXPECT_EQ(Of(form->Label7)->text(QAccessible::Name).toStdString(),
            "SN 1997ck: z = " + std::string(Separator() == "," ? "0,96" : "0.96") + " übernommen");

  QAccessibleInterface* table = Of(form->Table1);
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->tableInterface(), nullptr);
  EXPECT_EQ(table->tableInterface()->rowCount(), 2);
  EXPECT_EQ(table->tableInterface()->columnCount(), 4);
  EXPECT_EQ(table->tableInterface()->columnDescription(0), "Supernova");
  EXPECT_EQ(table->tableInterface()->cellAt(1, 0)->text(QAccessible::Name), "SN 1997ck");
  bool headerCells = false;
  for (int i = 0; i < table->childCount(); ++i) {
    headerCells = headerCells || table->child(i)->role() == QAccessible::ColumnHeader;
  }
  EXPECT_TRUE(headerCells);

  const QString diagram = Of(form->Image4)->text(QAccessible::Description);
  EXPECT_TRUE(diagram.contains("SN 1995K")) << diagram.toStdString();
  EXPECT_TRUE(diagram.contains("SN 1997ck")) << diagram.toStdString();
}

// The strip as a screen reader meets it: the task line and the legend's lines, read as text, the
// swatches left out; the task line is named by what it asks now, and the legend names the red
// drawing while there is one. (That the news is heard shows over AT-SPI: atspi_tree.py.)
TEST_F(AccessibilityTest, TheStripReadsTheTaskAndTheLegendWithoutTheSwatches) {
  QAccessibleInterface* strip = Of(form->Panel7);
  const auto children = [strip] {
    std::vector<QObject*> read;
    for (int i = 0; i < strip->childCount(); ++i) {
      read.push_back(strip->child(i)->object());
      EXPECT_EQ(strip->indexOfChild(strip->child(i)), i);
    }
    return read;
  };
  EXPECT_EQ(children(), (std::vector<QObject*>{form->Label11, form->Label12, form->Label13}));
  for (Swatch* swatch : {form->Shape1, form->Shape2, form->Shape3}) {
    EXPECT_EQ(strip->indexOfChild(Of(swatch)), -1);
  }
  const auto task = [this] { return Of(form->Label11)->text(QAccessible::Name).toStdString(); };
  EXPECT_EQ(task(), TaskText(TaskStep::ChooseSupernova, Language::German));
  EXPECT_TRUE(Of(form->Label13)->state().invisible);
  Choose(form->RadioButton2);
  EXPECT_EQ(task(), TaskText(TaskStep::MatchCurve, Language::German));
  EXPECT_FALSE(Of(form->Label13)->state().invisible);
  EXPECT_EQ(Of(form->Label13)->text(QAccessible::Name).toStdString(),
            "Rote Kurve: SN 1997ck (ausgewählt)");
  QTest::mouseClick(form->Button6, Qt::LeftButton);
  EXPECT_EQ(task(), TaskText(TaskStep::ChooseNext, Language::German));
  Choose(form->RadioButton3);
  EXPECT_TRUE(Of(form->Label13)->state().invisible);
  EXPECT_EQ(children(), (std::vector<QObject*>{form->Label11, form->Label12, form->Label13}));
}

TEST_F(AccessibilityTest, DescriptionFollowsEveryPresentation) {
  EXPECT_EQ(Description(), DescribePlot(nullptr, 306, 372, 0, Separator()));
  for (const SupernovaRecord& entry : SupernovaCatalogue) {
    QRadioButton* radio = nullptr;
    for (QRadioButton* r : {form->RadioButton1, form->RadioButton2, form->RadioButton4,
                            form->RadioButton5, form->RadioButton6}) {
      if (r->text().toStdString() == entry.Caption) {
        radio = r;
      }
    }
    ASSERT_NE(radio, nullptr);
    Choose(radio);
    EXPECT_EQ(Description(), DescribePlot(&entry, 306, 372, 0, Separator())) << entry.Caption;
  }
  form->stretch->setValue(97);
  form->xscrollbar->setValue(120);
  form->yscrollbar->setValue(400);
  EXPECT_EQ(Description(), DescribePlot(FindSupernova("SN 2003eq"), 120, 400, 97, Separator()));
  Choose(form->RadioButton3);
  EXPECT_EQ(Description(), DescribePlot(nullptr, 306, 372, 0, Separator()));
}

TEST_F(AccessibilityTest, AnnouncesOnceTheValueSettles) {
  Choose(form->RadioButton1);
  // Nothing more at once (the first came once the window stood): the user may go on.
  EXPECT_EQ(Announcements(), 1);
  ASSERT_TRUE(WaitForSettling());
  EXPECT_EQ(Announcements(), 2);

  // Quick key presses on a bar: one announcement after the last.
  form->stretch->setFocus();
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(form->stretch, Qt::Key_Right);
  }
  EXPECT_EQ(form->stretch->value(), 8);
  EXPECT_EQ(Announcements(), 2);
  ASSERT_TRUE(WaitForSettling());
  EXPECT_EQ(Announcements(), 3);
  // Nothing changed since: nothing more.
  ExpectNothingWaits();

  // Back to the reference: announced as well.
  Choose(form->RadioButton3);
  ASSERT_TRUE(WaitForSettling());
  EXPECT_EQ(Announcements(), 4);
  ExpectNothingWaits();
}

// A change while the wait runs starts it again: a key press half way through puts the whole wait
// ahead once more. A round in which the machine stalled past the whole wait proves nothing and is
// tried again.
TEST_F(AccessibilityTest, EveryChangeStartsTheWaitAgain) {
  Choose(form->RadioButton1);
  ASSERT_TRUE(WaitForSettling());
  form->stretch->setFocus();
  const int half = PlotAnnouncer::SettleMilliseconds / 2;
  int restarts = 0;
  for (int round = 0; round < 20 && restarts < 3; ++round) {
    const int settled = Settlings();
    const int announced = Announcements();
    QTest::keyClick(form->stretch, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form->Announcer->MillisecondsToSettle() < half || Settlings() != settled; },
        20000));
    if (Settlings() != settled) {
      continue;
    }
    QTest::keyClick(form->stretch, Qt::Key_Right);
    EXPECT_GT(form->Announcer->MillisecondsToSettle(), half);
    EXPECT_EQ(Announcements(), announced);
    ASSERT_TRUE(WaitForSettling());
    EXPECT_EQ(Announcements(), announced + 1);
    ++restarts;
  }
  EXPECT_EQ(restarts, 3);
}

// While a thumb is dragged nothing is announced, even when it rests longer than the settling
// time; the release announces at once.
TEST_F(AccessibilityTest, DraggedThumbAnnouncesAtItsRelease) {
  Choose(form->RadioButton1);
  ASSERT_TRUE(WaitForSettling());
  const int before = Announcements();
  QWindow* window = form->windowHandle();
  QScrollBar* bar = form->stretch;
  const QPoint grip =
      bar->mapTo(form.get(), ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center());
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, grip);
  int dx = 0;
  int restsPastTheWait = 0;
  for (int step = 0; step < 40; ++step) {
    dx += 2;
    QTest::mouseMove(window, grip + QPoint(dx, 0));
    if (step % 10 == 9) {
      ASSERT_TRUE(WaitForSettling());
      ++restsPastTheWait;
    }
  }
  EXPECT_EQ(restsPastTheWait, 4);
  EXPECT_GT(bar->value(), 10);
  EXPECT_TRUE(bar->isSliderDown());
  EXPECT_EQ(Announcements(), before);
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, grip + QPoint(dx, 0));
  EXPECT_EQ(Announcements(), before + 1);
  EXPECT_EQ(Description(),
            DescribePlot(FindSupernova("SN 1995K"), 306, 372, bar->value(), Separator()));
  ExpectNothingWaits();
}

}  // namespace
}  // namespace lk
