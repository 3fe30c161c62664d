/*
 * Builds the window-modal dialog for the class code and words a button caption from the same
 * ClassCodeView. With Fixed set, the dialog only states the code and offers to close; otherwise it
 * shows a field whose text goes to FormCore::EnterClassCode. The outcome of that call decides
 * whether the dialog closes or stays open with the answer's message. ShowClassCodeDialog returns
 * while the dialog is still open, so everything after that happens in signal handlers.
 */
#include "ui/class_code_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "texts/translate.h"
#include "ui/controls.h"
#include "ui/dialog_size.h"

namespace lk {

namespace {

QString Text(std::string_view german, Language language) {
  return FromUtf8(Translate("lk::ClassCode", german, language));
}

}  // namespace

QString ClassCodeButtonText(const ClassCodeView& code, Language language) {
  if (code.Code.empty()) {
    // This caption is looked up in the context lk::TForm1, so Text, which is bound to
    // lk::ClassCode, cannot serve here.
    return FromUtf8(Translate("lk::TForm1", "Klassencode…", language));
  }
  return FromUtf8(FillIn(
      Translate("lk::ClassCode", LK_TRANSLATE("lk::ClassCode", "Code %1"), language), {code.Code}));
}

QDialog* ShowClassCodeDialog(QWidget& parent, FormCore& core, Language language) {
  // On the heap because it outlives this call. WA_DeleteOnClose deletes it after closing, so a
  // caller must not keep the returned pointer beyond that.
  auto* owned = new QDialog(&parent);
  QDialog& dialog = *owned;
  dialog.setAttribute(Qt::WA_DeleteOnClose);
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setObjectName(QStringLiteral("ClassCodeDialog"));
  dialog.setWindowTitle(Text(LK_TRANSLATE("lk::ClassCode", "Klassencode"), language));
  dialog.setMinimumWidth(360);
  auto* layout = new QVBoxLayout(&dialog);
  auto* buttons = new QDialogButtonBox(&dialog);
  // Read once: the choice between the two layouts holds for as long as this dialog is open.
  const ClassCodeView shown = core.State().ClassCode;
  QWidget* focus = nullptr;
  if (shown.Fixed) {
    auto* label = new QLabel(FromUtf8(FillIn(Translate("lk::ClassCode",
                                                       LK_TRANSLATE("lk::ClassCode",
                                                                    "Der Klassencode dieser "
                                                                    "Stunde ist %1."),
                                                       language),
                                             {shown.Code})),
                             &dialog);
    label->setObjectName(QStringLiteral("fixedCode"));
    label->setWordWrap(true);
    layout->addWidget(label);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(Text(LK_TRANSLATE("lk::ClassCode", "Schließen"), language));
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    focus = close;
  } else {
    auto* label = new QLabel(
        Text(LK_TRANSLATE("lk::ClassCode",
                          "Klassencode, wie ihn die Lehrkraft gegeben hat (sechs Zeichen):"),
             language),
        &dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* field = new QLineEdit(FromUtf8(shown.Code), &dialog);
    field->setObjectName(QStringLiteral("codeField"));
    // Wider than the six characters asked for: an entry of seven reaches EnterClassCode whole
    // instead of being cut to six.
    field->setMaxLength(40);
    field->setAccessibleName(label->text());
    label->setBuddy(field);
    layout->addWidget(field);
    auto* message = new QLabel(&dialog);
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    message->hide();
    layout->addWidget(message);
    QPushButton* take = buttons->addButton(QDialogButtonBox::Ok);
    take->setText(Text(LK_TRANSLATE("lk::ClassCode", "Übernehmen"), language));
    take->setObjectName(QStringLiteral("take"));
    take->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setText(Text(LK_TRANSLATE("lk::ClassCode", "Abbrechen"), language));
    cancel->setObjectName(QStringLiteral("cancel"));
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // The core is captured by reference and must outlive the dialog; field and message are the
    // dialog's children and live as long as it does.
    QObject::connect(take, &QPushButton::clicked, &dialog, [&dialog, &core, field, message] {
      ClassCodeAnswer answer;
      RunHandler([&] { answer = core.EnterClassCode(field->text().toStdString()); });
      if (answer.Outcome == ClassCodeOutcome::Set) {
        dialog.accept();
        return;
      }
      message->setText(FromUtf8(answer.Message));
      message->show();
      // The message is also the field's description, set before the focus returns there, so a
      // screen reader can find it at the field after the alert.
      field->setAccessibleDescription(message->text());
      QAccessibleEvent alert(message, QAccessible::Alert);
      QAccessible::updateAccessibility(&alert);
      field->setFocus(Qt::OtherFocusReason);
      field->selectAll();
    });
    focus = field;
  }
  // Added last so that the buttons sit below the content of either branch.
  layout->addWidget(buttons);
  // A refused code's message shows under the field: the dialog grows with it.
  GrowWithContent(dialog);
  // Once closed, the focus goes back to where it was (the button that opened the dialog).
  const QPointer<QWidget> opener(QApplication::focusWidget());
  // Accepting and rejecting both emit finished. The guarded pointer is null if nothing had the
  // focus or the opener is gone by then.
  QObject::connect(&dialog, &QDialog::finished, &parent, [opener] {
    if (opener) {
      opener->activateWindow();
      opener->setFocus(Qt::OtherFocusReason);
    }
  });
  dialog.open();
  dialog.activateWindow();
  focus->setFocus(Qt::ActiveWindowFocusReason);
  return owned;
}

}  // namespace lk
