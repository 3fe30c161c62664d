// The window as the program describes it, held against the design values it must have: every
// control's kind, parent, place, size, Tab position and caption, the fonts and colours, and the
// choices' entries. Every other test and both editions read the description; this is the one place
// that states the values again.
#include "form/form_description.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "model/catalogue.h"
#include "plot/canvas.h"

namespace lk {
namespace {

// One control as designed. The rectangle is left, top, width, height: Panel2 starts at 768 and is
// 249 wide, so it ends at 1017, the window's width. An empty Parent means that the control sits
// directly on the window.
struct Design {
  std::string_view Name;
  ControlKind Kind;
  std::string_view Parent;
  ControlRect Rect;
  std::optional<std::int32_t> Tab;
  std::string_view Caption;
};

using K = ControlKind;
// Marks a control that has no tab position, such as a label or an image. It differs from 0, which
// is a real position, the first within its parent.
constexpr std::optional<std::int32_t> None = std::nullopt;

// In creation order.
const Design Designed[] = {
    {"Panel1", K::Panel, "", {0, 8, 758, 678}, 0, ""},
    {"Panel2", K::Panel, "", {768, 8, 249, 489}, 1, ""},
    {"Panel3", K::Panel, "", {768, 504, 249, 185}, 2, ""},
    {"Panel4", K::Panel, "", {0, 8, 761, 681}, 3, ""},
    {"Panel5", K::Panel, "", {0, 8, 761, 681}, 4, ""},
    {"Panel6", K::Panel, "", {0, 8, 761, 681}, 5, ""},
    {"Panel7", K::Panel, "", {0, 692, 1017, 28}, 6, ""},
    {"Image1", K::Image, "Panel1", {4, 4, 750, 670}, None, ""},
    {"PaintBox1", K::PaintBox, "Panel1", {4, 4, 750, 670}, None, ""},
    {"Label5",
     K::Label,
     "Panel1",
     {392, 368, 300, 32},
     None,
     "Helligkeitsverlauf der Supernova SN 1990N ( z = 0,003 )"},
    {"Label1", K::Label, "Panel2", {16, 248, 212, 16}, None, "Verschiebung: links <--> rechts"},
    {"Label2", K::Label, "Panel2", {16, 320, 210, 16}, None, "Verschiebung: unten <--> oben"},
    {"Label3",
     K::Label,
     "Panel2",
     {16, 392, 200, 32},
     None,
     "Stauchung der Zeitachse mit dem Faktor 1/(z+1)"},
    {"Label4", K::Label, "Panel2", {56, 448, 129, 16}, None, "Rotverschiebung z"},
    {"xscrollbar", K::ScrollBar, "Panel2", {8, 269, 233, 12}, 0, ""},
    {"yscrollbar", K::ScrollBar, "Panel2", {8, 341, 233, 12}, 1, ""},
    {"stretch", K::ScrollBar, "Panel2", {8, 429, 233, 12}, 2, ""},
    {"Edit1", K::Edit, "Panel2", {192, 445, 49, 22}, 3, ""},
    {"RadioButton3", K::RadioButton, "Panel2", {32, 16, 177, 17}, 4, "Referenz-Lichtkurve"},
    {"RadioButton2", K::RadioButton, "Panel2", {32, 144, 193, 17}, 5, "Supernova SN 1997ck"},
    {"RadioButton1", K::RadioButton, "Panel2", {32, 48, 169, 17}, 6, "Supernova SN 1995K"},
    {"RadioButton4", K::RadioButton, "Panel2", {32, 176, 185, 17}, 7, "Supernova SN 2002fw"},
    {"RadioButton5", K::RadioButton, "Panel2", {32, 80, 193, 17}, 8, "Supernova SN 2002kd"},
    {"RadioButton6", K::RadioButton, "Panel2", {32, 112, 185, 17}, 9, "Supernova SN 2003eq"},
    {"Button6", K::PushButton, "Panel2", {72, 208, 105, 25}, 10, "Übernehmen"},
    {"LabelUnknown", K::Label, "Panel2", {12, 470, 80, 16}, None, "Unbekannt:"},
    {"RadioButtonA", K::RadioButton, "Panel2", {92, 469, 28, 17}, 11, "A"},
    {"RadioButtonB", K::RadioButton, "Panel2", {122, 469, 28, 17}, 12, "B"},
    {"RadioButtonC", K::RadioButton, "Panel2", {152, 469, 28, 17}, 13, "C"},
    {"RadioButtonD", K::RadioButton, "Panel2", {182, 469, 28, 17}, 14, "D"},
    {"RadioButtonE", K::RadioButton, "Panel2", {212, 469, 28, 17}, 15, "E"},
    {"Button2", K::PushButton, "Panel3", {72, 120, 105, 25}, 0, "Ende"},
    {"Button5", K::PushButton, "Panel3", {72, 40, 105, 25}, 1, "Info"},
    {"Button1", K::PushButton, "Panel3", {72, 80, 105, 25}, 2, "Daten"},
    {"Button7", K::PushButton, "Panel3", {72, 8, 105, 25}, 3, "Auswertung"},
    {"Label7", K::Label, "Panel3", {8, 147, 233, 36}, None, ""},
    {"Image2", K::Image, "Panel4", {48, 24, 668, 596}, None, ""},
    {"Button3", K::PushButton, "Panel4", {320, 640, 121, 25}, 0, "zurück"},
    {"Button12", K::PushButton, "Panel4", {32, 640, 145, 25}, 1, "Für Lehrkräfte…"},
    {"Button13", K::PushButton, "Panel4", {456, 640, 121, 25}, 2, "Klassencode…"},
    {"Label6", K::Label, "Panel4", {600, 656, 148, 16}, None, "Lichtkurven-Team 2026"},
    {"Image3", K::Image, "Panel5", {24, 64, 716, 460}, None, ""},
    {"Button4", K::PushButton, "Panel5", {336, 592, 121, 33}, 0, "zurück"},
    {"Image4", K::Image, "Panel6", {16, 16, 600, 420}, None, ""},
    {"Button9", K::PushButton, "Panel6", {632, 16, 113, 25}, 1, "Speichern…"},
    {"Button10", K::PushButton, "Panel6", {632, 56, 113, 25}, 2, "Öffnen…"},
    {"Button11", K::PushButton, "Panel6", {632, 96, 113, 25}, 3, "Drucken…"},
    {"LabelName", K::Label, "Panel6", {632, 136, 113, 16}, None, "Name"},
    {"EditName", K::TextField, "Panel6", {632, 154, 113, 22}, 4, ""},
    {"Table1", K::Table, "Panel6", {16, 448, 729, 116}, 5, ""},
    {"Label8", K::Label, "Panel6", {16, 568, 729, 32}, None, ""},
    {"Label9", K::Label, "Panel6", {16, 600, 729, 14}, None, ""},
    {"Label10", K::Label, "Panel6", {16, 614, 729, 28}, None, ""},
    {"Button8", K::PushButton, "Panel6", {320, 644, 121, 25}, 0, "zurück"},
    {"Label11", K::Label, "Panel7", {8, 1, 566, 26}, None, ""},
    {"Shape1", K::Swatch, "Panel7", {586, 4, 7, 7}, None, ""},
    {"Shape2", K::Swatch, "Panel7", {598, 6, 16, 3}, None, ""},
    {"Label12",
     K::Label,
     "Panel7",
     {620, 1, 327, 13},
     None,
     "Blaue Punkte, grüne Kurve: SN 1990N (nah, z = 0,003)"},
    {"Shape3", K::Swatch, "Panel7", {598, 19, 16, 3}, None, ""},
    {"Label13", K::Label, "Panel7", {620, 14, 327, 13}, None, ""},
};

// Rows are compared by index and not looked up by name, so the order is tested as well: a control
// added in the middle of only one of the two lists makes the rows after it fail too.
TEST(FormDescription, HoldsEveryControlWithItsDesignValuesInCreationOrder) {
  const auto controls = FormDescription();
  // Must end the test on a mismatch, because the loop uses one index for both lists and would
  // otherwise read past the end of the shorter table.
  ASSERT_EQ(controls.size(), std::size(Designed));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ControlSpec& described = controls[i];
    const Design& design = Designed[i];
    SCOPED_TRACE(std::string(design.Name));
    EXPECT_EQ(described.Name, design.Name);
    EXPECT_EQ(described.Kind, design.Kind);
    EXPECT_EQ(described.Parent, design.Parent);
    EXPECT_EQ(described.Rect, design.Rect);
    EXPECT_EQ(described.TabPosition, design.Tab);
    // Only the German text is held here, so a changed English caption does not fail this test.
    EXPECT_EQ(CaptionKey(described).German, design.Caption);
  }
}

// Names and ids are two separate ways to address a control, and each has to be unique on its own.
// Together with the parent check this lets a window be built in one pass, since a panel exists
// before anything is put on it.
TEST(FormDescription, NamesAndIdsAreUniqueAndEveryParentIsAPanelBeforeItsChildren) {
  std::set<std::string_view> names;
  std::set<std::string_view> ids;
  for (const ControlSpec& described : FormDescription()) {
    EXPECT_TRUE(names.insert(described.Name).second) << described.Name;
    EXPECT_TRUE(ids.insert(described.Id).second) << described.Id;
    // Compares addresses: with a duplicate id the lookup could return only one of the two, and the
    // other would fail here.
    EXPECT_EQ(&ControlWithId(described.Id), &described) << described.Id;
    if (!described.Parent.empty()) {
      const ControlSpec* parent = FindControl(described.Parent);
      ASSERT_NE(parent, nullptr) << described.Name;
      EXPECT_EQ(parent->Kind, ControlKind::Panel);
      // Addresses stand for the creation order. This works because both controls are elements of
      // the one described array, where a lower address means an earlier place.
      EXPECT_LT(parent, &described) << described.Name;
      // A child must name the same page as its panel, so the two cannot be shown and hidden by
      // different rules.
      EXPECT_EQ(parent->Page, described.Page) << described.Name;
    }
  }
}

// Besides the plain values this checks that the window is large enough for what stands on it.
TEST(FormDescription, WindowValues) {
  EXPECT_EQ(WindowDescription.Name, "Form1");
  EXPECT_EQ(WindowDescription.Caption, "Lichtkurven");
  EXPECT_EQ(WindowDescription.Colour, (Rgb{75, 75, 75}));
  EXPECT_EQ(WindowDescription.ClientWidth, 1017);
  // The panels reach down to 689, the strip under them to 720.
  EXPECT_EQ(WindowDescription.ClientHeight, 720);
  EXPECT_EQ(WindowDescription.RestoredFrame, (ControlRect{131, 439, 1175, 1007}));
  // Button5 is the one with the caption "Info".
  EXPECT_EQ(WindowDescription.DefaultButton, "Button5");
  // Every child of the window fits its client area.
  for (const ControlSpec& described : FormDescription()) {
    // Only controls directly on the window are measured. The others give their place within their
    // panel: Button2 has left 72 inside Panel3, which itself starts at 768.
    if (described.Parent.empty()) {
      // Equality is allowed and is reached: Panel3 ends at 768 + 249 = 1017.
      EXPECT_LE(described.Rect.Left + described.Rect.Width, WindowDescription.ClientWidth)
          << described.Name;
      // The strip Panel7 ends at 692 + 28 = 720, exactly the client height, so one pixel more for
      // it needs a taller window.
      EXPECT_LE(described.Rect.Top + described.Rect.Height, WindowDescription.ClientHeight)
          << described.Name;
    }
  }
}

// Checks the conversion of stored colours first, then the colours and fonts of single controls,
// then rules that hold for groups of them.
TEST(FormDescription, FontsAndColours) {
  EXPECT_EQ(StoredColour(4934475), (Rgb{75, 75, 75}));
  EXPECT_EQ(StoredColour(4276545), (Rgb{65, 65, 65}));
  // Shows the byte order, which the two greys cannot, as their three parts are equal: the lowest
  // byte is red, so 0x0000FF is pure red and not blue. For the greys, 4934475 is 0x4B4B4B, and
  // 0x4B is 75.
  EXPECT_EQ(StoredColour(0x0000FF), (Rgb{255, 0, 0}));
  EXPECT_EQ(ControlNamed("Panel1").Colour, (Rgb{192, 192, 192}));
  EXPECT_FALSE(ControlNamed("Panel1").Raised);
  // Panel1, which carries the plot, is the exception with its light grey and flat edge; the
  // remaining panels share one dark grey and are raised.
  for (const std::string_view panel :
       {"Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7"}) {
    EXPECT_EQ(ControlNamed(panel).Colour, (Rgb{65, 65, 65})) << panel;
    EXPECT_TRUE(ControlNamed(panel).Raised) << panel;
  }
  // These three lie at the same corner as Panel1 and are slightly larger, 761 by 681 against 758
  // by 678, so one that was not hidden at the start would share the plot's place.
  for (const std::string_view page : {"Panel4", "Panel5", "Panel6"}) {
    EXPECT_TRUE(ControlNamed(page).HiddenAtStart) << page;
  }
  EXPECT_EQ(ControlNamed("Panel2").Font, FontRole::WhiteBold);
  EXPECT_EQ(ControlNamed("Panel3").Font, FontRole::BlackBold);
  EXPECT_EQ(ControlNamed("Label5").Font, FontRole::BlackBold);
  EXPECT_EQ(ControlNamed("Label5").Colour, (Rgb{255, 255, 255}));
  EXPECT_TRUE(ControlNamed("Label5").WordWrap);
  EXPECT_TRUE(ControlNamed("Label3").WordWrap);
  EXPECT_EQ(ControlNamed("Edit1").Font, FontRole::TextBold);
  EXPECT_EQ(ControlNamed("Label6").Font, FontRole::WhiteText);
  // The credit line takes the width of its caption, which the design's width does not hold.
  for (const ControlSpec& described : FormDescription()) {
    // Compares in both directions: Label6 must have the automatic width, and no other control may
    // have it.
    EXPECT_EQ(described.AutoWidth, described.Name == "Label6") << described.Name;
  }
  for (const ControlSpec& described : FormDescription()) {
    if (described.Kind == ControlKind::PushButton) {
      EXPECT_EQ(described.Font, FontRole::BlackBold) << described.Name;
    }
    // Covers the radio buttons wherever they are and what else stands on Panel2. The inner
    // condition leaves out push buttons, held to black just above, scroll bars, and Edit1, which
    // has a font of its own, so what remains is the radio buttons and the labels.
    if (described.Kind == ControlKind::RadioButton || described.Parent == "Panel2") {
      if (described.Kind != ControlKind::PushButton && described.Kind != ControlKind::ScrollBar &&
          described.Kind != ControlKind::Edit) {
        EXPECT_EQ(described.Font, FontRole::WhiteBold) << described.Name;
      }
    }
  }
}

// The legend's swatches in the plot's colours, each before its line; the red drawing's line only
// once a supernova is chosen.
TEST(FormDescription, TheLegendShowsThePlotsColours) {
  // The third colour is put together from the plot's own PureRed, so the legend has to follow when
  // that constant changes. The first two are written as numbers and must be changed here by hand.
  const struct {
    std::string_view Name;
    Rgb Colour;
    SwatchShape Shape;
    bool Hidden;
  } swatches[] = {
      {"Shape1", Rgb{77, 77, 255}, SwatchShape::Disc, false},
      {"Shape2", Rgb{77, 147, 77}, SwatchShape::Line, false},
      {"Shape3", Rgb{Red(PureRed), Green(PureRed), Blue(PureRed)}, SwatchShape::Line, true}};
  for (const auto& swatch : swatches) {
    const ControlSpec& described = ControlNamed(swatch.Name);
    SCOPED_TRACE(std::string(swatch.Name));
    EXPECT_EQ(described.Kind, ControlKind::Swatch);
    EXPECT_EQ(described.Colour, swatch.Colour);
    EXPECT_EQ(described.Shape, swatch.Shape);
    EXPECT_EQ(described.HiddenAtStart, swatch.Hidden);
  }
  // Label13 is the text beside Shape3, so the two are hidden together; a swatch without its line,
  // or the reverse, would be a legend entry cut in half.
  EXPECT_TRUE(ControlNamed("Label13").HiddenAtStart);
  EXPECT_FALSE(ControlNamed("Label12").HiddenAtStart);
  EXPECT_TRUE(ControlNamed("Label11").WordWrap);
  // The small font belongs to the low strip: Label12 and Label13 are 13 high and stand one under
  // the other at 1 and 14, within a panel 28 high.
  for (const std::string_view line : {"Label11", "Label12", "Label13"}) {
    EXPECT_EQ(ControlNamed(line).Font, FontRole::WhiteSmall) << line;
  }
}

// The numbers in the button names do not follow the catalogue, so a button is tied to its
// supernova by Entry alone. The test goes from the button to the catalogue and back again.
TEST(FormDescription, EachChoiceChoosesItsCatalogueEntry) {
  const struct {
    std::string_view Radio;
    std::string_view Designation;
  } choices[] = {{"RadioButton1", "SN 1995K"},
                 {"RadioButton2", "SN 1997ck"},
                 {"RadioButton4", "SN 2002fw"},
                 {"RadioButton5", "SN 2002kd"},
                 {"RadioButton6", "SN 2003eq"}};
  for (const auto& choice : choices) {
    const ControlSpec& radio = ControlNamed(choice.Radio);
    // Both bounds are asserted and not merely expected, because Entry is used as an index just
    // below, and a negative value would turn into a huge one in the cast.
    ASSERT_GE(radio.Entry, 0) << choice.Radio;
    ASSERT_LT(radio.Entry, ChoiceCount) << choice.Radio;
    const SupernovaRecord& entry = SupernovaCatalogue[static_cast<std::size_t>(radio.Entry)];
    EXPECT_EQ(Designation(entry), choice.Designation);
    EXPECT_EQ(CaptionKey(radio).German, entry.Caption);
    // The caption is the same in English and German, as it comes from the catalogue entry.
    EXPECT_EQ(CaptionOf(radio, Language::English), entry.Caption);
    // The way back must end at the same button, so two buttons with one entry would be noticed.
    EXPECT_EQ(&RadioButtonOf(radio.Entry), &radio);
  }
  // The reference curve is also a choice but has a constant of its own, so it is checked apart
  // from the catalogue entries.
  EXPECT_EQ(ControlNamed("RadioButton3").Entry, ReferenceChoice);
  EXPECT_EQ(RadioButtonOf(ReferenceChoice).Name, "RadioButton3");
}

// Ties the core's enumerations to the described controls, then checks how the lookups answer a
// name or id that does not exist.
TEST(FormDescription, EveryTabStopOfTheCoreHasItsControl) {
  for (const FormControl control : TabOrder) {
    // The second argument matters for the stop Choice, which stands for the whole group of radio
    // buttons: with 0 it leads to RadioButton1. The other stops lead to the control that carries
    // the same Control value.
    const ControlSpec& described = ControlOfTabStop(control, 0);
    EXPECT_TRUE(described.TabPosition.has_value()) << described.Name;
    if (control == FormControl::Choice) {
      EXPECT_EQ(described.Name, "RadioButton1");
    } else {
      EXPECT_EQ(described.Control, control) << described.Name;
    }
  }
  EXPECT_EQ(ScrollBarOf(ScrollBarId::X).Name, "xscrollbar");
  EXPECT_EQ(ScrollBarOf(ScrollBarId::Y).Name, "yscrollbar");
  EXPECT_EQ(ScrollBarOf(ScrollBarId::Stretch).Name, "stretch");
  EXPECT_EQ(PanelOf(FormPage::Info).Name, "Panel4");
  EXPECT_EQ(PanelOf(FormPage::Data).Name, "Panel5");
  EXPECT_EQ(PanelOf(FormPage::Evaluation).Name, "Panel6");
  // The two lookups by name differ on an unknown one: FindControl returns null, for callers that
  // can go on without the control, while ControlNamed throws.
  EXPECT_EQ(FindControl("Panel99"), nullptr);
  EXPECT_THROW(ControlNamed("Panel99"), std::invalid_argument);
  EXPECT_EQ(ControlWithId("save").Name, "Button9");
  // Ids and names are not interchangeable. "save" finds Button9, but its name given as an id
  // throws.
  EXPECT_THROW(ControlWithId("Button9"), std::invalid_argument);
}

// One margin value serves the page: 15 taken off at both ends leaves 180 by 267 millimetres for
// the print.
TEST(FormDescription, PrintedPageIsA4WithMargins) {
  EXPECT_EQ(PrintedPage.WidthMillimetres, 210);
  EXPECT_EQ(PrintedPage.HeightMillimetres, 297);
  EXPECT_EQ(PrintedPage.MarginMillimetres, 15);
}

}  // namespace
}  // namespace lk
