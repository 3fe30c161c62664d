// The unknown supernovae of a class code on the student's side: choosing them, drawing them as the
// catalogue's are drawn, recording them, the evaluation that lists them without any value they
// hide, and the table file that carries them with their class code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "form/evaluation.h"
#include "form/form.h"
#include "form/lab_csv.h"
#include "form/lab_texts.h"
#include "model/catalogue.h"
#include "model/class_code.h"
#include "model/unknowns.h"
#include "plot/geometry.h"
#include "plot/redraw.h"
#include "tests/support/catalogue_index.h"
#include "tests/support/form_core_seam.h"
#include "tests/support/quiet_form_view.h"

namespace lk {
namespace {

// A view that keeps what the core showed last.
class Watcher final : public QuietFormView {
 public:
  void ShowZText(const std::string& text) override { z = text; }
  // The core may switch other controls too; their calls are dropped, so that saveEnabled speaks
  // for Save alone.
  void EnableControl(FormControl control, bool enabled) override {
    if (control == FormControl::Save) {
      saveEnabled = enabled;
    }
  }
  void ShowLab(const LabView& lab) override { last = lab; }
  // Answering Saved under the proposed name lets Save in the core succeed without a disk, and the
  // bytes stay here to be compared and opened again.
  SaveOutcome SaveFile(const std::string& bytes, const std::string& name, Language) override {
    saved = bytes;
    return {SaveResult::Saved, name};
  }
  void ShowStatus(const std::string& text) override { status = text; }
  void ShowTask(const TaskView& shown) override { task = shown; }
  // The codes are kept as a list, not just the last one, so that a test can also prove that none
  // was shown at all or that one was shown exactly once.
  void ShowClassCode(const ClassCodeView& code) override { codes.push_back(code); }

  std::string z;
  LabView last;
  std::string saved;
  std::string status;
  TaskView task;
  bool saveEnabled = false;
  std::vector<ClassCodeView> codes;
};

// The plot of an entry at the positions, drawn by the redraw alone, as the renderer draws it.
class FixedHost final : public PlotHost {
 public:
  // The host keeps a reference to the bitmap, not a copy, so the picture must outlive it. The
  // positions are copied and stay fixed for the whole redraw.
  FixedHost(const Bitmap& reference, PlotPositions at) : reference_(reference), at_(at) {}
  std::int32_t XScrollPosition() const override { return at_.X; }
  std::int32_t YScrollPosition() const override { return at_.Y; }
  std::int32_t StretchPosition() const override { return at_.Stretch; }
  std::string_view DecimalSeparator() const override { return ","; }
  const Bitmap& ReferencePicture() const override { return reference_; }
  // What the redraw hands to its host is dropped; DrawnAlone takes the picture from the plot's
  // BackBuffer instead.
  void ShowZText(const std::string&) override {}
  void Present(const Bitmap&) override {}

 private:
  const Bitmap& reference_;
  PlotPositions at_;
};

// A reference picture with a pattern, so that a redraw that copies it wrong shows.
Bitmap Reference() {
  Bitmap picture(PlotWidth, PlotHeight);
  for (std::int32_t y = 0; y < PlotHeight; ++y) {
    for (std::int32_t x = 0; x < PlotWidth; ++x) {
      // Red follows x and green follows y, each kept under 256 by its modulus so that it stays in
      // its own byte. The pixel at x 300, y 250 gets 300 % 251 = 49 and 250 % 241 = 9, thus
      // 0x3109C8. The two periods differ, so swapped axes or a shifted copy change the colours.
      picture.SetPixel(x, y, static_cast<Color>((x % 251) << 16 | (y % 241) << 8 | 200));
    }
  }
  return picture;
}

// Gives the expected picture without any form core: a fresh plot state gets its back buffer, then
// the entry, then one redraw at the given positions. The buffer has to exist before the redraw
// draws into it, and a new state each time keeps leftovers of an earlier picture out.
Bitmap DrawnAlone(const SupernovaRecord& entry, const Bitmap& reference, PlotPositions at) {
  PlotState plot;
  CreateBackBuffer(plot, PlotWidth, PlotHeight);
  SelectSupernova(plot, entry);
  FixedHost host(reference, at);
  RedrawPlot(plot, host);
  return plot.BackBuffer;
}

// Every text the core gives the editions after a change: what the evaluation, the status line
// and the strip show, and the file it saves.
std::string AllTexts(const Watcher& view, const FormCore& core) {
  std::string all =
      view.last.Status + "\n" + view.task.Task + "\n" + view.task.Chosen + "\n" + view.z;
  // Each cell is set off by a newline, so that the end of one cell and the start of the next
  // cannot run together into a number that neither of them shows.
  for (const auto& row : view.last.Content.Rows) {
    for (const std::string& cell : row) {
      all += "\n" + cell;
    }
  }
  // The file's bytes are asked for directly, so the search covers the file without a call of Save.
  all += "\n" + view.last.Content.FitLine + "\n" + view.last.Content.PointsLine + "\n" +
         view.last.Content.SurveyLine + "\n" + view.last.Content.DiagramDescription + "\n" +
         Seam(core).LabFileBytes();
  return all;
}

// The member order matters: the core is built from the view and the reference, so both are
// declared before it, and they are destroyed after it. The default lesson has no class code; a
// derived fixture passes its own settings.
class StudentUnknowns : public ::testing::Test {
 protected:
  explicit StudentUnknowns(LessonSettings lesson = {})
      : reference(Reference()), core(view, reference, ",", lesson) {
    core.FormCreate();
    Seam(core).ShowEvaluation();
  }

  // The choice comes first, because Record takes the entry chosen at that moment with the
  // positions set for it. A failed ASSERT_TRUE leaves only this helper, not the test that called
  // it, so later checks still run and may fail as a consequence.
  void RecordAt(std::int32_t choice, PlotPositions at) {
    ASSERT_TRUE(core.Choose(choice));
    Seam(core).SetPositions(at);
    core.Record();
  }

  Bitmap reference;
  Watcher view;
  FormCore core;
};

class LessonWithCode : public StudentUnknowns {
 protected:
  // The first setting stays false here; the test that passes true expects the answers to be held
  // back.
  LessonWithCode() : StudentUnknowns(LessonSettings{false, Code("RFE8CV")}) {}
};

TEST_F(StudentUnknowns, WithoutACodeTheUnknownsCannotBeChosen) {
  EXPECT_TRUE(view.codes.empty());
  EXPECT_EQ(Seam(core).Unknowns(), nullptr);
  // These are the five choices that a class code would open. Each has to be refused, and the check
  // after the loop shows that a refused choice leaves the reference chosen.
  for (std::int32_t choice = UnknownChoiceBase; choice < UnknownChoiceBase + 5; ++choice) {
    EXPECT_FALSE(core.Choose(choice)) << choice;
  }
  EXPECT_EQ(core.State().Choice, ReferenceChoice);
  EXPECT_FALSE(core.Choose(LabRecordCapacity));
}

TEST_F(LessonWithCode, EachUnknownIsDrawnAsTheRedrawDrawsItsEntry) {
  ASSERT_EQ(view.codes, (std::vector<ClassCodeView>{{"RFE8CV", true}}));
  // The test derives the class from the code a second time, apart from the core, so the comparison
  // also shows that the same code leads to the same entries.
  const UnknownClass expected = UnknownSupernovae(Code("RFE8CV"));
  const PlotPositions at{280, 350, 60};
  for (std::size_t i = 0; i < UnknownsPerClass; ++i) {
    const auto choice = static_cast<std::int32_t>(UnknownChoiceBase + i);
    SCOPED_TRACE(choice);
    ASSERT_TRUE(core.Choose(choice));
    ASSERT_NE(core.State().SelectedSupernova, nullptr);
    EXPECT_EQ(core.State().SelectedSupernova->Caption, UnknownCaption(i));
    Seam(core).SetPositions(at);
    EXPECT_EQ(Seam(core).BackBuffer(), DrawnAlone(expected[i].Entry, reference, at));
    EXPECT_EQ(view.task.Chosen, "Rote Kurve: " + std::string(UnknownCaption(i)) + " (ausgewählt)");
    // Stretch 60 is z = 0.60, and this text drops the trailing zero; the z column of the saved
    // file keeps two decimals, as in 0,90.
    EXPECT_EQ(view.z, "0,6");
    // The choice's reset for the next one.
    core.Choose(ReferenceChoice);
  }
  // The core takes the reference picture for the new language from this callback; the test hands
  // back the same bitmap, since only the texts are of interest here. Offset 4 from
  // UnknownChoiceBase is the fifth letter, E.
  core.ChangeLanguage(Language::English, [&] { return reference; });
  core.Choose(UnknownChoiceBase + 4);
  EXPECT_EQ(view.task.Chosen, "Red curve: Unknown supernova E (chosen)");
}

TEST_F(LessonWithCode, TheLessonsCodeStays) {
  const ClassCodeAnswer answer = core.EnterClassCode("K7QM2X");
  EXPECT_EQ(answer.Outcome, ClassCodeOutcome::Fixed);
  EXPECT_NE(answer.Message.find("RFE8CV"), std::string::npos) << answer.Message;
  EXPECT_EQ(CodeText(*Seam(core).ClassCodeNow()), "RFE8CV");
  // Typing the lesson's own code is no attempt to change it. Small letters and the hyphen are
  // evened out before the comparison, so the answer is Set and not Fixed.
  EXPECT_EQ(core.EnterClassCode("rfe8-cv").Outcome, ClassCodeOutcome::Set);
}

TEST_F(StudentUnknowns, ATypedCodeShowsTheUnknownsAndAMalformedOneChangesNothing) {
  struct Case {
    std::string_view Typed;
    std::string_view MessagePart;
  };
  // Two codes have the wrong length and one is empty, and the message gives the number of
  // characters counted. RFE8CI has the right length of six but a letter that codes do not use, so
  // its message names the letter and its place, counted from 1.
  const Case malformed[] = {
      {"RFE8C", "hier sind es 5"},
      {"RFE8CVV", "hier sind es 7"},
      {"RFE8CI", "„I“ an Stelle 6"},
      {"", "hier sind es 0"},
  };
  for (const Case& c : malformed) {
    const ClassCodeAnswer answer = core.EnterClassCode(c.Typed);
    EXPECT_EQ(answer.Outcome, ClassCodeOutcome::Malformed) << c.Typed;
    EXPECT_NE(answer.Message.find(c.MessagePart), std::string::npos) << answer.Message;
  }
  // No malformed try may reach the view or leave a code behind, and the unknowns must still be
  // refused. Checking this after the whole loop covers all four tries.
  EXPECT_TRUE(view.codes.empty());
  EXPECT_FALSE(Seam(core).ClassCodeNow());
  EXPECT_FALSE(core.Choose(UnknownChoiceBase));

  EXPECT_EQ(core.EnterClassCode(" rfe8-cv ").Outcome, ClassCodeOutcome::Set);
  // The false says that a typed code can still be changed, unlike a lesson's code, which is shown
  // with true from the start.
  EXPECT_EQ(view.codes, (std::vector<ClassCodeView>{{"RFE8CV", false}}));
  ASSERT_TRUE(core.Choose(UnknownChoiceBase + 2));
  Seam(core).SetPositions({300, 330, 70});
  // Another code while an unknown is chosen: the same letter of the new class, where it stands.
  EXPECT_EQ(core.EnterClassCode("K7QM2X").Outcome, ClassCodeOutcome::Set);
  // The choice is a number, not an entry, so it survives the change of class: offset 2 now means
  // the third entry of the new class. The picture must show that entry at the old positions 300,
  // 330, 70, which proves that the plot was redrawn and not just relabelled.
  EXPECT_EQ(core.State().Choice, UnknownChoiceBase + 2);
  EXPECT_EQ(Seam(core).BackBuffer(),
            DrawnAlone(UnknownSupernovae(Code("K7QM2X"))[2].Entry, reference, {300, 330, 70}));
  // Once one of its unknowns is recorded, the code stays.
  core.Record();
  // Recording the unknown makes the core show the code again, now as fixed. Another code is
  // refused from here on, since the recorded row belongs to this class.
  EXPECT_EQ(view.codes.back(), (ClassCodeView{"K7QM2X", true}));
  EXPECT_EQ(core.EnterClassCode("RFE8CV").Outcome, ClassCodeOutcome::Fixed);
  EXPECT_EQ(CodeText(*Seam(core).ClassCodeNow()), "K7QM2X");
}

TEST_F(LessonWithCode, RecordedUnknownsShowTheirOwnZOnlyAndStayOutOfTheFit) {
  const UnknownClass unknowns = UnknownSupernovae(Code("RFE8CV"));
  // Each unknown recorded where it lies over the reference, so its own z is right too; that z is
  // w - 1, never the hidden z.
  for (std::size_t i = 0; i < UnknownsPerClass; ++i) {
    const UnknownSupernova& u = unknowns[i];
    RecordAt(static_cast<std::int32_t>(UnknownChoiceBase + i),
             {u.AlignedX, u.AlignedY, u.StretchHundredths});
    EXPECT_EQ(view.last.Status, std::string(UnknownCaption(i)) +
                                    ": z = " + ZText(u.StretchHundredths, ",") + " übernommen");
  }
  EXPECT_TRUE(view.saveEnabled);
  // Unknowns have a count of their own. Count leaves them out, which is why the task below still
  // asks for the next supernova after five records.
  EXPECT_EQ(Seam(core).LabState().Records().UnknownCount(), 5U);
  EXPECT_EQ(Seam(core).LabState().Records().Count(), 0U);
  // Five unknowns are not "all five": the task asks for the catalogue's still.
  EXPECT_EQ(Seam(core).Task(), TaskStep::ChooseNext);
  ASSERT_EQ(view.last.Content.Rows.size(), 5U);
  for (std::size_t i = 0; i < UnknownsPerClass; ++i) {
    // The two columns after the student's own z hold the held-back cell for each unknown, even
    // though this lesson does not hold back the answers for the catalogue's entries.
    EXPECT_EQ(view.last.Content.Rows[i],
              (std::array<std::string, EvaluationColumnCount>{
                  std::string(UnknownCaption(i)),
                  ScaledDecimalText(unknowns[i].StretchHundredths, 2, false, ","),
                  std::string(HeldBackCell), std::string(HeldBackCell)}));
  }
  // With unknowns alone there are no points, so there is no fit at all, rather than a fit with
  // some default value.
  EXPECT_FALSE(Seam(core).LabState().Fit());
  EXPECT_EQ(Seam(core).LabState().PointCount(), 0U);

  // No text the editions get names a hidden z, in either language and convention (a hidden z
  // that some unknown's own reading also shows is not told apart).
  const auto shownAsReading = [&unknowns](std::int32_t hundredths) {
    // If one unknown hides 48 hundredths and another is read at 48, the text 0,48 rightly stands
    // in the evaluation. Searching for it would fail for no reason, so such values are left out
    // below.
    return std::any_of(unknowns.begin(), unknowns.end(), [hundredths](const UnknownSupernova& u) {
      return u.StretchHundredths == hundredths;
    });
  };
  for (const Language language : {Language::German, Language::English}) {
    core.ChangeLanguage(language, [&] { return reference; });
    // Each language is tried with each separator, four combinations in all, and the texts are
    // gathered anew every time, because both settings change how numbers and sentences are
    // written.
    for (const std::string_view separator : {",", "."}) {
      core.SetDecimalSeparator(std::string(separator));
      Seam(core).ShowEvaluation();
      const std::string all = AllTexts(view, core);
      for (const UnknownSupernova& u : unknowns) {
        if (shownAsReading(u.ZHundredths)) {
          continue;
        }
        // A hidden z is searched for with two decimals and with three, as the values from spectra
        // have three in the saved file (0,478). Multiplying the hundredths by 10 gives thousandths
        // of the same value.
        for (const std::string& hidden :
             {ScaledDecimalText(u.ZHundredths, 2, false, separator),
              ScaledDecimalText(std::int64_t{u.ZHundredths} * 10, 3, false, separator)}) {
          EXPECT_EQ(all.find(hidden), std::string::npos) << hidden << " in " << all;
        }
      }
    }
  }
  // The loop ends in English with a decimal point. The checks below compare German texts with a
  // decimal comma, so both are set back first.
  core.ChangeLanguage(Language::German, [&] { return reference; });
  core.SetDecimalSeparator(",");

  // With the catalogue's five the fit is theirs alone.
  Lab knownOnly;
  // The catalogue's entries use the same number as choice and as record index. Stretches 40, 50,
  // 60, 70 and 80 go into the core and into a second lab that never sees an unknown.
  for (std::int32_t index = 0; index < LabEntryCount; ++index) {
    RecordAt(index, {300, 372, 40 + 10 * index});
    knownOnly.Records().Record(index, 300, 372, 40 + 10 * index);
  }
  EXPECT_EQ(Seam(core).Task(), TaskStep::ReadEvaluation);
  EXPECT_EQ(Seam(core).LabState().PointCount(), 5U);
  // Both labs fit the same points, so b is compared for exact equality; a single unknown slipping
  // into the core's fit would show up here or in the point count.
  EXPECT_EQ(Seam(core).LabState().Fit()->B, knownOnly.Fit()->B);
  EXPECT_EQ(
      view.last.Content.DiagramDescription,
      DescribeEvaluation(knownOnly, ",", Language::German, Answers::Shown).DiagramDescription);
  ASSERT_EQ(view.last.Content.Rows.size(), 10U);
  // The catalogue's five rows come first although the unknowns were recorded before them, so the
  // first unknown stands at index 5.
  EXPECT_EQ(view.last.Content.Rows[5][0], "Unbekannte Supernova A");
}

TEST(StudentUnknownsHeldBack, UnknownsDoNotCountTowardsShowingTheAnswers) {
  Watcher view;
  // A blank reference picture will do, as no pixels are compared here. The true in the settings
  // starts the lesson with the answers held back.
  FormCore core(view, Bitmap(PlotWidth, PlotHeight), ",", LessonSettings{true, Code("RFE8CV")});
  core.FormCreate();
  // Five different unknowns are recorded, at stretches 50 to 54, as many as the catalogue has
  // entries, so a count that mixed the two kinds would release the answers.
  for (std::int32_t i = 0; i < 5; ++i) {
    core.Choose(UnknownChoiceBase + i);
    core.SetPosition(ScrollBarId::Stretch, 50 + i);
    core.Record();
  }
  EXPECT_EQ(view.last.ShownAnswers, Answers::HeldBack);
  EXPECT_EQ(core.State().ShownAnswers, Answers::HeldBack);
}

TEST_F(LessonWithCode, TheSavedFileCarriesTheUnknownsWithTheCodeAndOpensBack) {
  RecordAt(IndexOf("SN 1995K"), {306, 372, 48});
  RecordAt(UnknownChoiceBase + 1, {250, 360, 90});
  RecordAt(UnknownChoiceBase + 4, {200, 300, 120});
  core.SetStudentName("Alex Muster");
  ASSERT_TRUE(core.Save());
  // The whole file is compared byte for byte: the byte order mark, CRLF line ends, and semicolons
  // between fields, with decimal commas put in quotes all the same. Stretch 90 becomes 0,90 and
  // 120 becomes 1,20. An unknown's field for the z from spectra stays empty, so the file does not
  // give away what the student is to find.
  EXPECT_EQ(view.saved,
            "\xEF\xBB\xBF"
            "Supernova;z aus der Lichtkurve;z aus Spektren;horizontale Verschiebung;"
            "vertikale Verschiebung;Stauchung;Name;Klassencode\r\n"
            "SN 1995K;\"0,48\";\"0,478\";306;372;48;Alex Muster;RFE8CV\r\n"
            "Unbekannte Supernova B;\"0,90\";;250;360;90;Alex Muster;RFE8CV\r\n"
            "Unbekannte Supernova E;\"1,20\";;200;300;120;Alex Muster;RFE8CV\r\n");
  const CsvFileInput file{"own.csv", view.saved};
  // An empty result means that the file was opened without a problem.
  ASSERT_FALSE(core.OpenFiles({&file, 1}));
  ASSERT_EQ(Seam(core).LabState().Files().size(), 1U);
  const LabFile& opened = Seam(core).LabState().Files()[0];
  EXPECT_EQ(opened.ClassCode, "RFE8CV");
  EXPECT_EQ(opened.StudentName, "Alex Muster");
  // Compared with AllRows, so the unknowns have to come back from the file as well as the
  // catalogue's entry.
  EXPECT_EQ(opened.Rows, Seam(core).LabState().Records().AllRows());
  // The file's unknowns are no points: one own, one from the file.
  EXPECT_EQ(Seam(core).LabState().PointCount(), 2U);
}

TEST(StudentUnknownsCsv, RoundTripsInBothLanguagesAndConventions) {
  // The rows mix a catalogue entry with the first and the last unknown, and include a negative
  // shift and zeros, which must not be taken for empty fields.
  const std::vector<LabEstimate> rows{
      {0, 306, 372, 48}, {UnknownIndexBase, -50, 0, 0}, {UnknownIndexBase + 4, 500, 460, 150}};
  for (const Language language : {Language::German, Language::English}) {
    for (const CsvConvention convention :
         {CsvConvention::DecimalComma, CsvConvention::DecimalPoint}) {
      // The name column is written only when there is a name, so the code stands in the seventh
      // column without one and in the eighth with one. Both layouts have to be read back.
      for (const std::string_view name : {std::string_view{}, std::string_view{"Kim"}}) {
        const std::string bytes =
            WriteLabCsv(rows, language, convention, Answers::Shown, name, "RFE8CV");
        // The reader gets nothing but the bytes; it has to find the language and the number
        // convention in the file itself.
        const CsvReadResult read = ReadLabCsv(bytes);
        ASSERT_TRUE(read.Ok()) << bytes;
        EXPECT_EQ(read.Rows, rows);
        EXPECT_EQ(read.ClassCode, "RFE8CV");
        EXPECT_EQ(read.StudentName, name);
        EXPECT_EQ(read.HeaderLanguage, language);
      }
    }
  }
  // English designations in the English file.
  EXPECT_NE(WriteLabCsv(rows, Language::English, CsvConvention::DecimalPoint, Answers::Shown, {},
                        "RFE8CV")
                .find("Unknown supernova E,1.50,,500,460,150,RFE8CV\r\n"),
            std::string::npos);
  // Without a code no unknown's row is written, and the file is as before.
  EXPECT_EQ(WriteLabCsv(rows, Language::German, CsvConvention::DecimalComma, Answers::Shown),
            WriteLabCsv(std::vector<LabEstimate>{rows[0]}, Language::German,
                        CsvConvention::DecimalComma, Answers::Shown));
}

TEST(StudentUnknownsCsv, ReadsOldFilesAndRefusesUnknownsWithoutTheirCode) {
  // These six columns are in each case's file; the optional name and class code follow them, so a
  // code without a name is column 7.
  const std::string header =
      "Supernova;z aus der Lichtkurve;z aus Spektren;horizontale Verschiebung;"
      "vertikale Verschiebung;Stauchung";
  struct Case {
    std::string_view Why;
    std::string Bytes;
    std::optional<CsvError> Error;
    std::string ClassCode;
  };
  const Case cases[] = {
      {"an old file", header + "\r\nSN 1995K;0,48;0,478;306;372;48\r\n", std::nullopt, ""},
      {"an old file with a name", header + ";Name\r\nSN 1995K;0,48;0,478;306;372;48;Kim\r\n",
       std::nullopt, ""},
      {"known rows may leave the code empty",
       header + ";Klassencode\r\nSN 1995K;0,48;0,478;306;372;48;\r\n"
                "unbekannte supernova a;0,40;;306;372;40;rfe8-cv\r\n",
       std::nullopt, "RFE8CV"},
      {"the English header of the code in a German file",
       header + ";Class code\r\nUnknown supernova C;0,40;;306;372;40;RFE8CV\r\n", std::nullopt,
       "RFE8CV"},
      {"an unknown in a file without the column",
       header + "\r\nSN 1995K;0,48;0,478;306;372;48\r\nUnbekannte Supernova A;0,40;;306;372;40\r\n",
       CsvError{3, 1, CsvProblem::NoClassCode}, ""},
      {"an unknown with an empty code",
       header + ";Klassencode\r\nUnbekannte Supernova A;0,40;;306;372;40;\r\n",
       CsvError{2, 7, CsvProblem::NoClassCode}, ""},
      {"a malformed code", header + ";Klassencode\r\nSN 1995K;0,48;0,478;306;372;48;RFE8C\r\n",
       CsvError{2, 7, CsvProblem::BadClassCode}, ""},
      {"two codes",
       header + ";Klassencode\r\nUnbekannte Supernova A;0,40;;306;372;40;RFE8CV\r\n"
                "Unbekannte Supernova A;0,40;;306;372;40;K7QM2X\r\n",
       CsvError{3, 7, CsvProblem::MixedClassCodes}, ""},
      {"an unknown with a value from spectra",
       header + ";Klassencode\r\nUnbekannte Supernova A;0,40;0,4;306;372;40;RFE8CV\r\n",
       CsvError{2, 3, CsvProblem::Inconsistent}, ""},
      {"a known one without its value from spectra (saved while they were held back)",
       header + ";Klassencode\r\nSN 1995K;0,48;;306;372;48;RFE8CV\r\n", std::nullopt, "RFE8CV"},
      {"an unknown F",
       header + ";Klassencode\r\nUnbekannte Supernova F;0,40;;306;372;40;RFE8CV\r\n",
       CsvError{2, 1, CsvProblem::UnknownSupernova}, ""},
      {"the code column before the name",
       header + ";Klassencode;Name\r\nSN 1995K;0,48;0,478;306;372;48;RFE8CV;Kim\r\n",
       CsvError{1, 0, CsvProblem::WrongHeader}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Why);
    const CsvReadResult read = ReadLabCsv(c.Bytes);
    EXPECT_EQ(read.Error, c.Error);
    // The code and the rows are compared only for files that are accepted; for a refused file the
    // error alone is checked.
    if (!c.Error) {
      EXPECT_EQ(read.ClassCode, c.ClassCode);
      EXPECT_FALSE(read.Rows.empty());
    }
  }
  // Every new problem has its own words.
  for (const CsvProblem problem :
       {CsvProblem::NoClassCode, CsvProblem::BadClassCode, CsvProblem::MixedClassCodes}) {
    // The same position is used for all three problems, so the words have to come from the problem
    // itself.
    const std::string text = OpenErrorText(CsvError{2, 7, problem}, "a.csv", Language::English);
    EXPECT_NE(text.find("class code"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace lk
