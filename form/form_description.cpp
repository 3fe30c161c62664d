#include "form/form_description.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/catalogue.h"
#include "model/unknowns.h"
#include "texts/translate.h"

namespace lk {

// The client area holds the panels beside each other and, under them, the strip of the task line
// and the legend.
const WindowSpec WindowDescription{
    "Form1", "Lichtkurven", WindowColour, 1017, 720, ControlRect{131, 439, 1175, 1007}, "Button5",
};

namespace {

using K = ControlKind;
using F = FontRole;

constexpr TextKey NoText{};

// A control with the values every kind has; the rest stay at their defaults.
constexpr ControlSpec Make(std::string_view name, std::string_view id, ControlKind kind,
                           std::string_view parent, ControlRect rect, std::optional<Rgb> colour,
                           FontRole font, TextKey caption, std::optional<std::int32_t> tab,
                           std::optional<FormControl> control, FormPage page) {
  ControlSpec described{};
  described.Name = name;
  described.Id = id;
  described.Kind = kind;
  described.Parent = parent;
  described.Rect = rect;
  described.Colour = colour;
  described.Font = font;
  described.Caption = caption;
  described.TabPosition = tab;
  described.Control = control;
  described.Page = page;
  return described;
}

constexpr ControlSpec PanelSpec(std::string_view name, std::string_view id, ControlRect rect,
                                Rgb colour, FontRole font, std::int32_t tab, FormPage page,
                                bool raised, bool hidden) {
  ControlSpec described = Make(name, id, K::Panel, "", rect, colour, font, NoText, tab, {}, page);
  described.Raised = raised;
  described.HiddenAtStart = hidden;
  return described;
}

constexpr ControlSpec LabelSpec(std::string_view name, std::string_view id, std::string_view parent,
                                ControlRect rect, FontRole font, TextKey caption, FormPage page,
                                bool wordWrap = false) {
  ControlSpec described = Make(name, id, K::Label, parent, rect, {}, font, caption, {}, {}, page);
  described.WordWrap = wordWrap;
  return described;
}

constexpr ControlSpec BarSpec(std::string_view name, std::string_view id, std::int32_t top,
                              std::int32_t tab, FormControl control, ScrollBarId bar) {
  ControlSpec described = Make(name, id, K::ScrollBar, "Panel2", ControlRect{8, top, 233, 12}, {},
                               F::Window, NoText, tab, control, FormPage::None);
  described.Bar = bar;
  return described;
}

constexpr ControlSpec RadioSpec(std::string_view name, std::string_view id, std::int32_t top,
                                std::int32_t width, std::int32_t tab, TextKey caption,
                                std::int32_t entry) {
  ControlSpec described = Make(name, id, K::RadioButton, "Panel2", ControlRect{32, top, width, 17},
                               {}, F::WhiteBold, caption, tab, FormControl::Choice, FormPage::None);
  described.Entry = entry;
  return described;
}

// The radio button of an unknown supernova of the class code, in the row under the z box: its
// letter as caption (its accessible name is the whole caption, see AccessibleNameOf), hidden
// until a class code is set.
constexpr ControlSpec UnknownRadioSpec(std::string_view name, std::string_view id,
                                       std::int32_t letter, TextKey caption) {
  ControlSpec described =
      Make(name, id, K::RadioButton, "Panel2", ControlRect{92 + 30 * letter, 469, 28, 17}, {},
           F::WhiteBold, caption, 11 + letter, FormControl::Choice, FormPage::None);
  described.Entry = UnknownChoiceBase + letter;
  described.HiddenAtStart = true;
  return described;
}

constexpr ControlSpec ButtonSpec(std::string_view name, std::string_view id,
                                 std::string_view parent, ControlRect rect, TextKey caption,
                                 std::int32_t tab, FormControl control, FormPage page) {
  return Make(name, id, K::PushButton, parent, rect, {}, F::BlackBold, caption, tab, control, page);
}

constexpr ControlSpec SwatchSpec(std::string_view name, std::string_view id, ControlRect rect,
                                 Rgb colour, SwatchShape shape, bool hidden = false) {
  ControlSpec described =
      Make(name, id, K::Swatch, "Panel7", rect, colour, F::Window, NoText, {}, {}, FormPage::None);
  described.Shape = shape;
  described.HiddenAtStart = hidden;
  return described;
}

constexpr ControlRect PageRect{0, 8, 761, 681};
constexpr ControlRect PictureRect{4, 4, 750, 670};

constexpr std::array Controls{
    // The panels, children of the window.
    PanelSpec("Panel1", "plotArea", ControlRect{0, 8, 758, 678}, SilverColour, F::Window, 0,
              FormPage::None, false, false),
    PanelSpec("Panel2", "controlPanel", ControlRect{768, 8, 249, 489}, PanelColour, F::WhiteBold, 1,
              FormPage::None, true, false),
    PanelSpec("Panel3", "buttonPanel", ControlRect{768, 504, 249, 185}, PanelColour, F::BlackBold,
              2, FormPage::None, true, false),
    PanelSpec("Panel4", "infoPage", PageRect, PanelColour, F::Window, 3, FormPage::Info, true,
              true),
    PanelSpec("Panel5", "dataPage", PageRect, PanelColour, F::Window, 4, FormPage::Data, true,
              true),
    PanelSpec("Panel6", "evaluationPage", PageRect, PanelColour, F::Window, 5, FormPage::Evaluation,
              true, true),
    // The strip under the panels: the task line under the plot, the legend on the right. It
    // stays in view while a page lies over the plot.
    PanelSpec("Panel7", "lessonStrip", ControlRect{0, 692, 1017, 28}, PanelColour, F::WhiteSmall, 6,
              FormPage::None, true, false),

    // The plot area: the reference picture, the paint box over it and the caption over both.
    Make("Image1", "referencePicture", K::Image, "Panel1", PictureRect, {}, F::Window, NoText, {},
         {}, FormPage::None),
    Make("PaintBox1", "plot", K::PaintBox, "Panel1", PictureRect, {}, F::Window, NoText, {}, {},
         FormPage::None),
    [] {
      ControlSpec described = LabelSpec(
          "Label5", "referenceCaption", "Panel1", ControlRect{392, 368, 300, 32}, F::BlackBold,
          TextKey{"lk::TForm1",
                  LK_TRANSLATE("lk::TForm1",
                               "Helligkeitsverlauf der Supernova SN 1990N ( z = 0,003 )")},
          FormPage::None, true);
      described.Colour = WhiteColour;
      return described;
    }(),

    // The control panel: the captions, the three scroll bars, the z box, the six choices and
    // "Übernehmen".
    LabelSpec("Label1", "shiftXCaption", "Panel2", ControlRect{16, 248, 212, 16}, F::WhiteBold,
              TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "Verschiebung: links <--> rechts")},
              FormPage::None),
    LabelSpec("Label2", "shiftYCaption", "Panel2", ControlRect{16, 320, 210, 16}, F::WhiteBold,
              TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "Verschiebung: unten <--> oben")},
              FormPage::None),
    LabelSpec("Label3", "stretchCaption", "Panel2", ControlRect{16, 392, 200, 32}, F::WhiteBold,
              TextKey{"lk::TForm1",
                      LK_TRANSLATE("lk::TForm1", "Stauchung der Zeitachse mit dem Faktor 1/(z+1)")},
              FormPage::None, true),
    LabelSpec("Label4", "redshiftCaption", "Panel2", ControlRect{56, 448, 129, 16}, F::WhiteBold,
              TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "Rotverschiebung z")},
              FormPage::None),
    BarSpec("xscrollbar", "shiftX", 269, 0, FormControl::ShiftX, ScrollBarId::X),
    BarSpec("yscrollbar", "shiftY", 341, 1, FormControl::ShiftY, ScrollBarId::Y),
    BarSpec("stretch", "stretch", 429, 2, FormControl::Stretch, ScrollBarId::Stretch),
    Make("Edit1", "redshift", K::Edit, "Panel2", ControlRect{192, 445, 49, 22}, {}, F::TextBold,
         NoText, 3, FormControl::Redshift, FormPage::None),
    RadioSpec("RadioButton3", "referenceChoice", 16, 177, 4,
              TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "Referenz-Lichtkurve")},
              ReferenceChoice),
    RadioSpec("RadioButton2", "choiceSN1997ck", 144, 193, 5, TextKey{"lk::TForm1", {}}, 1),
    RadioSpec("RadioButton1", "choiceSN1995K", 48, 169, 6, TextKey{"lk::TForm1", {}}, 0),
    RadioSpec("RadioButton4", "choiceSN2002fw", 176, 185, 7, TextKey{"lk::TForm1", {}}, 2),
    RadioSpec("RadioButton5", "choiceSN2002kd", 80, 193, 8, TextKey{"lk::TForm1", {}}, 3),
    RadioSpec("RadioButton6", "choiceSN2003eq", 112, 185, 9, TextKey{"lk::TForm1", {}}, 4),
    ButtonSpec("Button6", "record", "Panel2", ControlRect{72, 208, 105, 25},
               TextKey{"lk::Lab", LK_TRANSLATE("lk::Lab", "Übernehmen")}, 10, FormControl::Record,
               FormPage::None),
    // The unknown supernovae of the class code: a row under the z box, in the choices' group,
    // shown only while a class code is set.
    [] {
      ControlSpec described = LabelSpec(
          "LabelUnknown", "unknownCaption", "Panel2", ControlRect{12, 470, 80, 16}, F::WhiteBold,
          TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "Unbekannt:")}, FormPage::None);
      described.HiddenAtStart = true;
      return described;
    }(),
    UnknownRadioSpec("RadioButtonA", "choiceUnknownA", 0,
                     TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "A")}),
    UnknownRadioSpec("RadioButtonB", "choiceUnknownB", 1,
                     TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "B")}),
    UnknownRadioSpec("RadioButtonC", "choiceUnknownC", 2,
                     TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "C")}),
    UnknownRadioSpec("RadioButtonD", "choiceUnknownD", 3,
                     TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "D")}),
    UnknownRadioSpec("RadioButtonE", "choiceUnknownE", 4,
                     TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "E")}),

    // The button panel, with the status line of the last record under "Ende", in two lines
    // where it needs them ("Unbekannte Supernova A: z = 0,47 übernommen", a saved file's name).
    ButtonSpec("Button2", "end", "Panel3", ControlRect{72, 120, 105, 25},
               TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "Ende")}, 0, FormControl::End,
               FormPage::None),
    ButtonSpec("Button5", "info", "Panel3", ControlRect{72, 40, 105, 25},
               TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "Info")}, 1, FormControl::Info,
               FormPage::None),
    ButtonSpec("Button1", "data", "Panel3", ControlRect{72, 80, 105, 25},
               TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "Daten")}, 2, FormControl::Data,
               FormPage::None),
    ButtonSpec("Button7", "evaluation", "Panel3", ControlRect{72, 8, 105, 25},
               TextKey{"lk::Lab", LK_TRANSLATE("lk::Lab", "Auswertung")}, 3,
               FormControl::Evaluation, FormPage::None),
    [] {
      ControlSpec described =
          LabelSpec("Label7", "recordStatus", "Panel3", ControlRect{8, 147, 233, 36}, F::WhiteBold,
                    NoText, FormPage::None, true);
      described.Align = TextAlign::Centre;
      return described;
    }(),

    // The info page.
    Make("Image2", "infoPicture", K::Image, "Panel4", ControlRect{48, 24, 668, 596}, {}, F::Window,
         NoText, {}, {}, FormPage::Info),
    ButtonSpec("Button3", "infoBack", "Panel4", ControlRect{320, 640, 121, 25},
               TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "zurück")}, 0,
               FormControl::InfoBack, FormPage::Info),
    // How a teacher sets up a lesson: left of "zurück", after it in the tab order.
    ButtonSpec("Button12", "forTeachers", "Panel4", ControlRect{32, 640, 145, 25},
               TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "Für Lehrkräfte…")}, 1,
               FormControl::ForTeachers, FormPage::Info),
    // The class code the student was given, which makes the unknown supernovae: right of
    // "zurück", after "Für Lehrkräfte…" in the tab order.
    ButtonSpec("Button13", "classCode", "Panel4", ControlRect{456, 640, 121, 25},
               TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "Klassencode…")}, 2,
               FormControl::ClassCode, FormPage::Info),
    [] {
      ControlSpec described =
          LabelSpec("Label6", "credit", "Panel4", ControlRect{600, 656, 148, 16}, F::WhiteText,
                    TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "Lichtkurven-Team 2026")},
                    FormPage::Info);
      described.AutoWidth = true;
      return described;
    }(),

    // The data page.
    Make("Image3", "dataPicture", K::Image, "Panel5", ControlRect{24, 64, 716, 460}, {}, F::Window,
         NoText, {}, {}, FormPage::Data),
    ButtonSpec("Button4", "dataBack", "Panel5", ControlRect{336, 592, 121, 33},
               TextKey{"lk::TForm1", LK_TRANSLATE("lk::TForm1", "zurück")}, 0,
               FormControl::DataBack, FormPage::Data),

    // The evaluation page: the diagram with its three buttons beside it, the table under it, the
    // lines of the fit, the points and the surveys' value, and "zurück".
    Make("Image4", "evaluationDiagram", K::Image, "Panel6", ControlRect{16, 16, 600, 420}, {},
         F::Window, NoText, {}, {}, FormPage::Evaluation),
    ButtonSpec("Button9", "save", "Panel6", ControlRect{632, 16, 113, 25},
               TextKey{"lk::Lab", LK_TRANSLATE("lk::Lab", "Speichern…")}, 1, FormControl::Save,
               FormPage::Evaluation),
    ButtonSpec("Button10", "open", "Panel6", ControlRect{632, 56, 113, 25},
               TextKey{"lk::Lab", LK_TRANSLATE("lk::Lab", "Öffnen…")}, 2, FormControl::Open,
               FormPage::Evaluation),
    ButtonSpec("Button11", "print", "Panel6", ControlRect{632, 96, 113, 25},
               TextKey{"lk::Lab", LK_TRANSLATE("lk::Lab", "Drucken…")}, 3, FormControl::Print,
               FormPage::Evaluation),
    // The student's name, typed once: it goes into the saved table, the printed page and the
    // names offered for both.
    LabelSpec("LabelName", "studentNameCaption", "Panel6", ControlRect{632, 136, 113, 16},
              F::WhiteBold, TextKey{"lk::Lab", LK_TRANSLATE("lk::Lab", "Name")},
              FormPage::Evaluation),
    Make("EditName", "studentName", K::TextField, "Panel6", ControlRect{632, 154, 113, 22}, {},
         F::Window, NoText, 4, FormControl::StudentName, FormPage::Evaluation),
    Make("Table1", "evaluationTable", K::Table, "Panel6", ControlRect{16, 448, 729, 116}, {},
         F::Window, NoText, 5, FormControl::EvaluationTable, FormPage::Evaluation),
    // The fit's line takes two lines where it must: with the answers held back it says what
    // appears once all five are recorded.
    LabelSpec("Label8", "fitLine", "Panel6", ControlRect{16, 568, 729, 32}, F::WhiteBold, NoText,
              FormPage::Evaluation, true),
    LabelSpec("Label9", "pointsLine", "Panel6", ControlRect{16, 600, 729, 14}, F::WhiteSmall,
              NoText, FormPage::Evaluation),
    LabelSpec("Label10", "surveyLine", "Panel6", ControlRect{16, 614, 729, 28}, F::WhiteSmall,
              NoText, FormPage::Evaluation, true),
    ButtonSpec("Button8", "evaluationBack", "Panel6", ControlRect{320, 644, 121, 25},
               TextKey{"lk::Lab", LK_TRANSLATE("lk::Lab", "zurück")}, 0,
               FormControl::EvaluationBack, FormPage::Evaluation),

    // The strip: the task line in two lines at most, which the core fills as the state changes;
    // the legend's swatches in the plot's colours, each before its line. The line of the red
    // drawing shows only while a supernova is chosen. The legend's lines end well before the
    // strip's right edge, where the page puts its language switch when the window is no larger
    // than the form.
    LabelSpec("Label11", "taskLine", "Panel7", ControlRect{8, 1, 566, 26}, F::WhiteSmall, NoText,
              FormPage::None, true),
    SwatchSpec("Shape1", "pointsSwatch", ControlRect{586, 4, 7, 7}, PointsColour,
               SwatchShape::Disc),
    SwatchSpec("Shape2", "referenceCurveSwatch", ControlRect{598, 6, 16, 3}, ReferenceCurveColour,
               SwatchShape::Line),
    LabelSpec("Label12", "referenceLegend", "Panel7", ControlRect{620, 1, 327, 13}, F::WhiteSmall,
              TextKey{"lk::Task", LK_TRANSLATE("lk::Task",
                                               "Blaue Punkte, grüne Kurve: SN 1990N "
                                               "(nah, z = 0,003)")},
              FormPage::None),
    SwatchSpec("Shape3", "chosenCurveSwatch", ControlRect{598, 19, 16, 3}, ChosenCurveColour,
               SwatchShape::Line, true),
    [] {
      ControlSpec described =
          LabelSpec("Label13", "chosenLegend", "Panel7", ControlRect{620, 14, 327, 13},
                    F::WhiteSmall, NoText, FormPage::None);
      described.HiddenAtStart = true;
      return described;
    }(),
};

}  // namespace

std::span<const ControlSpec> FormDescription() {
  return Controls;
}

TextKey CaptionKey(const ControlSpec& control) {
  if (control.Kind == ControlKind::RadioButton && control.Entry >= 0 &&
      control.Entry < ChoiceCount) {
    return TextKey{control.Caption.Context,
                   SupernovaCatalogue[static_cast<std::size_t>(control.Entry)].Caption};
  }
  return control.Caption;
}

std::string_view CaptionOf(const ControlSpec& control, Language language) {
  const TextKey key = CaptionKey(control);
  if (IsUnknownChoice(control)) {
    return key.German;  // a letter, the same in every language
  }
  return Translate(key.Context, key.German, language);
}

bool IsUnknownChoice(const ControlSpec& control) {
  return control.Kind == ControlKind::RadioButton && control.Entry >= UnknownChoiceBase &&
         control.Entry < UnknownChoiceBase + UnknownChoiceCount;
}

std::optional<std::string_view> AccessibleNameOf(const ControlSpec& control, Language language) {
  if (!IsUnknownChoice(control)) {
    return std::nullopt;
  }
  return Translate("lk::TForm1",
                   UnknownCaption(static_cast<std::size_t>(control.Entry - UnknownChoiceBase)),
                   language);
}

const ControlSpec* FindControl(std::string_view name) {
  const auto found =
      std::find_if(Controls.begin(), Controls.end(),
                   [name](const ControlSpec& described) { return described.Name == name; });
  return found == Controls.end() ? nullptr : &*found;
}

const ControlSpec& ControlNamed(std::string_view name) {
  const ControlSpec* described = FindControl(name);
  if (described == nullptr) {
    throw std::invalid_argument("no control named " + std::string(name));
  }
  return *described;
}

const ControlSpec& ControlWithId(std::string_view id) {
  const auto found =
      std::find_if(Controls.begin(), Controls.end(),
                   [id](const ControlSpec& described) { return described.Id == id; });
  if (found == Controls.end()) {
    throw std::invalid_argument("no control with the id " + std::string(id));
  }
  return *found;
}

const ControlSpec& RadioButtonOf(std::int32_t choice) {
  for (const ControlSpec& described : Controls) {
    if (described.Kind == ControlKind::RadioButton && described.Entry == choice) {
      return described;
    }
  }
  return ControlNamed("RadioButton3");
}

const ControlSpec& ControlOfTabStop(FormControl control, std::int32_t choice) {
  if (control == FormControl::Choice) {
    return RadioButtonOf(choice);
  }
  for (const ControlSpec& described : Controls) {
    if (described.Control == control) {
      return described;
    }
  }
  throw std::invalid_argument("no control for a tab stop");
}

const ControlSpec& ScrollBarOf(ScrollBarId bar) {
  for (const ControlSpec& described : Controls) {
    if (described.Bar == bar) {
      return described;
    }
  }
  throw std::invalid_argument("no such scroll bar");
}

const ControlSpec& PanelOf(FormPage page) {
  for (const ControlSpec& described : Controls) {
    if (described.Kind == ControlKind::Panel && described.Page == page && page != FormPage::None) {
      return described;
    }
  }
  throw std::invalid_argument("no panel for that page");
}

}  // namespace lk
