/*
 * Describes three dialogs as constant data and looks them up by id. Control and Button build the
 * entries of the control arrays, the DialogSpec objects take those arrays in, and the Dialogs
 * array points to the specs. A lookup starts with FindDialog or DialogNamed, goes on to a control
 * with FindDialogControl, and ends with the caption or title in the language asked for. Ids, parts
 * and references between controls are plain strings, so a misspelt one still compiles and shows up
 * only when a lookup fails.
 */
#include "form/dialog_description.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "texts/translate.h"

namespace lk {

namespace {

using K = DialogControlKind;

// Margins and spacings of the dialogs, in pixels: the room round a dialog's content and between
// its rows and its buttons.
constexpr std::int32_t DialogMargin = 11;
constexpr std::int32_t DialogSpacing = 6;

// Fills the fields that controls of every kind share. Without a tab argument TabPosition stays
// empty, which is different from position 0.
constexpr DialogControlSpec Control(std::string_view id, std::string_view element, K kind,
                                    TextKey caption, std::string_view part, std::int32_t row,
                                    std::int32_t column, std::int32_t span,
                                    std::optional<std::int32_t> tab = std::nullopt) {
  // The braces give the fields not set below their default values, so a caller has to set only
  // what differs, such as MaxLength or LabelFor.
  DialogControlSpec described{};
  described.Id = id;
  described.Element = element;
  described.Kind = kind;
  described.Caption = caption;
  described.Part = part;
  described.Row = row;
  described.Column = column;
  described.ColumnSpan = span;
  described.TabPosition = tab;
  return described;
}

// Builds on Control with a column span fixed at 1. The flags come in the order default, cancel,
// closes, and swapped ones compile without complaint. Both of the first two may be true, as for
// the "close" button; only the answers of the save question pass the third.
constexpr DialogControlSpec Button(std::string_view id, std::string_view element, TextKey caption,
                                   std::string_view part, std::int32_t row, std::int32_t column,
                                   std::int32_t tab, bool isDefault, bool isCancel,
                                   bool closes = false) {
  DialogControlSpec described =
      Control(id, element, K::PushButton, caption, part, row, column, 1, tab);
  described.Default = isDefault;
  described.Cancel = isCancel;
  described.Closes = closes;
  return described;
}

// "Klassencode…": a field for the code the teacher gave, or, for a code that stays, the code
// without a field.
constexpr std::array ClassCodeParts{
    DialogPartSpec{"entry", "classCodeEntry"},
    DialogPartSpec{"fixed", "classCodeShown"},
};
// Both parts count their rows and tab positions from 0, because a control belongs to just one of
// them here: "prompt" and "fixedCode" share row 0 without meeting as long as a single part is laid
// out. The lambdas run at once and set fields that Control has no parameter for.
constexpr std::array ClassCodeControls{
    [] {
      DialogControlSpec described = Control(
          "prompt", "classCodePrompt", K::Text,
          TextKey{"lk::ClassCode",
                  LK_TRANSLATE("lk::ClassCode",
                               "Klassencode, wie ihn die Lehrkraft gegeben hat (sechs Zeichen):")},
          "entry", 0, 0, 3);
      // Names the Id of the field below, not its Element; renaming "codeField" means changing it
      // here too.
      described.LabelFor = "codeField";
      return described;
    }(),
    [] {
      DialogControlSpec described =
          Control("codeField", "classCodeField", K::TextField, TextKey{}, "entry", 1, 0, 3, 0);
      // Wider than the six characters the prompt asks for, so this limit alone does not keep out a
      // code of the wrong length.
      described.MaxLength = 40;
      described.DescribedBy = "message";
      return described;
    }(),
    Control("message", "classCodeMessage", K::Message, TextKey{}, "entry", 2, 0, 3),
    Button("take", "classCodeTake",
           TextKey{"lk::ClassCode", LK_TRANSLATE("lk::ClassCode", "Übernehmen")}, "entry", 3, 1, 1,
           true, false),
    Button("cancel", "classCodeCancel",
           TextKey{"lk::ClassCode", LK_TRANSLATE("lk::ClassCode", "Abbrechen")}, "entry", 3, 2, 2,
           false, true),
    Control("fixedCode", "classCodeFixed", K::Text,
            TextKey{"lk::ClassCode",
                    LK_TRANSLATE("lk::ClassCode", "Der Klassencode dieser Stunde ist %1.")},
            "fixed", 0, 0, 3),
    Button("close", "classCodeClose",
           TextKey{"lk::ClassCode", LK_TRANSLATE("lk::ClassCode", "Schließen")}, "fixed", 1, 2, 0,
           true, true),
};

// The question of "Ende" with unsaved records: each answer closes it.
constexpr std::array SaveQuestionControls{
    Control("question", "saveQuestionText", K::Text,
            TextKey{"lk::Lab", LK_TRANSLATE("lk::Lab",
                                            "Die übernommenen Werte sind noch nicht gespeichert. "
                                            "Vor dem Beenden speichern?")},
            "", 0, 0, 4),
    Button("save", "answerSave", TextKey{"lk::Lab", LK_TRANSLATE("lk::Lab", "Speichern")}, "", 1, 1,
           0, true, false, true),
    Button("discard", "answerDiscard", TextKey{"lk::Lab", LK_TRANSLATE("lk::Lab", "Verwerfen")}, "",
           1, 2, 1, false, false, true),
    Button("cancel", "answerCancel", TextKey{"lk::Lab", LK_TRANSLATE("lk::Lab", "Abbrechen")}, "",
           1, 3, 2, false, true, true),
};

// The end of the page: outside a learning platform with a new start; inside one, the way back to
// the course (the platform takes no second start of the page in its frame).
constexpr std::array EndScreenControls{
    [] {
      // This text, the next one and the button all have an empty Part, so InPart accepts all three
      // and cannot choose between the two endings.
      DialogControlSpec described = Control(
          "ended", "ended", K::Text,
          TextKey{
              "lk::Page",
              LK_TRANSLATE("lk::Page",
                           "Lichtkurven ist beendet. Sie können dieses Fenster jetzt schließen.")},
          "", 0, 0, 1);
      described.Focusable = true;
      return described;
    }(),
    [] {
      DialogControlSpec described = Control(
          "endedInPlatform", "endedInPlatform", K::Text,
          TextKey{"lk::Page",
                  LK_TRANSLATE("lk::Page",
                               "Lichtkurven ist beendet. Zurück zum Kurs kommen Sie über die "
                               "Lernplattform: mit ihrem Knopf zum Verlassen der Aktivität oder "
                               "über den Namen des Kurses oben auf der Seite.")},
          "", 1, 0, 1);
      described.Focusable = true;
      return described;
    }(),
    Button("restart", "restart", TextKey{"lk::Page", LK_TRANSLATE("lk::Page", "Neu starten")}, "",
           2, 0, 0, true, false),
};

}  // namespace

// The values follow the order of DialogSpec's members, here and in the two descriptions below, so
// a member added or moved there must be matched in all three.
const DialogSpec EndScreenDescription{
    "endScreen", "", "endScreen",   TextKey{},    false, true,
    0,           1,  DialogSpacing, DialogMargin, {},    EndScreenControls,
};

// The question spans columns 0 to 3, and the answers stand in columns 1 to 3 of the row below,
// leaving column 0 empty beside them.
const DialogSpec SaveQuestionDescription{
    "saveQuestion",
    "SaveQuestion",
    "saveQuestion",
    TextKey{},
    true,
    false,
    0,
    4,
    DialogSpacing,
    DialogMargin,
    {},
    SaveQuestionControls,
};

const DialogSpec ClassCodeDialogDescription{
    "classCode",
    "ClassCodeDialog",
    "classCode",
    TextKey{"lk::ClassCode", LK_TRANSLATE("lk::ClassCode", "Klassencode")},
    false,
    false,
    360,
    3,
    DialogSpacing,
    DialogMargin,
    ClassCodeParts,
    ClassCodeControls,
};

namespace {

// A dialog missing here cannot be found by its id. Raise the count together with the list: a
// larger count alone leaves a null pointer at the end, which FindDialog would dereference.
constexpr std::array<const DialogSpec*, 3> Dialogs{&ClassCodeDialogDescription,
                                                   &SaveQuestionDescription, &EndScreenDescription};

}  // namespace

std::span<const DialogSpec* const> DialogDescriptions() {
  return Dialogs;
}

// Compares ids exactly and returns null for an unknown one; the pointer refers to the description
// itself, not to a copy.
const DialogSpec* FindDialog(std::string_view id) {
  const auto found = std::find_if(Dialogs.begin(), Dialogs.end(),
                                  [id](const DialogSpec* dialog) { return dialog->Id == id; });
  return found == Dialogs.end() ? nullptr : *found;
}

// For callers that rely on the dialog being there: an unknown id throws instead of giving null.
const DialogSpec& DialogNamed(std::string_view id) {
  const DialogSpec* dialog = FindDialog(id);
  if (dialog == nullptr) {
    throw std::invalid_argument("no dialog named " + std::string(id));
  }
  return *dialog;
}

// Searches one dialog only, since ids repeat between them: "cancel" is in both the class code
// dialog and the save question. Null if the dialog has no such control.
const DialogControlSpec* FindDialogControl(const DialogSpec& dialog, std::string_view id) {
  const auto found =
      std::find_if(dialog.Controls.begin(), dialog.Controls.end(),
                   [id](const DialogControlSpec& control) { return control.Id == id; });
  return found == dialog.Controls.end() ? nullptr : &*found;
}

// A dialog without a title, such as the save question, gives an empty view and never reaches
// Translate.
std::string_view DialogTitleOf(const DialogSpec& dialog, Language language) {
  if (dialog.Title.German.empty()) {
    return {};
  }
  return Translate(dialog.Title.Context, dialog.Title.German, language);
}

// Controls made with an empty TextKey, such as "codeField" and "message", give an empty view.
// There is no parameter for the %1 in the caption of "fixedCode", so the code has to be filled in
// by the caller.
std::string_view DialogCaptionOf(const DialogControlSpec& control, Language language) {
  if (control.Caption.German.empty()) {
    return {};
  }
  return Translate(control.Caption.Context, control.Caption.German, language);
}

// A control with no part belongs to every part. One of "entry" is refused for "fixed", and also
// for an empty part.
bool InPart(const DialogControlSpec& control, std::string_view part) {
  return control.Part.empty() || control.Part == part;
}

}  // namespace lk
