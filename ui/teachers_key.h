#pragma once

#include "texts/language.h"

class QPagedPaintDevice;
class QWidget;

namespace lk {

struct AnswerTable;

// The part "Unbekannte Supernovae" of the dialog "Für Lehrkräfte…": "Neuer Schlüssel" draws a
// teacher's key from the system's cryptographic random source and shows it with its class code;
// a field takes a typed key and shows the answer table of its class (each unknown's z and
// w − 1), which can be printed and saved as a file; a text that is no key gets a message and
// changes nothing. It also says how the window is given the class code. Nothing here shows an
// unknown's z without the key. Its parent is the dialog.
QWidget* MakeTeachersKeyPart(QWidget& dialog, Language language);

// The answer table on one page of the device, black on white: the title, the caption with the
// class code, the table as a ruled grid and the note on w − 1. False when the device cannot be
// painted on.
bool PaintAnswerPage(QPagedPaintDevice& device, const AnswerTable& table, Language language);

}  // namespace lk
