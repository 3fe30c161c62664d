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
#include "tests/support/control_by_id.h"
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
    return Of(Control<PaintBox>(*form, "plot"))->text(QAccessible::Description).toStdString();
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

#define LK_CONTROL(id) [](TForm1& f) -> QWidget* { return Control(f, id); }

INSTANTIATE_TEST_SUITE_P(
    Window, NameTest,
    ::testing::Values(
        Expected{"shiftX", LK_CONTROL("shiftX"), QAccessible::ScrollBar,
                 "Verschiebung: links <--> rechts"},
        Expected{"shiftY", LK_CONTROL("shiftY"), QAccessible::ScrollBar,
                 "Verschiebung: unten <--> oben"},
        Expected{"stretch", LK_CONTROL("stretch"), QAccessible::ScrollBar,
                 "Stauchung der Zeitachse mit dem Faktor 1/(z+1)"},
        Expected{"redshift", LK_CONTROL("redshift"), QAccessible::EditableText,
                 "Rotverschiebung z"},
        Expected{"plot", LK_CONTROL("plot"), QAccessible::Chart, "Lichtkurven-Diagramm"},
        Expected{"referencePicture", LK_CONTROL("referencePicture"), QAccessible::Graphic,
                 "Referenz-Lichtkurve SN 1990N"},
        Expected{"plotArea", LK_CONTROL("plotArea"), QAccessible::Grouping, "Diagramm"},
        Expected{"controlPanel", LK_CONTROL("controlPanel"), QAccessible::Grouping,
                 "Auswahl und Regler"},
        Expected{"buttonPanel", LK_CONTROL("buttonPanel"), QAccessible::Grouping, "Schaltflächen"},
        Expected{"infoPage", LK_CONTROL("infoPage"), QAccessible::Grouping, "Info-Seite"},
        Expected{"dataPage", LK_CONTROL("dataPage"), QAccessible::Grouping, "Daten-Seite"},
        Expected{"infoPicture", LK_CONTROL("infoPicture"), QAccessible::Graphic,
                 "Info: Lichtkurven von High-z-Supernovae"},
        Expected{"dataPicture", LK_CONTROL("dataPicture"), QAccessible::Graphic,
                 "Daten: Quellen der Lichtkurven und Rotverschiebungen"},
        Expected{"referenceChoice", LK_CONTROL("referenceChoice"), QAccessible::RadioButton,
                 "Referenz-Lichtkurve"},
        Expected{"choiceSN1995K", LK_CONTROL("choiceSN1995K"), QAccessible::RadioButton,
                 "Supernova SN 1995K"},
        Expected{"choiceSN2003eq", LK_CONTROL("choiceSN2003eq"), QAccessible::RadioButton,
                 "Supernova SN 2003eq"},
        Expected{"info", LK_CONTROL("info"), QAccessible::Button, "Info"},
        Expected{"end", LK_CONTROL("end"), QAccessible::Button, "Ende"},
        Expected{"infoBack", LK_CONTROL("infoBack"), QAccessible::Button, "zurück"},
        Expected{"redshiftCaption", LK_CONTROL("redshiftCaption"), QAccessible::StaticText,
                 "Rotverschiebung z"},
        Expected{"record", LK_CONTROL("record"), QAccessible::Button, "Übernehmen"},
        Expected{"evaluation", LK_CONTROL("evaluation"), QAccessible::Button, "Auswertung"},
        Expected{"evaluationPage", LK_CONTROL("evaluationPage"), QAccessible::Grouping,
                 "Auswertungsseite"},
        Expected{"evaluationDiagram", LK_CONTROL("evaluationDiagram"), QAccessible::Graphic,
                 "Diagramm der Auswertung"},
        Expected{"evaluationTable", LK_CONTROL("evaluationTable"), QAccessible::Table,
                 "Übernommene Werte"},
        Expected{"evaluationBack", LK_CONTROL("evaluationBack"), QAccessible::Button, "zurück"},
        Expected{"save", LK_CONTROL("save"), QAccessible::Button, "Speichern…"},
        Expected{"open", LK_CONTROL("open"), QAccessible::Button, "Öffnen…"},
        Expected{"print", LK_CONTROL("print"), QAccessible::Button, "Drucken…"},
        Expected{"lessonStrip", LK_CONTROL("lessonStrip"), QAccessible::Grouping,
                 "Aufgabe und Legende"},
        Expected{"taskLine", LK_CONTROL("taskLine"), QAccessible::StaticText,
                 "Rechts eine Supernova wählen. Ihre Lichtkurve erscheint dann rot über der "
                 "grünen Kurve von SN 1990N."},
        Expected{"referenceLegend", LK_CONTROL("referenceLegend"), QAccessible::StaticText,
                 "Blaue Punkte, grüne Kurve: SN 1990N (nah, z = 0,003)"}),
    [](const ::testing::TestParamInfo<Expected>& row) { return std::string(row.param.name); });

// Every widget of the form, down to the last label, has a name, and nothing reads as an
// unnamed filler or frame. A line that shows nothing yet says nothing; the table's own parts
// (its viewport, header and scroll bars) reach screen readers as the table's cells.
TEST_F(AccessibilityTest, EveryWidgetOfTheFormIsNamed) {
  QList<QWidget*> widgets = form->ClientArea->findChildren<QWidget*>();
  widgets.push_back(form->ClientArea);
  for (QWidget* widget : widgets) {
    if (Control<QTableWidget>(*form, "evaluationTable")->isAncestorOf(widget)) {
      continue;
    }
    // The legend's swatches are no part of the tree: their lines say what they show.
    if (widget->parentWidget() == Control<QFrame>(*form, "lessonStrip") &&
        Of(Control<QFrame>(*form, "lessonStrip"))->indexOfChild(Of(widget)) < 0) {
      EXPECT_NE(dynamic_cast<Swatch*>(widget), nullptr) << widget->x() << "," << widget->y();
      continue;
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->text().isEmpty()) {
      EXPECT_TRUE(label == Control<QLabel>(*form, "recordStatus") ||
                  label == Control<QLabel>(*form, "pointsLine") ||
                  label == Control<QLabel>(*form, "chosenLegend"))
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
  QAccessibleInterface* bar = Of(Control<QScrollBar>(*form, "stretch"));
  const auto labelled = bar->relations(QAccessible::Label);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled.front().first->object(), Control<QLabel>(*form, "stretchCaption"));
  Control<QLabel>(*form, "shiftXCaption")->setText(QStringLiteral("Shift: left <--> right"));
  EXPECT_EQ(Of(Control<QScrollBar>(*form, "shiftX"))->text(QAccessible::Name),
            QStringLiteral("Shift: left <--> right"));
}

// The evaluation page as a screen reader meets it: a table with header cells and a row per
// record, the diagram described in words, and the status line named by its news. (Whether the
// news is announced shows over AT-SPI: atspi_tree.py.)
TEST_F(AccessibilityTest, TheEvaluationIsATableADescribedDiagramAndANamedStatus) {
  Choose(Control<QRadioButton>(*form, "choiceSN1995K"));
  Control<QScrollBar>(*form, "stretch")->setValue(47);
  QTest::mouseClick(Control<QPushButton>(*form, "record"), Qt::LeftButton);
  Choose(Control<QRadioButton>(*form, "choiceSN1997ck"));
  Control<QScrollBar>(*form, "stretch")->setValue(96);
  QTest::mouseClick(Control<QPushButton>(*form, "record"), Qt::LeftButton);
  EXPECT_EQ(Of(Control<QLabel>(*form, "recordStatus"))->text(QAccessible::Name).toStdString(),
            "SN 1997ck: z = " + std::string(Separator() == "," ? "0,96" : "0.96") + " übernommen");

  QAccessibleInterface* table = Of(Control<QTableWidget>(*form, "evaluationTable"));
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

  const QString diagram =
      Of(Control<Image>(*form, "evaluationDiagram"))->text(QAccessible::Description);
  EXPECT_TRUE(diagram.contains("SN 1995K")) << diagram.toStdString();
  EXPECT_TRUE(diagram.contains("SN 1997ck")) << diagram.toStdString();
}

// The strip as a screen reader meets it: the task line and the legend's lines, read as text, the
// swatches left out; the task line is named by what it asks now, and the legend names the red
// drawing while there is one. (That the news is heard shows over AT-SPI: atspi_tree.py.)
TEST_F(AccessibilityTest, TheStripReadsTheTaskAndTheLegendWithoutTheSwatches) {
  QAccessibleInterface* strip = Of(Control<QFrame>(*form, "lessonStrip"));
  const auto children = [strip] {
    std::vector<QObject*> read;
    for (int i = 0; i < strip->childCount(); ++i) {
      read.push_back(strip->child(i)->object());
      EXPECT_EQ(strip->indexOfChild(strip->child(i)), i);
    }
    return read;
  };
  EXPECT_EQ(children(), (std::vector<QObject*>{Control<QLabel>(*form, "taskLine"),
                                               Control<QLabel>(*form, "referenceLegend"),
                                               Control<QLabel>(*form, "chosenLegend")}));
  for (Swatch* swatch :
       {Control<Swatch>(*form, "pointsSwatch"), Control<Swatch>(*form, "referenceCurveSwatch"),
        Control<Swatch>(*form, "chosenCurveSwatch")}) {
    EXPECT_EQ(strip->indexOfChild(Of(swatch)), -1);
  }
  const auto task = [this] {
    return Of(Control<QLabel>(*form, "taskLine"))->text(QAccessible::Name).toStdString();
  };
  EXPECT_EQ(task(), TaskText(TaskStep::ChooseSupernova, Language::German));
  EXPECT_TRUE(Of(Control<QLabel>(*form, "chosenLegend"))->state().invisible);
  Choose(Control<QRadioButton>(*form, "choiceSN1997ck"));
  EXPECT_EQ(task(), TaskText(TaskStep::MatchCurve, Language::German));
  EXPECT_FALSE(Of(Control<QLabel>(*form, "chosenLegend"))->state().invisible);
  EXPECT_EQ(Of(Control<QLabel>(*form, "chosenLegend"))->text(QAccessible::Name).toStdString(),
            "Rote Kurve: SN 1997ck (ausgewählt)");
  QTest::mouseClick(Control<QPushButton>(*form, "record"), Qt::LeftButton);
  EXPECT_EQ(task(), TaskText(TaskStep::ChooseNext, Language::German));
  Choose(Control<QRadioButton>(*form, "referenceChoice"));
  EXPECT_TRUE(Of(Control<QLabel>(*form, "chosenLegend"))->state().invisible);
  EXPECT_EQ(children(), (std::vector<QObject*>{Control<QLabel>(*form, "taskLine"),
                                               Control<QLabel>(*form, "referenceLegend"),
                                               Control<QLabel>(*form, "chosenLegend")}));
}

TEST_F(AccessibilityTest, DescriptionFollowsEveryPresentation) {
  EXPECT_EQ(Description(), DescribePlot(nullptr, 306, 372, 0, Separator()));
  for (const SupernovaRecord& entry : SupernovaCatalogue) {
    QRadioButton* radio = nullptr;
    for (QRadioButton* r : {Control<QRadioButton>(*form, "choiceSN1995K"),
                            Control<QRadioButton>(*form, "choiceSN1997ck"),
                            Control<QRadioButton>(*form, "choiceSN2002fw"),
                            Control<QRadioButton>(*form, "choiceSN2002kd"),
                            Control<QRadioButton>(*form, "choiceSN2003eq")}) {
      if (r->text().toStdString() == entry.Caption) {
        radio = r;
      }
    }
    ASSERT_NE(radio, nullptr);
    Choose(radio);
    EXPECT_EQ(Description(), DescribePlot(&entry, 306, 372, 0, Separator())) << entry.Caption;
  }
  Control<QScrollBar>(*form, "stretch")->setValue(97);
  Control<QScrollBar>(*form, "shiftX")->setValue(120);
  Control<QScrollBar>(*form, "shiftY")->setValue(400);
  EXPECT_EQ(Description(), DescribePlot(FindSupernova("SN 2003eq"), 120, 400, 97, Separator()));
  Choose(Control<QRadioButton>(*form, "referenceChoice"));
  EXPECT_EQ(Description(), DescribePlot(nullptr, 306, 372, 0, Separator()));
}

TEST_F(AccessibilityTest, AnnouncesOnceTheValueSettles) {
  Choose(Control<QRadioButton>(*form, "choiceSN1995K"));
  // Nothing more at once (the first came once the window stood): the user may go on.
  EXPECT_EQ(Announcements(), 1);
  ASSERT_TRUE(WaitForSettling());
  EXPECT_EQ(Announcements(), 2);

  // Quick key presses on a bar: one announcement after the last.
  Control<QScrollBar>(*form, "stretch")->setFocus();
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(Control<QScrollBar>(*form, "stretch"), Qt::Key_Right);
  }
  EXPECT_EQ(Control<QScrollBar>(*form, "stretch")->value(), 8);
  EXPECT_EQ(Announcements(), 2);
  ASSERT_TRUE(WaitForSettling());
  EXPECT_EQ(Announcements(), 3);
  // Nothing changed since: nothing more.
  ExpectNothingWaits();

  // Back to the reference: announced as well.
  Choose(Control<QRadioButton>(*form, "referenceChoice"));
  ASSERT_TRUE(WaitForSettling());
  EXPECT_EQ(Announcements(), 4);
  ExpectNothingWaits();
}

// A change while the wait runs starts it again: a key press half way through puts the whole wait
// ahead once more. A round in which the machine stalled past the whole wait proves nothing and is
// tried again.
TEST_F(AccessibilityTest, EveryChangeStartsTheWaitAgain) {
  Choose(Control<QRadioButton>(*form, "choiceSN1995K"));
  ASSERT_TRUE(WaitForSettling());
  Control<QScrollBar>(*form, "stretch")->setFocus();
  const int half = PlotAnnouncer::SettleMilliseconds / 2;
  int restarts = 0;
  for (int round = 0; round < 20 && restarts < 3; ++round) {
    const int settled = Settlings();
    const int announced = Announcements();
    QTest::keyClick(Control<QScrollBar>(*form, "stretch"), Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form->Announcer->MillisecondsToSettle() < half || Settlings() != settled; },
        20000));
    if (Settlings() != settled) {
      continue;
    }
    QTest::keyClick(Control<QScrollBar>(*form, "stretch"), Qt::Key_Right);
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
  Choose(Control<QRadioButton>(*form, "choiceSN1995K"));
  ASSERT_TRUE(WaitForSettling());
  const int before = Announcements();
  QWindow* window = form->windowHandle();
  QScrollBar* bar = Control<QScrollBar>(*form, "stretch");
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
