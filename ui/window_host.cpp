/*
 * Carries out on the Qt window what the form core asks of its view, and translates between the
 * core's identifiers and the widgets that stand for them. Many widgets are found by the names in
 * the form's descriptions, so a name there and the widget's own must agree. The view keeps a
 * reference to the form, which must outlive it, and one timer whose timeout goes back to the core
 * through RunHandler. Where a screen reader should learn of a change, an accessibility event is
 * sent after the widget has its new content.
 */
#include "ui/window_host.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QStandardPaths>
#include <QString>
#include <QTableWidget>
#include <array>
#include <optional>

#include "assets/pictures.h"
#include "assets/translations.h"
#include "form/evaluation.h"
#include "form/form_description.h"
#include "form/lab_texts.h"
#include "form/page_descriptions.h"
#include "texts/translate.h"
#include "ui/TForm1.h"
#include "ui/accessibility.h"
#include "ui/class_code_dialog.h"
#include "ui/controls.h"
#include "ui/dialog_builder.h"
#include "ui/lab_dialogs.h"

namespace lk {

// The timer fires once for each start. The form is the context of the connection, so no timeout
// reaches the lambda after the form is gone.
WindowFormView::WindowFormView(TForm1& form) : form_(form) {
  settle_.setSingleShot(true);
  QObject::connect(&settle_, &QTimer::timeout, &form,
                   [&form] { RunHandler([&form] { form.Core().SettleTimerExpired(); }); });
}

void WindowFormView::EnableScrollBar(ScrollBarId bar, bool enabled) {
  ScrollBarWidget(form_, bar)->setEnabled(enabled);
}

void WindowFormView::ShowScrollPosition(ScrollBarId bar, std::int32_t position) {
  // The bar reports the change to its handler, which finds the core already there.
  ScrollBarWidget(form_, bar)->setValue(position);
}

void WindowFormView::ShowReferenceCaption(bool visible) {
  form_.Label5->setVisible(visible);
  // Grabber may be null; there is then no cursor to bring up to date.
  if (form_.Grabber != nullptr) {
    form_.Grabber->UpdateCursor();
  }
}

void WindowFormView::ShowPage(FormPage page) {
  constexpr std::array<FormPage, 3> pages{FormPage::Info, FormPage::Data, FormPage::Evaluation};
  // The new page first, then the others away: the plot under them is not uncovered in between.
  for (const FormPage which : pages) {
    if (which == page) {
      form_.Control(PanelOf(which).Name)->show();
    }
  }
  for (const FormPage which : pages) {
    if (which != page) {
      form_.Control(PanelOf(which).Name)->hide();
    }
  }
  // Comes after both loops, when the panels are shown and hidden as they will stay.
  if (form_.Grabber != nullptr) {
    form_.Grabber->UpdateCursor();
  }
}

// Moves the focus only if from still has it, so a user who has gone elsewhere is left there. It
// has to be called before from is disabled or hidden, since Qt then passes the focus on by itself.
void WindowFormView::ReturnFocus(FormControl from, FormControl to) {
  if (QApplication::focusWidget() == ButtonWidget(from)) {
    ButtonWidget(to)->setFocus(Qt::OtherFocusReason);
  }
}

// Excluded input is kept for later, not lost. Timers and other events are still delivered, so
// handlers may run inside this call.
void WindowFormView::ProcessPendingMessages() {
  // The repaint, not the user's next input: that comes once the core's change is done.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WindowFormView::ShowZText(const std::string& text) {
  form_.Edit1->setText(QString::fromStdString(text));
}

void WindowFormView::Present(const Bitmap& picture) {
  form_.PaintBox1->Present(picture);
}

// Starting a running timer begins the wait anew: starts of 300 ms at 0 and at 200 give one
// timeout, at 500.
void WindowFormView::StartSettleTimer(int milliseconds) {
  settle_.start(milliseconds);
}

void WindowFormView::AnnouncePlot() {
  QAccessibleEvent event(form_.PaintBox1, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void WindowFormView::Close() {
  form_.close();
}

QScrollBar* ScrollBarWidget(const TForm1& form, ScrollBarId bar) {
  return form.Find<QScrollBar>(ScrollBarOf(bar).Name);
}

// The pointer leads into AllScrollBars, so the caller must not delete it.
const ScrollBarId* ScrollBarOf(const TForm1& form, const QWidget* widget) {
  for (const ScrollBarId& bar : AllScrollBars) {
    if (ScrollBarWidget(form, bar) == widget) {
      return &bar;
    }
  }
  return nullptr;
}

// The choice is one stop in the tab order but several radio buttons, so the current choice decides
// which of them is returned.
QWidget* ControlWidget(const TForm1& form, FormControl control) {
  return form.Control(ControlOfTabStop(control, form.Core().State().Choice).Name);
}

std::optional<FormControl> ControlOf(const TForm1& form, const QWidget* widget) {
  if (widget == nullptr) {
    return std::nullopt;
  }
  // Every radio button is the choice.
  for (const ControlSpec& described : FormDescription()) {
    if (described.Control && form.Control(described.Name) == widget) {
      return described.Control;
    }
  }
  return std::nullopt;
}

// A default QLocale is made at each call, so a caller that keeps the result keeps the separator of
// that moment, a comma in German for example.
std::string CurrentDecimalSeparator() {
  return QLocale().decimalPoint().toStdString();
}

QWidget* WindowFormView::ButtonWidget(FormControl control) const {
  return form_.Control(ControlOfTabStop(control).Name);
}

void WindowFormView::EnableControl(FormControl control, bool enabled) {
  ButtonWidget(control)->setEnabled(enabled);
}

// Fills the evaluation page, the data page and the status line from one view of the lab. The
// picture sources are called later, when lab may be gone, so they capture copies; copy() gives the
// diagram pixels of its own, not tied to what draw() returned.
void WindowFormView::ShowLab(const LabView& lab) {
  const EvaluationContent& content = lab.Content;
  const std::string& status = lab.Status;

  // One row per own record; the designation on the left, the numbers centred.
  QTableWidget& table = *form_.Table1;
  table.setRowCount(static_cast<int>(content.Rows.size()));
  for (std::size_t row = 0; row < content.Rows.size(); ++row) {
    for (std::size_t column = 0; column < EvaluationColumnCount; ++column) {
      auto* item = new QTableWidgetItem(QString::fromStdString(content.Rows[row][column]));
      // Enabled alone: the cell can be the current one for the keyboard, but neither selected nor
      // edited.
      item->setFlags(Qt::ItemIsEnabled);
      item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      // The table takes ownership of the item and deletes the one that was in the cell, so filling
      // it again leaks nothing.
      table.setItem(static_cast<int>(row), static_cast<int>(column), item);
    }
  }
  // The keys that move through the rows start from the first (End goes to the last at once).
  if (!table.currentIndex().isValid() && table.rowCount() > 0) {
    table.setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
  }

  // The diagram, drawn when the page first shows it and after every change.
  form_.Image4->SetPictureSource([draw = lab.DrawDiagram] { return ImageView(draw()).copy(); });
  form_.Image4->setAccessibleDescription(FromUtf8(content.DiagramDescription));
  form_.Label8->setText(FromUtf8(content.FitLine));
  form_.Label9->setText(FromUtf8(content.PointsLine));
  form_.Label10->setText(FromUtf8(content.SurveyLine));
  QAccessibleEvent described(form_.Image4, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&described);

  // The data page with or without the redshifts from spectra, as the lesson has them now.
  const bool shown = lab.ShownAnswers == Answers::Shown;
  // shown is fixed at this call, while the language is asked for each time the picture is made.
  form_.Image3->SetPictureSource([shown] {
    return shown ? DataImage(ProgramLanguage()) : DataHeldBackImage(ProgramLanguage());
  });
  form_.Image3->setAccessibleName(FromUtf8(lab.DataPage.Name));
  form_.Image3->setAccessibleDescription(FromUtf8(lab.DataPage.Text));

  // The status line of the last record, for the eye and, as its name changes, for the ear.
  if (!status.empty()) {
    // An empty status leaves the former line standing; ShowStatus, in contrast, sets whatever it
    // is given.
    form_.Label7->setText(FromUtf8(status));
    QAccessibleEvent named(form_.Label7, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
  }
}

void WindowFormView::ShowTask(const TaskView& task) {
  // The task line for the eye and, as its name changes, for the ear (the status line's way).
  const QString text = FromUtf8(task.Task);
  // The same task again is not announced a second time.
  if (form_.Label11->text() != text) {
    form_.Label11->setText(text);
    QAccessibleEvent named(form_.Label11, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
  }
  // The legend names the red drawing only while there is one.
  const bool chosen = !task.Chosen.empty();
  form_.Label13->setText(FromUtf8(task.Chosen));
  form_.Label13->setVisible(chosen);
  form_.Shape3->setVisible(chosen);
}

void WindowFormView::AskToSave(Language language) {
  ShowDescribedDialog(form_, form_.Core(), SaveQuestionDescription.Id, language);
}

// Asks for a path, starting in the documents folder, and writes the bytes there. A failure has
// already been shown to the user when this returns; the file name comes back for Saved and Failed,
// and is empty for Cancelled.
SaveOutcome WindowFormView::SaveFile(const std::string& bytes, const std::string& suggestedName,
                                     Language language) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString suggested = QDir(folder).filePath(QString::fromStdString(suggestedName));
  const QString path =
      Dialogs().SavePath(&form_, suggested, FromUtf8(LabTextOf(LabText::FileFilter, language)));
  if (path.isEmpty()) {
    return {SaveResult::Cancelled, {}};
  }
  const std::string fileName = QFileInfo(path).fileName().toStdString();
  // QSaveFile writes to a temporary file and puts it in place of the target at commit(), so after
  // a failure an existing file still has its old content.
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                           static_cast<qint64>(bytes.size()) &&
                       file.commit();
  if (!written) {
    // The reason must be fetched before cancelWriting(), which sets an error text of its own on a
    // file that is still open.
    const QString reason = file.errorString();
    file.cancelWriting();
    QMessageBox::warning(&form_, form_.windowTitle(),
                         FromUtf8(FillIn(LabTextOf(LabText::SaveFailed, language),
                                         {fileName, reason.toStdString()})));
    return {SaveResult::Failed, fileName};
  }
  return {SaveResult::Saved, fileName};
}

// An empty code means that the window has none: the choices for the unknowns and their label are
// then hidden.
void WindowFormView::ShowClassCode(const ClassCodeView& code) {
  const bool shown = !code.Code.empty();
  for (const ControlSpec& described : FormDescription()) {
    if (IsUnknownChoice(described) || described.Name == "LabelUnknown") {
      form_.Control(described.Name)->setVisible(shown);
    }
  }
  // The cast is unchecked, so the control named Button13 must stay a QPushButton.
  auto* button = static_cast<QPushButton*>(form_.Control("Button13"));
  const Language language = form_.Core().State().TextLanguage;
  button->setText(ClassCodeButtonText(code, language));
  // With an empty accessible name, Qt gives a screen reader the button's own text.
  button->setAccessibleName(shown ? FromUtf8(Translate("lk::TForm1", "Klassencode…", language)) +
                                        QLatin1Char(' ') + FromUtf8(code.Code)
                                  : QString());
}

// Announces the text even when it equals the last one, so that a second identical result is heard
// too.
void WindowFormView::ShowStatus(const std::string& text) {
  form_.Label7->setText(FromUtf8(text));
  QAccessibleEvent named(form_.Label7, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
}

}  // namespace lk
