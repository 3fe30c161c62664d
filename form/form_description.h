#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "texts/language.h"

namespace lk {

// The three scroll bars of the control panel.
enum class ScrollBarId { X, Y, Stretch };  // xscrollbar, yscrollbar, stretch
inline constexpr std::array<ScrollBarId, 3> AllScrollBars{ScrollBarId::X, ScrollBarId::Y,
                                                          ScrollBarId::Stretch};

// The page laid over the plot area, if any.
enum class FormPage { None, Info, Data, Evaluation };

// The choices of the control panel: the reference, or an entry of SupernovaCatalogue by index.
inline constexpr std::int32_t ReferenceChoice = -1;
inline constexpr std::int32_t ChoiceCount = 5;
// The unknown supernovae A to E of a class code are the choices after the catalogue's (the lab
// records them under the same numbers); they can be chosen only while a class code is set.
inline constexpr std::int32_t UnknownChoiceBase = ChoiceCount;
inline constexpr std::int32_t UnknownChoiceCount = 5;

// The controls that can take the keyboard focus. Of the radio buttons only the chosen one is a tab
// stop; the bars and "Übernehmen" only in supernova mode, "Speichern…" and the evaluation's table
// only with own records, a page's controls only while its page is shown. Their values are fixed
// (the page passes them as numbers); TabOrder gives the order of the Tab key.
enum class FormControl {
  ShiftX,           // the x bar: shifts the red drawing sideways
  ShiftY,           // the y bar: shifts it up and down
  Stretch,          // the stretch bar: compresses its time axis by 1/(z+1)
  Redshift,         // the read-only z box
  Choice,           // the chosen radio button
  End,              // "Ende"
  Info,             // "Info", the default button
  Data,             // "Daten"
  InfoBack,         // "zurück" on the info page
  DataBack,         // "zurück" on the data page
  Record,           // "Übernehmen", in the control panel under the choices
  Evaluation,       // "Auswertung", at the top of the button panel
  EvaluationBack,   // "zurück" on the evaluation page
  Save,             // "Speichern…" on the evaluation page
  Open,             // "Öffnen…" on the evaluation page
  Print,            // "Drucken…" on the evaluation page
  ForTeachers,      // "Für Lehrkräfte…" on the info page
  StudentName,      // the student's name on the evaluation page
  ClassCode,        // "Klassencode…" on the info page
  EvaluationTable,  // the evaluation's table, which scrolls when it holds more rows than it shows
};
inline constexpr std::size_t FormControlCount = 20;
inline constexpr std::array<FormControl, FormControlCount> TabOrder{
    FormControl::ShiftX,      FormControl::ShiftY,         FormControl::Stretch,
    FormControl::Redshift,    FormControl::Choice,         FormControl::Record,
    FormControl::End,         FormControl::Info,           FormControl::Data,
    FormControl::Evaluation,  FormControl::InfoBack,       FormControl::ForTeachers,
    FormControl::ClassCode,   FormControl::DataBack,       FormControl::EvaluationBack,
    FormControl::Save,        FormControl::Open,           FormControl::Print,
    FormControl::StudentName, FormControl::EvaluationTable};

// What a control of the window is.
enum class ControlKind {
  Panel,        // a rectangle of its colour, with or without the raised edge
  Label,        // a caption or a line of text
  Image,        // a picture at its own size from the top left corner
  PaintBox,     // the plot's drawing surface
  ScrollBar,    // a horizontal scroll bar
  Edit,         // the read-only z box
  RadioButton,  // one of the six choices
  PushButton,   // a button
  Table,        // the evaluation's table
  TextField,    // a box of one line that the user types into
  Swatch,       // a patch of a plot colour in the legend, for the eye only
};

// The shape of a swatch: a filled disc (the measured points) or a line (a curve), in its
// rectangle.
enum class SwatchShape { Disc, Line };

// The fonts of the window. The heights are pixel heights of the characters.
enum class FontRole {
  Window,      // the window's font: sans serif, 11 px, regular, the desktop's text colour
  WhiteBold,   // 13 px bold, white (the control panel's labels and choices, the lab's lines)
  BlackBold,   // 13 px bold, black (the buttons, the caption over the reference)
  TextBold,    // 13 px bold, the desktop's text colour (the z box)
  WhiteText,   // 13 px regular, white (the credit line)
  WhiteSmall,  // the window's font in white (the evaluation's lines under its table)
};

// A colour as red, green and blue.
struct Rgb {
  std::uint8_t Red;
  std::uint8_t Green;
  std::uint8_t Blue;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour as the desktop stores it, red in the low byte: 4934475 is (75, 75, 75).
constexpr Rgb StoredColour(std::uint32_t value) {
  return Rgb{static_cast<std::uint8_t>(value & 0xFFU),
             static_cast<std::uint8_t>((value >> 8) & 0xFFU),
             static_cast<std::uint8_t>((value >> 16) & 0xFFU)};
}

inline constexpr Rgb WindowColour = StoredColour(4934475);  // #4B4B4B
inline constexpr Rgb PanelColour = StoredColour(4276545);   // #414141
inline constexpr Rgb SilverColour{0xC0, 0xC0, 0xC0};
inline constexpr Rgb WhiteColour{0xFF, 0xFF, 0xFF};
// The colours of the plot that the legend names: the fill of the measured points and the curve of
// SN 1990N as the reference picture has them, and the red drawing of the chosen supernova
// (PureRed of plot/canvas.h).
inline constexpr Rgb PointsColour{77, 77, 255};
inline constexpr Rgb ReferenceCurveColour{77, 147, 77};
inline constexpr Rgb ChosenCurveColour{255, 0, 0};

// A rectangle in pixels, relative to the parent's client area.
struct ControlRect {
  std::int32_t Left;
  std::int32_t Top;
  std::int32_t Width;
  std::int32_t Height;
  friend constexpr bool operator==(const ControlRect&, const ControlRect&) = default;
};

// A text of the form: the German words, which are the key of the translation catalogue in its
// context. An empty text is a line that the program fills while it runs.
struct TextKey {
  std::string_view Context;
  std::string_view German;
};

// How a label aligns its text.
enum class TextAlign { Left, Centre };

// One control of the window. Parent names the panel it stands on, or is empty for the window
// itself; a later sibling lies above an earlier one.
struct ControlSpec {
  std::string_view Name;  // its name in the window ("RadioButton3")
  std::string_view Id;    // what it is, in words ("referenceChoice")
  ControlKind Kind;
  std::string_view Parent;  // "" for a child of the window
  ControlRect Rect;
  std::optional<Rgb> Colour;  // the background it fills, if any
  FontRole Font;
  TextKey Caption;
  // The place among its siblings in the Tab order of the window's design (panels within the
  // window, controls within their panel); none for what never takes the focus.
  std::optional<std::int32_t> TabPosition;
  // The core's name of it as a tab stop (every radio button is the choice).
  std::optional<FormControl> Control;
  FormPage Page = FormPage::None;  // the page it belongs to, None for the window
  // For a radio button: what it chooses (ReferenceChoice or a catalogue index).
  std::int32_t Entry = ReferenceChoice;
  std::optional<ScrollBarId> Bar;  // for a scroll bar: which one
  bool Raised = false;             // a panel with the raised edge one pixel wide
  bool WordWrap = false;           // a label that breaks its caption into lines
  bool AutoWidth = false;          // a label as wide as its caption, whatever its width
  bool HiddenAtStart = false;
  TextAlign Align = TextAlign::Left;
  SwatchShape Shape = SwatchShape::Disc;  // for a swatch: what it draws in its Colour
};

// The window itself.
struct WindowSpec {
  // The window's object name, which the page takes as its element's id.
  std::string_view Name;
  // The title of the window, the program's name in either language.
  std::string_view Caption;
  Rgb Colour;
  // The client area that holds every control.
  std::int32_t ClientWidth;
  std::int32_t ClientHeight;
  // The restored frame, outer size.
  ControlRect RestoredFrame;
  std::string_view DefaultButton;  // the button Enter clicks when no push button has the focus
};
extern const WindowSpec WindowDescription;

// Every control of the window, in creation order: the panels, and each panel's controls after it.
std::span<const ControlSpec> FormDescription();

// The key of a control's caption: its own, or for the radio button of a supernova the caption of
// its catalogue entry, which the catalogue holds.
TextKey CaptionKey(const ControlSpec& control);
// The caption of a control in the language: its German words, or their translation.
std::string_view CaptionOf(const ControlSpec& control, Language language);

// Whether a control is the radio button of an unknown supernova (its caption is its letter).
bool IsUnknownChoice(const ControlSpec& control);
// The name screen readers say for a control where it differs from its caption: "Unbekannte
// Supernova A" for the radio button captioned "A"; none for every other control.
std::optional<std::string_view> AccessibleNameOf(const ControlSpec& control, Language language);

// The control with the given name, or nullptr.
const ControlSpec* FindControl(std::string_view name);
// The control with the given name; the name must be in the description.
const ControlSpec& ControlNamed(std::string_view name);
// The control with the given readable id ("save"); the id must be in the description.
const ControlSpec& ControlWithId(std::string_view id);
// The control that is the core's tab stop (for the choice: the radio button of `choice`).
const ControlSpec& ControlOfTabStop(FormControl control, std::int32_t choice = ReferenceChoice);
// The radio button that chooses `choice`; the reference's for a choice it does not know.
const ControlSpec& RadioButtonOf(std::int32_t choice);
// The scroll bar of the given id.
const ControlSpec& ScrollBarOf(ScrollBarId bar);
// The panel of a page.
const ControlSpec& PanelOf(FormPage page);

// The thumb of a scroll bar: its fixed width; the arrows at both ends.
inline constexpr std::int32_t ScrollThumbWidth = 26;
inline constexpr std::int32_t ScrollArrowWidth = 14;

// The printed evaluation: one A4 page, upright, with margins all round.
struct PrintedPageSpec {
  std::int32_t WidthMillimetres;
  std::int32_t HeightMillimetres;
  std::int32_t MarginMillimetres;
};
inline constexpr PrintedPageSpec PrintedPage{210, 297, 15};

}  // namespace lk
