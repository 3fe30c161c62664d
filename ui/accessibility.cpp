#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QTableWidget>
#include <cstdint>
#include <string>

#include "assets/translations.h"
#include "form/form.h"
#include "form/lab_texts.h"
#include "model/catalogue.h"
#include "plot/description.h"
#include "ui/TForm1.h"
#include "ui/controls.h"
#include "ui/window_host.h"

namespace lk {

namespace {

// The plot area: a chart named for what it is, described by what the last presentation showed.
// The text is made when a screen reader asks, so a redraw costs nothing for it.
class PlotAccessible : public QAccessibleWidget {
 public:
  explicit PlotAccessible(QWidget* plot) : QAccessibleWidget(plot, QAccessible::Chart) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      return FromUtf8(PlotAreaName(ProgramLanguage()));
    }
    if (t == QAccessible::Description) {
      return Description();
    }
    return QAccessibleWidget::text(t);
  }

 private:
  // In reference mode, and before any supernova has been shown, the reference picture.
  QString Description() const {
    if (Form1 == nullptr) {
      return {};
    }
    const FormState core = Form1->Core().State();
    const SupernovaRecord* shown =
        core.Mode() == FormMode::Reference ? nullptr : core.SelectedSupernova;
    const Key key{shown, shown != nullptr ? core.Position(ScrollBarId::X) : 0,
                  shown != nullptr ? core.Position(ScrollBarId::Y) : 0,
                  shown != nullptr ? core.Position(ScrollBarId::Stretch) : 0,
                  std::string(core.DecimalSeparator)};
    if (!(key == key_) || text_.isEmpty()) {
      key_ = key;
      text_ = FromUtf8(
          DescribePlot(shown, key.x, key.y, key.stretch, key.separator, ProgramLanguage()));
    }
    return text_;
  }

  struct Key {
    const SupernovaRecord* entry = nullptr;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t stretch = 0;
    std::string separator;
    bool operator==(const Key&) const = default;
  };
  mutable Key key_;
  mutable QString text_;
};

// A panel whose children are read, but for the swatches of the legend: they only repeat in
// colour what the legend's lines say in words.
class DecoratedPanelAccessible : public QAccessibleWidget {
 public:
  explicit DecoratedPanelAccessible(QWidget* panel)
      : QAccessibleWidget(panel, QAccessible::Grouping) {}

  int childCount() const override { return static_cast<int>(Readable().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> readable = Readable();
    return index >= 0 && index < readable.size()
               ? QAccessible::queryAccessibleInterface(readable[index])
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr || !child->object()->isWidgetType()) {
      return -1;
    }
    return static_cast<int>(Readable().indexOf(static_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> Readable() const {
    QList<QWidget*> readable;
    for (QObject* child : widget()->children()) {
      auto* control = qobject_cast<QWidget*>(child);
      if (control != nullptr && !control->isWindow() && dynamic_cast<Swatch*>(control) == nullptr) {
        readable.push_back(control);
      }
    }
    return readable;
  }
};

// A name in the program's language.
QString Name(const char* german) {
  return QCoreApplication::translate("Accessibility", german);
}

// A widget with its own role; the name comes from the widget's accessible name.
void GiveRole(QWidget* widget, QAccessible::Role role, const QString& name) {
  widget->setAccessibleName(name);
  QAccessible::registerAccessibleInterface(new QAccessibleWidget(widget, role));
}

}  // namespace

void MakeAccessible(TForm1& form) {
  // Each scroll bar and the z box are named by their label.
  form.Label1->setBuddy(form.xscrollbar);
  form.Label2->setBuddy(form.yscrollbar);
  form.Label3->setBuddy(form.stretch);
  form.Label4->setBuddy(form.Edit1);

  GiveRole(form.ClientArea, QAccessible::Grouping,
           Name(QT_TRANSLATE_NOOP("Accessibility", "Lichtkurven")));
  form.ClientScroller->setAccessibleName(Name(QT_TRANSLATE_NOOP("Accessibility", "Fensterinhalt")));
  GiveRole(form.Panel1, QAccessible::Grouping,
           Name(QT_TRANSLATE_NOOP("Accessibility", "Diagramm")));
  GiveRole(form.Panel2, QAccessible::Grouping,
           Name(QT_TRANSLATE_NOOP("Accessibility", "Auswahl und Regler")));
  GiveRole(form.Panel3, QAccessible::Grouping,
           Name(QT_TRANSLATE_NOOP("Accessibility", "Schaltflächen")));
  GiveRole(form.Panel4, QAccessible::Grouping,
           Name(QT_TRANSLATE_NOOP("Accessibility", "Info-Seite")));
  GiveRole(form.Panel5, QAccessible::Grouping,
           Name(QT_TRANSLATE_NOOP("Accessibility", "Daten-Seite")));
  // The reference picture under the paint box, and the pictures of the two pages.
  GiveRole(form.Image1, QAccessible::Graphic,
           Name(QT_TRANSLATE_NOOP("Accessibility", "Referenz-Lichtkurve SN 1990N")));
  for (Image* page : {form.Image2, form.Image3}) {
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(page, QAccessible::Graphic));
  }
  form.PaintBox1->setAccessibleName(FromUtf8(PlotAreaName(ProgramLanguage())));
  // The strip under the panels: the task line, named by its text (the core's news of it is heard
  // as its name changes), and the legend's lines; the swatches are left out.
  form.Panel7->setAccessibleName(Name(QT_TRANSLATE_NOOP("Accessibility", "Aufgabe und Legende")));
  QAccessible::registerAccessibleInterface(new DecoratedPanelAccessible(form.Panel7));

  // The evaluation page: its diagram is a picture described in words (ShowLab keeps the words up
  // to date), its table a real table with header cells; the status line is heard as its name.
  const Language language = ProgramLanguage();
  GiveRole(form.Panel6, QAccessible::Grouping, FromUtf8(LabTextOf(LabText::PageName, language)));
  form.Image4->setAccessibleName(FromUtf8(LabTextOf(LabText::DiagramName, language)));
  QAccessible::registerAccessibleInterface(
      new QAccessibleWidget(form.Image4, QAccessible::Graphic));
  form.Table1->setAccessibleName(FromUtf8(LabTextOf(LabText::TableName, language)));
  QAccessible::registerAccessibleInterface(new PlotAccessible(form.PaintBox1));
}

PlotAnnouncer::PlotAnnouncer(TForm1& form) : QObject(&form), form_(form) {
  for (QScrollBar* bar : {form.xscrollbar, form.yscrollbar, form.stretch}) {
    connect(bar, &QScrollBar::sliderPressed, this,
            [this] { RunHandler([this] { form_.Core().HoldThumb(true); }); });
    connect(bar, &QScrollBar::sliderReleased, this,
            [this] { RunHandler([this] { form_.Core().HoldThumb(false); }); });
  }
}

int PlotAnnouncer::Announcements() const {
  return form_.Core().State().Announcer.Announcements();
}

int PlotAnnouncer::Settlings() const {
  return form_.Core().State().Announcer.Settlings();
}

bool PlotAnnouncer::Pending() const {
  return form_.Core().State().Announcer.Pending();
}

int PlotAnnouncer::MillisecondsToSettle() const {
  return form_.View().MillisecondsToSettle();
}

}  // namespace lk
