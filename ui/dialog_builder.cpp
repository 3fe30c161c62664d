/*
 * Builds Qt dialogs from a model's description and carries the user's input back to the model.
 * ShowDescribedDialog makes the model, hands its ownership to the core's Dialogs() and shows it as
 * a message box if it is a question, else as a DescribedDialog. There, typing goes to the model's
 * Edit and buttons to its Press, after which Show draws the new state and closes the dialog if the
 * model's outcome says so. The model has to leave the core when its dialog ends: DescribedDialog
 * closes it in done(), a question takes it out before answering.
 */
#include "ui/dialog_builder.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "form/dialogs.h"
#include "ui/controls.h"
#include "ui/dialog_size.h"

namespace lk {

namespace {

// Object names are set and looked up through this same conversion, so DialogControl finds what the
// builders named.
QString Name(std::string_view id) {
  return QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
}

// A dialog whose widgets stand for the controls of its description and show its model's state.
class DescribedDialog final : public QDialog {
 public:
  DescribedDialog(QWidget& parent, FormCore& core, DialogModel& model, Language language)
      : QDialog(&parent), core_(core), model_(model) {
    const DialogSpec& layout = model.Description();
    // The dialog deletes itself after closing, so a pointer to it must not be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setObjectName(Name(layout.WindowName));
    setWindowTitle(FromUtf8(DialogWindowTitle));
    setAccessibleName(FromUtf8(DialogTitleOf(layout, language)));
    setMinimumWidth(layout.MinimumWidth);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(layout.Margin, layout.Margin, layout.Margin, layout.Margin);
    grid->setSpacing(layout.Spacing);
    grid->setColumnStretch(0, 1);
    const DialogState state = model.State();
    std::vector<std::pair<std::int32_t, QWidget*>> tabStops;
    for (const DialogControlSpec& control : layout.Controls) {
      // The part is read once, here. A control of another part gets no widget, Widget() gives null
      // for it, and the code below has to allow for that.
      if (!InPart(control, state.Part)) {
        continue;
      }
      QWidget* widget = Build(control);
      widget->setObjectName(Name(control.Id));
      grid->addWidget(widget, control.Row, control.Column, 1, control.ColumnSpan);
      widgets_[std::string(control.Id)] = widget;
      if (control.TabPosition) {
        tabStops.emplace_back(*control.TabPosition, widget);
      }
    }
    // A second pass, because a label may stand in the list before the field it names.
    for (const DialogControlSpec& control : layout.Controls) {
      auto* label = qobject_cast<QLabel*>(Widget(control.Id));
      if (label != nullptr && !control.LabelFor.empty()) {
        label->setBuddy(Widget(control.LabelFor));
      }
    }
    // setTabOrder links two widgets at a time, so the pairs must come in ascending order:
    // positions 3, 1, 2 are sorted and linked as 1 to 2, then 2 to 3. Equal positions would come
    // in no fixed order.
    std::sort(tabStops.begin(), tabStops.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
      QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    }
    Show(state);
    // A message shown under a field makes the dialog grow with it.
    GrowWithContent(*this);
  }

  // Gives null for an id without a widget; callers test for it or pass it to qobject_cast, which
  // takes null.
  QWidget* Widget(std::string_view id) const {
    const auto found = widgets_.find(std::string(id));
    return found == widgets_.end() ? nullptr : found->second;
  }

  // Draws the model's state; a dialog the model closed closes.
  void Show(const DialogState& state) {
    const DialogSpec& layout = model_.Description();
    for (const DialogControlState& shown : state.Controls) {
      QWidget* widget = Widget(shown.Id);
      if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(FromUtf8(shown.Text));
      } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        // setText moves the cursor to the end and clears selection and undo history, even for the
        // same text, so an unchanged field is left alone.
        if (field->text() != FromUtf8(shown.Text)) {
          field->setText(FromUtf8(shown.Text));
        }
      } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(FromUtf8(shown.Text));
      }
      if (widget != nullptr) {
        widget->setVisible(shown.Shown);
      }
    }
    // A label names its field; a message describes its field while it has words.
    for (const DialogControlSpec& control : layout.Controls) {
      // Each control is tried in two roles: as the label of the field in LabelFor, and as the
      // field described by the message in DescribedBy.
      const DialogControlState* label = ControlState(state, control.Id);
      QWidget* field = Widget(control.LabelFor);
      if (label != nullptr && field != nullptr) {
        field->setAccessibleName(FromUtf8(label->Text));
      }
      const DialogControlState* message = ControlState(state, control.DescribedBy);
      if (QWidget* described = Widget(control.Id); described != nullptr && message != nullptr) {
        described->setAccessibleDescription(FromUtf8(message->Text));
      }
    }
    // Comes after the texts are set: the event carries no words, just the message's widget, from
    // which a screen reader takes them.
    if (!state.Alert.empty()) {
      for (const DialogControlSpec& control : layout.Controls) {
        if (control.Kind == DialogControlKind::Message && Widget(control.Id) != nullptr) {
          QAccessibleEvent alert(Widget(control.Id), QAccessible::Alert);
          QAccessible::updateAccessibility(&alert);
        }
      }
    }
    // During the constructor's call the dialog is not yet visible and this is skipped;
    // ShowDescribedDialog sets the first focus after opening.
    if (QWidget* focus = Widget(state.Focus); focus != nullptr && isVisible()) {
      focus->setFocus(Qt::OtherFocusReason);
      if (auto* field = qobject_cast<QLineEdit*>(focus); field != nullptr && state.SelectAll) {
        field->selectAll();
      }
    }
    // Has to stay last: both ways run done(), which closes the model in the core, so model_ and
    // its description must not be used afterwards.
    if (state.Outcome == DialogOutcome::Accepted) {
      accept();
    } else if (state.Outcome == DialogOutcome::Rejected) {
      // The base class is named because this class's own reject() would press the cancel button
      // again.
      QDialog::reject();
    }
  }

  // Esc stands for the cancel button, which the model decides.
  void reject() override {
    // The close box comes this way too, through QDialog's close event. Pressing cancel leaves the
    // decision to the model: unless its outcome is Rejected or Accepted, the dialog stays open.
    // With no cancel button the dialog just closes.
    for (const DialogControlSpec& control : model_.Description().Controls) {
      if (control.Cancel && Widget(control.Id) != nullptr) {
        Press(control.Id);
        return;
      }
    }
    QDialog::reject();
  }

  void done(int result) override {
    // Qt defers the deletion to the event loop, so the members can still be used after this call.
    // The flag makes sure the core is told once, even if done() runs again.
    QDialog::done(result);
    if (!closed_) {
      closed_ = true;
      core_.Dialogs().Close(model_);
    }
  }

 private:
  QWidget* Build(const DialogControlSpec& control) {
    switch (control.Kind) {
      case DialogControlKind::Text:
      case DialogControlKind::Message: {
        auto* label = new QLabel(this);
        label->setWordWrap(true);
        return label;
      }
      case DialogControlKind::TextField: {
        auto* field = new QLineEdit(this);
        // A length of 0 sets no limit of its own and leaves Qt's default in force.
        if (control.MaxLength > 0) {
          field->setMaxLength(control.MaxLength);
        }
        // A copy, since the handler runs long after the description's entry was read.
        const std::string id(control.Id);
        // textEdited reports the user's typing but not setText, so what Show writes does not come
        // back as an edit. Typing does not redraw; the state is drawn at the next Press.
        QObject::connect(field, &QLineEdit::textEdited, this, [this, id](const QString& text) {
          RunHandler([&] { model_.Edit(id, text.toStdString()); });
        });
        return field;
      }
      case DialogControlKind::PushButton: {
        auto* button = new QPushButton(this);
        button->setDefault(control.Default);
        const std::string id(control.Id);
        QObject::connect(button, &QPushButton::clicked, this, [this, id] { Press(id); });
        return button;
      }
    }
    // A kind without a case gets an empty widget, so the caller can name it and place it in the
    // grid without testing for null.
    return new QWidget(this);
  }

  void Press(std::string_view id) {
    // A click can still arrive between closing and the deferred deletion, when the model must no
    // longer be touched.
    if (closed_) {
      return;
    }
    DialogState state;
    RunHandler([&] {
      model_.Press(id);
      state = model_.State();
    });
    Show(state);
  }

  FormCore& core_;
  DialogModel& model_;
  // The dialog owns these widgets as their parent; the map just finds them by id.
  std::map<std::string, QWidget*> widgets_;
  bool closed_ = false;
};

// A question as the desktop's question box: its text, its buttons in the desktop's order by their
// roles; however it closes (a button, Esc, the close box), the answer is the button that closed
// it, Esc and the close box counting as the cancel button.
QDialog* ShowQuestion(QWidget& parent, FormCore& core, DialogModel& model) {
  const DialogSpec& layout = model.Description();
  const DialogState state = model.State();
  auto* box = new QMessageBox(QMessageBox::Question, FromUtf8(DialogWindowTitle), {},
                              QMessageBox::NoButton, &parent);
  box->setObjectName(Name(layout.WindowName));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  QString cancel;
  for (const DialogControlSpec& control : layout.Controls) {
    const DialogControlState* shown = ControlState(state, control.Id);
    const QString text = shown != nullptr ? FromUtf8(shown->Text) : QString();
    if (control.Kind != DialogControlKind::PushButton) {
      // Each text replaces the one before, so of several non-button controls the last would show.
      box->setText(text);
      continue;
    }
    // Default is asked first: a button that is both default and cancel gets the accept role, yet
    // still becomes the escape button below.
    const QMessageBox::ButtonRole role = control.Default  ? QMessageBox::AcceptRole
                                         : control.Cancel ? QMessageBox::RejectRole
                                                          : QMessageBox::DestructiveRole;
    QPushButton* button = box->addButton(text, role);
    button->setObjectName(Name(control.Id));
    if (control.Default) {
      box->setDefaultButton(button);
    }
    if (control.Cancel) {
      box->setEscapeButton(button);
      cancel = Name(control.Id);
    }
  }
  // The handler holds core and model by reference, so both must live until the box finishes. The
  // name of the cancel button is copied for the case that no button was clicked.
  QObject::connect(box, &QMessageBox::finished, &parent, [box, &core, &model, cancel] {
    const QAbstractButton* clicked = box->clickedButton();
    const std::string answer = (clicked != nullptr ? clicked->objectName() : cancel).toStdString();
    // The answer may end the program: the model leaves the core first.
    std::unique_ptr<DialogModel> taken = core.Dialogs().Take(model);
    // Null means the core no longer holds the model, and the answer is dropped. Otherwise this
    // handler owns the model, which lives until Press has returned.
    if (taken) {
      RunHandler([&] { taken->Press(answer); });
    }
  });
  box->open();
  return box;
}

}  // namespace

QDialog* ShowDescribedDialog(QWidget& parent, FormCore& core, std::string_view id,
                             Language language) {
  std::unique_ptr<DialogModel> made = MakeDialog(id, core, DialogOpening{language});
  // No model was made for this id, so nothing opens and the caller gets null.
  if (!made) {
    return nullptr;
  }
  // Ownership moves to the core; the reference serves the dialog until the model is closed or
  // taken.
  DialogModel& model = core.Dialogs().Open(std::move(made));
  if (model.Description().Question) {
    return ShowQuestion(parent, core, model);
  }
  auto* dialog = new DescribedDialog(parent, core, model, language);
  // Once closed, the focus goes back to where it was (the button that opened the dialog).
  const QPointer<QWidget> opener(QApplication::focusWidget());
  QObject::connect(dialog, &QDialog::finished, &parent, [opener] {
    // Noted before the dialog took the focus, the opener may have been deleted since; the QPointer
    // is then null.
    if (opener) {
      opener->activateWindow();
      opener->setFocus(Qt::OtherFocusReason);
    }
  });
  // open() returns at once, so the caller gets the dialog while it is still on screen.
  dialog->open();
  dialog->activateWindow();
  if (QWidget* focus = dialog->Widget(model.State().Focus)) {
    focus->setFocus(Qt::ActiveWindowFocusReason);
  }
  return dialog;
}

// Works for both kinds of dialog, as each names its widgets by control id; an id without a widget
// gives null.
QWidget* DialogControl(const QDialog& dialog, std::string_view id) {
  return dialog.findChild<QWidget*>(Name(id));
}

}  // namespace lk
