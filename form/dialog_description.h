#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "form/form_description.h"
#include "texts/language.h"

namespace lk {

// The dialogs beside the main form, described once for both editions: the window builds its
// widgets and Qt layouts from a description, the page writes its markup from it at build time.
// What a dialog shows while it is open and what its buttons do is its model's
// (form/dialog_model.h).

// Every dialog's window title, in every language.
inline constexpr std::string_view DialogWindowTitle = "Lichtkurven";

// What a control of a dialog is.
enum class DialogControlKind {
  Text,        // a line or paragraph of text, wrapped to the dialog's width
  Message,     // a text the model fills while the dialog is open (a refused entry's reason):
               // shown only while it has words, told to screen readers when it changes
  TextField,   // one line to type into
  PushButton,  // a button
};

// One control of a dialog. Its place is a cell of the dialog's grid; a control in a part shows
// only while the model shows that part (the others are not built in the window, hidden in the
// page).
struct DialogControlSpec {
  std::string_view Id;  // what it is, in words; also its object name in the window ("codeField")
  std::string_view Element;  // its element's id in the page ("classCodeField")
  DialogControlKind Kind;
  TextKey Caption;  // its caption or text; a text with %1 has its value filled in by the model
  std::string_view Part;  // the part it belongs to; "" for one that every part shows
  std::int32_t Row;
  std::int32_t Column;
  std::int32_t ColumnSpan = 1;
  std::int32_t MaxLength = 0;  // for a text field: the most characters it takes
  // The place in the Tab order of the dialog; none for what never takes the focus.
  std::optional<std::int32_t> TabPosition;
  bool Default = false;  // the button Enter presses
  bool Cancel = false;   // the button Esc stands for
  // The button closes the dialog at once and its model acts after (a question's answers).
  bool Closes = false;
  // For a text: it takes the focus when the model gives it (it is no tab stop).
  bool Focusable = false;
  // For a text: the field it names; its words are that field's accessible name.
  std::string_view LabelFor;
  // For a field: the message whose words describe it to screen readers while it has words.
  std::string_view DescribedBy;
};

// A part of a dialog that the model shows instead of another ("entry" for a field to type into,
// "fixed" for a value that stays); in the page a block of its own.
struct DialogPartSpec {
  std::string_view Id;
  std::string_view Element;
};

// One dialog. Its layout is a grid: rows from the top, columns from the left, the first column
// taking whatever width is left (buttons in the other columns stand at the right), with the
// spacing between cells and the margin round them in pixels.
struct DialogSpec {
  std::string_view Id;          // "classCode"
  std::string_view WindowName;  // the window's object name ("ClassCodeDialog")
  std::string_view Element;     // the page's element id ("classCode")
  // The dialog's name for screen readers in both editions, and the page's heading over it; none
  // for a question, which its first text names.
  TextKey Title;
  // It interrupts with a question: the desktop's question box in the window (its buttons in the
  // desktop's order: the default button accepts, the cancel button rejects, any other discards),
  // the role alertdialog in the page.
  bool Question = false;
  // It is a screen of the page in place of the form (the end), not a dialog over it; the window
  // has none (it closes).
  bool Screen = false;
  std::int32_t MinimumWidth;
  std::int32_t Columns;
  std::int32_t Spacing;
  std::int32_t Margin;
  std::span<const DialogPartSpec> Parts;  // none: the dialog is one whole
  std::span<const DialogControlSpec> Controls;
};

// Every described dialog.
std::span<const DialogSpec* const> DialogDescriptions();
// The dialog with the given id; it must be described.
const DialogSpec& DialogNamed(std::string_view id);
// The dialog with the given id, or nullptr.
const DialogSpec* FindDialog(std::string_view id);
// The control of the dialog with the given id, or nullptr.
const DialogControlSpec* FindDialogControl(const DialogSpec& dialog, std::string_view id);
// The dialog's name, its Title, in the language ("" for a question).
std::string_view DialogTitleOf(const DialogSpec& dialog, Language language);
// A control's caption in the language (%1 as it stands).
std::string_view DialogCaptionOf(const DialogControlSpec& control, Language language);
// Whether the control shows in the part (every part shows the controls of none).
bool InPart(const DialogControlSpec& control, std::string_view part);

// The class code dialog ("Klassencode…" on the info page).
extern const DialogSpec ClassCodeDialogDescription;
// The question of "Ende" while records are unsaved.
extern const DialogSpec SaveQuestionDescription;
// The page's end, once the program has ended.
extern const DialogSpec EndScreenDescription;

}  // namespace lk
