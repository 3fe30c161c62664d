/*
 * Works out the lesson's settings for one run and shows them to the teacher. ReadLessonSetup finds
 * the system's file through SystemLessonFile, reads it and joins it with the command line's
 * options, recording where each setting came from. ShowTeachersDialog takes such a result, words
 * the current state from it and builds the dialog, with the guide located by TeachersGuidePath.
 */
#include "ui/lesson_setup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>
#include <QtGlobal>
#include <string>

#include "assets/translations.h"
#include "form/lab_texts.h"
#include "texts/translate.h"
#include "ui/class_overview_dialog.h"
#include "ui/controls.h"
#include "ui/dialog_size.h"
#include "ui/teachers_key.h"

#ifndef LICHTKURVEN_SOURCE_DOCS
#define LICHTKURVEN_SOURCE_DOCS ""
#endif

namespace lk {

namespace {

constexpr std::string_view Context = "lk::Teachers";

QString Text(std::string_view german, Language language) {
  return FromUtf8(Translate(Context, german, language));
}

// The class overview: a row of its own with "Klassenübersicht…", which opens the overview over the
// teacher's dialog.
void AddClassOverviewRow(QDialog& dialog, QVBoxLayout& layout, Language language) {
  auto* row = new QHBoxLayout;
  auto* button =
      new QPushButton(Text(LK_TRANSLATE("lk::Teachers", "Klassenübersicht…"), language), &dialog);
  button->setObjectName(QStringLiteral("classOverview"));
  // Push buttons in a dialog are auto-default; without this, Enter would press the overview button
  // while it has the focus instead of the dialog's default.
  button->setAutoDefault(false);
  row->addWidget(button);
  row->addStretch();
  layout.addLayout(row);
  QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, button, language] {
    ShowClassOverviewDialog(dialog, language, button);
  });
}

}  // namespace

QString SystemLessonFile() {
  QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
  if (dirs.trimmed().isEmpty()) {
    dirs = QStringLiteral("/etc/xdg");
  }
  // The order is the priority: with /a:etc:/b the relative etc is skipped, and /b is looked at
  // only when /a has no such file.
  for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    if (!QDir::isAbsolutePath(dir)) {
      continue;
    }
    const QString path = QDir(dir).filePath(QStringLiteral("lichtkurven/lichtkurven.conf"));
    if (QFileInfo(path).isFile()) {
      return path;
    }
  }
  return {};
}

bool IsTrueValue(const QString& value) {
  // A key missing from the file arrives here as an empty string and so counts as off, as does a
  // word like "enabled"; " Yes " counts as on.
  const QString v = value.trimmed().toLower();
  return v == QLatin1String("true") || v == QLatin1String("yes") || v == QLatin1String("on") ||
         v == QLatin1String("1");
}

LessonSetup ReadLessonSetup(bool holdBackOption, std::optional<ClassCode> classCodeOption) {
  LessonSetup setup;
  setup.FromOption = holdBackOption;
  setup.SystemFile = SystemLessonFile();
  std::optional<ClassCode> fileCode;
  if (!setup.SystemFile.isEmpty()) {
    // Read only: the settings object is never written to, so it writes nothing back.
    const QSettings file(setup.SystemFile, QSettings::IniFormat);
    setup.FromSystemFile =
        IsTrueValue(file.value(QStringLiteral("lesson/hold-back-answers")).toString());
    const QString key = QStringLiteral("lesson/class-code");
    // An absent key is no problem and leaves fileCode empty; a key that is there goes to the
    // parser whatever its value, and a value it rejects is reported in Problem.
    if (file.contains(key)) {
      const QString typed = file.value(key).toString();
      const CodeParse<ClassCode> code = ParseClassCode(typed.toStdString());
      if (code.Value) {
        fileCode = code.Value;
      } else {
        // Both values go in with one arg call, so a %1 inside the typed text is not taken for a
        // placeholder. Error is read without a check: it must be set whenever Value is not.
        setup.Problem = QStringLiteral("%1: class-code=%2: ").arg(setup.SystemFile, typed) +
                        FromUtf8(ClassCodeErrorText(*code.Error, ProgramLanguage()));
      }
    }
  }
  setup.Settings.HoldBackAnswers = setup.FromOption || setup.FromSystemFile;
  // The sources are told apart as they are joined: option code A with file code B gives Class A,
  // marked as from the option and not from the file. The file's code is parsed even then, so its
  // Problem can still be reported.
  setup.ClassCodeFromOption = classCodeOption.has_value();
  setup.ClassCodeFromSystemFile = !classCodeOption && fileCode;
  setup.Settings.Class = classCodeOption ? classCodeOption : fileCode;
  return setup;
}

QString TeachersGuidePath(Language language) {
  const QString name =
      QStringLiteral("teachers-guide.%1.html")
          .arg(language == Language::English ? QStringLiteral("en") : QStringLiteral("de"));
  const QStringList folders{
      QDir(QCoreApplication::applicationDirPath())
          .filePath(QStringLiteral("../share/doc/lichtkurven")),
      QStringLiteral("/usr/share/doc/lichtkurven"),
      QString::fromUtf8(LICHTKURVEN_SOURCE_DOCS),
  };
  for (const QString& folder : folders) {
    // QDir takes an empty path for the current folder, where a chance file of that name would
    // match.
    if (folder.isEmpty()) {
      continue;
    }
    const QFileInfo guide(QDir(folder).filePath(name));
    if (guide.isFile()) {
      return guide.canonicalFilePath();
    }
  }
  return {};
}

QDialog* ShowTeachersDialog(QWidget& parent, const LessonSetup& setup, Language language) {
  auto* owned = new QDialog(&parent);
  QDialog& dialog = *owned;
  dialog.setAttribute(Qt::WA_DeleteOnClose);
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setObjectName(QStringLiteral("TeachersDialog"));
  dialog.setWindowTitle(Text(LK_TRANSLATE("lk::Teachers", "Für Lehrkräfte"), language));
  // Must stand before GrowWithContent, which takes the minimum width of that moment as its floor.
  dialog.setMinimumWidth(480);
  auto* layout = new QVBoxLayout(&dialog);
  const auto paragraph = [&](const QString& text, const char* name) {
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Comes after the interaction flags, since setting those changes the label's focus policy; Tab
    // then passes the texts by.
    label->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(label);
    return label;
  };
  paragraph(Text(LK_TRANSLATE("lk::Teachers",
                              "Mit der Einstellung „Antworten zurückhalten“ zeigen die Daten-Seite "
                              "und die Auswertung die Rotverschiebungen aus Spektren, die "
                              "Abweichungen und die Ausgleichskurve erst, wenn alle fünf "
                              "Supernovae übernommen sind."),
                 language),
            "explanation");
  paragraph(Text(LK_TRANSLATE("lk::Teachers",
                              "Für einen Start: lichtkurven --hold-back-answers\nFür alle Starts "
                              "auf diesem Rechner: die Datei /etc/xdg/lichtkurven/lichtkurven.conf "
                              "mit den Zeilen\n[lesson]\nhold-back-answers=true"),
                 language),
            "howTo");
  QString state;
  // When option and file both hold the answers back, the file is named: it keeps them back at the
  // next start even without the option.
  if (!setup.Settings.HoldBackAnswers) {
    state = Text(LK_TRANSLATE("lk::Teachers", "Jetzt: Die Antworten werden gezeigt."), language);
  } else if (setup.FromSystemFile) {
    state = FromUtf8(FillIn(
        Translate(Context,
                  LK_TRANSLATE("lk::Teachers",
                               "Jetzt: Die Antworten werden zurückgehalten (eingestellt in %1)."),
                  language),
        {setup.SystemFile.toStdString()}));
  } else {
    state = Text(LK_TRANSLATE("lk::Teachers",
                              "Jetzt: Die Antworten werden zurückgehalten (eingestellt beim Start "
                              "mit --hold-back-answers)."),
                 language);
  }
  paragraph(state, "state");
  // The unknown supernovae: the teacher's key, its class code and the answer table.
  layout->addWidget(MakeTeachersKeyPart(dialog, language));
  AddClassOverviewRow(dialog, *layout, language);

  auto* buttons = new QDialogButtonBox(&dialog);
  // The guide lists every answer: a lesson that holds them back offers no way to it.
  if (OffersTeachersGuide(setup.Settings)) {
    QPushButton* guide =
        buttons->addButton(Text(LK_TRANSLATE("lk::Teachers", "Leitfaden öffnen"), language),
                           QDialogButtonBox::ActionRole);
    guide->setObjectName(QStringLiteral("openGuide"));
    // Looked up once, when the dialog is built; without a guide the button stays visible but
    // disabled.
    const QString path = TeachersGuidePath(language);
    guide->setEnabled(!path.isEmpty());
    QObject::connect(guide, &QPushButton::clicked, &dialog,
                     [path] { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
  }
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setText(Text(LK_TRANSLATE("lk::Teachers", "Schließen"), language));
  close->setObjectName(QStringLiteral("close"));
  close->setDefault(true);
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  // The answer table and the key's messages come and go: the dialog grows with them.
  GrowWithContent(dialog);
  // Once closed, the focus goes back to where it was (the button that opened the dialog).
  const QPointer<QWidget> opener(QApplication::focusWidget());
  // The opener was noted before open() moves the focus. QPointer becomes null if that widget is
  // destroyed meanwhile, and then the focus is left alone.
  QObject::connect(&dialog, &QDialog::finished, &parent, [opener] {
    if (opener) {
      opener->activateWindow();
      opener->setFocus(Qt::OtherFocusReason);
    }
  });
  // Returns at once, unlike exec(), so the caller gets a pointer to a dialog that is still open
  // and valid only until it closes.
  dialog.open();
  dialog.activateWindow();
  close->setFocus(Qt::ActiveWindowFocusReason);
  return owned;
}

}  // namespace lk
