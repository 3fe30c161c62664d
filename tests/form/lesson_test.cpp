// The lesson that holds the answers back: what the evaluation, its diagram, the data page's words
// and the saved table show before and after the fifth supernova is recorded.
#include "form/lesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "form/evaluation.h"
#include "form/form.h"
#include "form/lab_diagram.h"
#include "form/page_descriptions.h"
#include "model/catalogue.h"
#include "model/spectra_redshifts.h"
#include "plot/evaluation_diagram.h"
#include "tests/support/form_core_seam.h"
#include "tests/support/quiet_form_view.h"
#include "texts/page_pictures.h"

namespace lk {
namespace {

// A view that keeps the last evaluation it was shown.
class LabWatcher final : public QuietFormView {
 public:
  void ShowLab(const LabView& lab) override { last = lab; }
  // Reports success under the offered name and writes nothing, so a test leaves no file behind.
  SaveOutcome SaveFile(const std::string&, const std::string& name, Language) override {
    return {SaveResult::Saved, name};
  }

  LabView last;
};

// Every z from spectra as the data page and the evaluation write it, in both conventions.
std::vector<std::string> SpectraTexts() {
  std::vector<std::string> texts;
  for (const SpectraRedshift& row : DataPageRedshifts) {
    // The reference supernova is left out, so its z does not count as an answer given away.
    if (row.Designation != ReferenceDesignation) {
      texts.push_back(row.Text(","));
      texts.push_back(row.Text("."));
    }
  }
  return texts;
}

// The first of the texts that occurs in `shown`, or "".
std::string FirstFound(std::string_view shown, const std::vector<std::string>& texts) {
  // Returning the text instead of a bool lets a failed comparison print the value that was found.
  // The list must hold no empty text: it would be found everywhere and look like no match.
  for (const std::string& text : texts) {
    if (shown.find(text) != std::string_view::npos) {
      return text;
    }
  }
  return {};
}

std::string AllTextOf(const EvaluationContent& content) {
  // The line breaks between the parts keep the end of one and the start of the next from forming a
  // value that stands in neither.
  std::string all = content.FitLine + "\n" + content.PointsLine + "\n" + content.SurveyLine + "\n" +
                    content.DiagramDescription;
  for (const auto& row : content.Rows) {
    for (const std::string& cell : row) {
      all += "\n" + cell;
    }
  }
  return all;
}

// Takes the pixels as one unbroken run of width times height and compares colours exactly, so a
// blended shade does not count as a match.
bool HasColour(const Bitmap& picture, Color colour) {
  const Color* pixels = picture.Pixels();
  return std::find(pixels,
                   pixels + static_cast<std::size_t>(picture.Width()) *
                                static_cast<std::size_t>(picture.Height()),
                   colour) != pixels + static_cast<std::size_t>(picture.Width()) *
                                           static_cast<std::size_t>(picture.Height());
}

TEST(LessonRule, AnswersWaitForAllFiveOwnRecords) {
  for (const bool holdBack : {false, true}) {
    LabRecords records;
    Lab withFiles;
    // Files of a class bring all five supernovae, but only the own records count.
    withFiles.AddFiles({LabFile{"class.csv",
                                {{0, 306, 372, 48},
                                 {1, 306, 372, 97},
                                 {2, 306, 372, 130},
                                 {3, 306, 372, 73},
                                 {4, 306, 372, 84}}}});
    const LessonSettings lesson{holdBack};
    // The checks come before the record is added, so in round `index` there are exactly `index`
    // own records. Without holding back the answers are shown from zero records on; with it they
    // stay hidden through the last round, although the class file already covers all five.
    for (std::int32_t index = 0; index < LabEntryCount; ++index) {
      EXPECT_EQ(AnswersNow(lesson, records) == Answers::Shown, !holdBack) << index << " records";
      EXPECT_EQ(AnswersNow(lesson, withFiles.Records()) == Answers::Shown, !holdBack);
      ASSERT_TRUE(records.Record(index, 306, 372, 50));
      ASSERT_TRUE(withFiles.Records().Record(index, 306, 372, 50));
    }
    EXPECT_EQ(AnswersNow(lesson, records), Answers::Shown);
    // Recording one again keeps them shown.
    ASSERT_TRUE(records.Record(0, 300, 372, 40));
    EXPECT_EQ(AnswersNow(lesson, records), Answers::Shown);
  }
}

class HeldBackCore : public ::testing::Test {
 protected:
  HeldBackCore() : core(view, Bitmap(PlotWidth, PlotHeight), ",", LessonSettings{true}) {
    core.FormCreate();
    Seam(core).ShowEvaluation();
  }

  void RecordAt(std::string_view designation, std::int32_t stretch) {
    // The index is the distance from the start of the catalogue, so the designation has to be one
    // that the catalogue holds.
    core.Choose(static_cast<std::int32_t>(FindSupernova(designation) - SupernovaCatalogue.data()));
    core.SetPosition(ScrollBarId::Stretch, stretch);
    core.Record();
  }

  // The view is declared before the core because members are built in this order and the core's
  // constructor takes the view. It also outlives the core that way.
  LabWatcher view;
  FormCore core;
};

TEST_F(HeldBackCore, ShowsTheOwnValuesOnlyUntilTheFifthRecordThenEverything) {
  EXPECT_EQ(view.last.ShownAnswers, Answers::HeldBack);
  // The supernovae are recorded in the order of the diagram's columns, with rising stretches. The
  // newest record is therefore the last row, which the check on Rows.back() relies on.
  const std::vector<std::string_view> order{"SN 1995K", "SN 2002kd", "SN 2003eq", "SN 1997ck",
                                            "SN 2002fw"};
  const std::vector<std::int32_t> stretches{47, 74, 83, 98, 129};
  // Stops one short of the end: the fifth record is made after the loop, where the expectations
  // turn round.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    RecordAt(order[i], stretches[i]);
    const EvaluationContent& content = view.last.Content;
    EXPECT_EQ(view.last.ShownAnswers, Answers::HeldBack) << i + 1 << " records";
    ASSERT_EQ(content.Rows.size(), i + 1);
    for (const auto& row : content.Rows) {
      // Columns 2 and 3 are the z from spectra and the own z minus it. Either one would give the
      // answer away, since the own value stands beside them.
      EXPECT_EQ(row[2], HeldBackCell);
      EXPECT_EQ(row[3], HeldBackCell);
    }
    EXPECT_EQ(content.Rows.back()[1], ZText(stretches[i], ","));
    EXPECT_EQ(content.FitLine.find("b = "), std::string::npos) << content.FitLine;
    // The line counts down what is missing: after the first record 5 - 0 - 1 gives "noch 4", after
    // the fourth "noch 1".
    EXPECT_NE(content.FitLine.find("noch " + std::to_string(order.size() - i - 1)),
              std::string::npos)
        << content.FitLine;
    EXPECT_EQ(content.SurveyLine, "");
    EXPECT_EQ(FirstFound(AllTextOf(content), SpectraTexts()), "");
    // The diagram: no line of time dilation, no fit, whatever the records.
    const Bitmap diagram = view.last.DrawDiagram();
    EXPECT_FALSE(HasColour(diagram, DiagramDilationColor));
    EXPECT_FALSE(HasColour(diagram, DiagramFitColor));
    EXPECT_TRUE(HasColour(diagram, DiagramPointColor));
  }
  // The status line tells the own value, as always.
  EXPECT_EQ(view.last.Status, "SN 1997ck: z = 0,98 übernommen");

  RecordAt(order.back(), stretches.back());
  const EvaluationContent& content = view.last.Content;
  EXPECT_EQ(view.last.ShownAnswers, Answers::Shown);
  ASSERT_EQ(content.Rows.size(), 5u);
  // The first own value is 0,47 from stretch 47, and 0,47 - 0,478 gives the -0,008 of the next
  // column.
  EXPECT_EQ(content.Rows[0][2], "0,478");
  EXPECT_EQ(content.Rows[0][3], "-0,008");
  // rfind from position 0 matches only at the very start, so the line has to begin with the fit.
  EXPECT_EQ(content.FitLine.rfind("b = ", 0), 0u) << content.FitLine;
  EXPECT_NE(content.SurveyLine, "");
  // The description gives the stretch factor 1 + z, so 0,478 appears here as 1,478.
  EXPECT_NE(content.DiagramDescription.find("1,478"), std::string::npos);
  const Bitmap diagram = view.last.DrawDiagram();
  EXPECT_TRUE(HasColour(diagram, DiagramDilationColor));
  EXPECT_TRUE(HasColour(diagram, DiagramFitColor));
  // As a lesson that holds nothing back shows it.
  LabWatcher plainView;
  // Built without lesson settings, this core gets the same five records. It has a view of its own,
  // so `content`, which refers into the first view, stays unchanged during the comparison.
  FormCore plain(plainView, Bitmap(PlotWidth, PlotHeight), ",");
  plain.FormCreate();
  for (std::size_t i = 0; i < order.size(); ++i) {
    plain.Choose(static_cast<std::int32_t>(FindSupernova(order[i]) - SupernovaCatalogue.data()));
    plain.SetPosition(ScrollBarId::Stretch, stretches[i]);
    plain.Record();
  }
  EXPECT_EQ(plainView.last.Content.Rows, content.Rows);
  EXPECT_EQ(plainView.last.Content.FitLine, content.FitLine);
  EXPECT_EQ(plainView.last.Content.DiagramDescription, content.DiagramDescription);
  EXPECT_EQ(plainView.last.DrawDiagram(), diagram);
  // The saved table is the student's record for the teacher either way.
  EXPECT_EQ(Seam(plain).LabFileBytes(), Seam(core).LabFileBytes());
}

// The saved table holds back what the screen holds back: no value from spectra until all five are
// recorded, and the file opens again as it was saved. Without the setting the same steps save them.
TEST_F(HeldBackCore, TheSavedTableHoldsTheSpectraBackAsTheScreenDoes) {
  RecordAt("SN 1995K", 47);
  LabWatcher plainView;
  FormCore plain(plainView, Bitmap(PlotWidth, PlotHeight), ",");
  plain.FormCreate();
  plain.Choose(core.State().Choice);
  // Copies all slider positions from the first core, so both record the same values and the files
  // can differ only by the setting.
  Seam(plain).SetPositions(core.State().Positions);
  plain.Record();
  const std::string held = Seam(core).LabFileBytes();
  EXPECT_EQ(held.find("0,478"), std::string::npos) << held;
  // The own z is quoted because of its decimal comma. The empty field after it keeps the place of
  // the value held back, so 306, 372 and 47 stay in their columns when the file is read again.
  EXPECT_NE(held.find("SN 1995K;\"0,47\";;306;372;47"), std::string::npos) << held;
  EXPECT_NE(Seam(plain).LabFileBytes().find("0,478"), std::string::npos);
  const CsvReadResult read = ReadLabCsv(held);
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Rows, Seam(core).LabState().Records().Rows());

  // Once the five are recorded the file says what the screen says.
  for (const char* name : {"SN 1997ck", "SN 2002fw", "SN 2002kd", "SN 2003eq"}) {
    // With stretch 60 these four get the own z 0,60, and the first has 0,47. None of the values
    // looked for below can therefore come from an own z.
    RecordAt(name, 60);
  }
  ASSERT_EQ(core.State().ShownAnswers, Answers::Shown);
  for (const char* z : {"0,478", "0,735", "0,84", "0,97", "1,30"}) {
    EXPECT_NE(Seam(core).LabFileBytes().find(z), std::string::npos) << z;
  }
}

TEST_F(HeldBackCore, OpenedFilesShowNoPointAndNoFitWhileHeldBack) {
  RecordAt("SN 1995K", 47);
  // Picture and description are copied before the file is opened, because the view's last
  // evaluation may be replaced by then.
  const Bitmap ownOnly = view.last.DrawDiagram();
  const std::string description = view.last.Content.DiagramDescription;
  const std::string bytes = Seam(core).LabFileBytes();
  // The file to open is the core's own saved table under another name, so it brings a valid record
  // that could be drawn as a further point.
  const CsvFileInput file{"class.csv", bytes};
  ASSERT_FALSE(core.OpenFiles({&file, 1}).has_value());
  EXPECT_EQ(view.last.DrawDiagram(), ownOnly);
  EXPECT_EQ(view.last.Content.DiagramDescription, description);
  EXPECT_EQ(view.last.Content.FitLine.find("b = "), std::string::npos);
}

TEST(HeldBackDiagram, PutsEachOwnRecordInTheColumnOfItsSupernova) {
  Lab lab;
  // The last column is recorded first, so the points can come out right only if they follow the
  // columns and not the order of recording.
  ASSERT_TRUE(lab.Records().Record(
      static_cast<std::int32_t>(FindSupernova("SN 2002fw") - SupernovaCatalogue.data()), 306, 372,
      120));
  ASSERT_TRUE(lab.Records().Record(
      static_cast<std::int32_t>(FindSupernova("SN 1995K") - SupernovaCatalogue.data()), 306, 372,
      50));
  const DiagramScene scene = LabDiagramScene(lab, DiagramTexts{}, ",", Answers::HeldBack);
  EXPECT_EQ(std::vector<std::string_view>(scene.Columns.begin(), scene.Columns.end()),
            (std::vector<std::string_view>{"SN 1995K", "SN 2002kd", "SN 2003eq", "SN 1997ck",
                                           "SN 2002fw"}));
  ASSERT_EQ(scene.Points.size(), 2u);
  // X is the column's index from 0 to 4 and Y is 1 + z: stretch 50 gives 1.5, stretch 120 gives
  // 2.2. Y comes from a division, so it is compared with a tolerance.
  EXPECT_EQ(scene.Points[0].X, 0.0);
  EXPECT_DOUBLE_EQ(scene.Points[0].Y, 1.5);
  EXPECT_EQ(scene.Points[1].X, 4.0);
  EXPECT_DOUBLE_EQ(scene.Points[1].Y, 2.2);
  EXPECT_FALSE(scene.FitExponent.has_value());
  // Each disc stands on its column.
  const Bitmap picture = DrawEvaluationDiagram(scene);
  for (const auto& [column, y] : {std::pair{0, 1.5}, std::pair{4, 2.2}}) {
    // Across, the centre comes from the column among five; from DiagramPixel only the height is
    // used, so its first argument does not matter here.
    const PixelPoint centre{DiagramColumnX(column, 5), DiagramPixel(1.0, y).Y};
    EXPECT_EQ(picture.Pixel(centre.X, centre.Y), DiagramPointColor) << column;
  }
}

TEST(HeldBackDataPage, ItsWordsNameTheSourcesButNoRedshift) {
  for (const Language language : {Language::German, Language::English}) {
    const PagePictureDescription held =
        DescribePagePicture(PagePicture::Data, language, Answers::HeldBack);
    const PagePictureDescription full =
        DescribePagePicture(PagePicture::Data, language, Answers::Shown);
    EXPECT_EQ(FirstFound(held.Text, SpectraTexts()), "");
    // The counter-check: the same search does find a value in the full text, so finding none in
    // the held text means something. The list has both decimal signs and thus serves both
    // languages.
    EXPECT_NE(FirstFound(full.Text, SpectraTexts()), "");
    for (const LightCurveSource& source : DataPageSources) {
      EXPECT_NE(held.Text.find(source.Source), std::string::npos) << source.Designation;
    }
    EXPECT_EQ(held.Name, full.Name);
  }
}

}  // namespace
}  // namespace lk
