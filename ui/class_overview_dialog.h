#pragma once

#include <string>

#include "form/class_overview.h"
#include "texts/language.h"

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace lk {

// "Klassenübersicht…": a window-modal dialog, as large as a 1024 x 768 screen allows, in which the
// teacher opens a class's table files ("Dateien öffnen…", several at once), sees them with the
// students' names, every supernova's values with mean and spread, and each value, takes a file
// out again ("Datei herausnehmen", the file chosen in the files' table), enters the teacher's key
// for the deviations on the unknowns, prints the overview ("Drucken…") and saves it as a CSV
// table ("Speichern…"). Files, printer and save path go through Dialogs(). The dialog deletes
// itself once closed; the focus goes back to `opener` (none: to where it was).
QDialog* ShowClassOverviewDialog(QWidget& parent, Language language, QWidget* opener = nullptr);

// Paints the overview on A4 pages of the device, black on white: the title, the lines, and each
// table as a ruled grid under its caption, a table that runs over a page continuing on the next
// with its header again. False when the device cannot be painted on.
bool PaintClassOverview(QPagedPaintDevice& device, const OverviewContent& content);

}  // namespace lk
