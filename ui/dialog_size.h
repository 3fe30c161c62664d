#pragma once

class QDialog;

namespace lk {

// Keeps the dialog as large as its layout needs at the width it has: its minimum size follows
// the content as it changes (a message shown, a table opened), wrapped texts at their height for
// that width included, and the dialog grows at once where it is smaller. The minimum width set
// before stays a floor. Qt's own minimum of a window leaves out the height that wrapped texts
// need, so without this a dialog cuts its lower texts and draws them over each other.
void GrowWithContent(QDialog& dialog);

}  // namespace lk
