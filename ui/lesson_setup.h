#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "form/lesson.h"
#include "texts/language.h"

class QDialog;
class QWidget;

namespace lk {

// Where the lesson's settings of this run come from. A teacher turns them on for one start with
// the option --hold-back-answers, or for every start on the computer with the system's file
// lichtkurven/lichtkurven.conf in the configuration folders of the desktop (XDG_CONFIG_DIRS, or
// /etc/xdg): in its section [lesson], hold-back-answers=true. Nothing turns off what the file or
// the option turns on, and the program writes no settings of its own.
struct LessonSetup {
  LessonSettings Settings;
  bool FromOption = false;
  bool FromSystemFile = false;
  // The system's file that was read (the first that exists), or empty.
  QString SystemFile;
  // The class code came from the option --class-code, or from the key class-code in the file's
  // section [lesson] (the option wins when both give one).
  bool ClassCodeFromOption = false;
  bool ClassCodeFromSystemFile = false;
  // What is wrong with the file's class code (it is then left out), or empty.
  QString Problem;
};

// The system's lesson file: the first configuration folder of XDG_CONFIG_DIRS (or /etc/xdg when
// it names none) that has lichtkurven/lichtkurven.conf; empty when none has it. Folders that are
// not absolute paths do not count.
QString SystemLessonFile();

// Whether a value of the file turns a setting on: true, yes, on or 1, in any case.
bool IsTrueValue(const QString& value);

// The settings of this run: the options given (holdBackOption, the class code of --class-code),
// joined with the system's file.
LessonSetup ReadLessonSetup(bool holdBackOption, std::optional<ClassCode> classCodeOption = {});

// The teacher's guide in the language: installed beside the program (its prefix's
// share/doc/lichtkurven), else in /usr/share/doc/lichtkurven, else in the source tree's docs
// (the program run from its build tree); empty when none is found.
QString TeachersGuidePath(Language language);

// "Für Lehrkräfte…": a dialog that says how a lesson is set up, whether its settings are on now
// and from where, and offers to open the teacher's guide. Closes with Esc; the focus goes back
// to where it was. The dialog is window-modal and deletes itself once closed.
QDialog* ShowTeachersDialog(QWidget& parent, const LessonSetup& setup, Language language);

}  // namespace lk
