/*
 * Tests the command-line renderer at three levels: the parsing of its arguments, the functions
 * that draw and write pictures and tables, and the built program run through the shell. Expected
 * pictures are drawn in the test itself by the plot or diagram code and compared pixel by pixel,
 * so a change of the drawing moves both sides together. The process tests set the language
 * variables where texts or number formats matter, then check exit code and redirected output.
 * Pictures and logs go to temporary folders; where a test lists the output folder, the logs lie in
 * another one.
 */
#include "tools/render/render.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "assets/pictures.h"
#include "form/answer_csv.h"
#include "form/lab.h"
#include "form/lab_csv.h"
#include "form/lab_diagram.h"
#include "model/real_supernovae.h"
#include "plot/redraw.h"

namespace lk::render {
namespace {

namespace fs = std::filesystem;

// Lets a test write its arguments as a braced list. The views point into string literals, so they
// stay valid after the vector is gone.
ParsedArguments Parse(std::vector<std::string_view> arguments) {
  return ParseArguments(arguments);
}

TEST(RenderArguments, AcceptsTheDocumentedCall) {
  const ParsedArguments parsed = Parse({"--supernova", "SN 1997ck", "--x", "306", "--y", "372",
                                        "--stretch", "50", "-o", "plot.png"});
  // The request is read only after a successful parse; on a failure the parser's own message is
  // printed.
  ASSERT_EQ(parsed.What, ParsedArguments::Action::Render) << parsed.Error;
  EXPECT_EQ(parsed.Request.Supernova, FindSupernova("SN 1997ck"));
  EXPECT_EQ(parsed.Request.X, 306);
  EXPECT_EQ(parsed.Request.Y, 372);
  EXPECT_EQ(parsed.Request.Stretch, 50);
  EXPECT_EQ(parsed.Request.Output, "plot.png");
  // Any order, and the ends of every range.
  const ParsedArguments ends = Parse(
      {"-o", "a.png", "--stretch", "150", "--y", "0", "--x", "-50", "--supernova", "SN 1995K"});
  ASSERT_EQ(ends.What, ParsedArguments::Action::Render) << ends.Error;
  EXPECT_EQ(ends.Request.X, -50);
  EXPECT_EQ(ends.Request.Stretch, 150);
  // With the call before it, this reaches both ends of all three ranges: x -50 and 500, y 0 and
  // 460, stretch 0 and 150. The values one step outside are refused in the test of bad input.
  EXPECT_EQ(Parse({"--supernova", "SN 2003eq", "--x", "500", "--y", "460", "--stretch", "0", "-o",
                   "b.png"})
                .What,
            ParsedArguments::Action::Render);
}

TEST(RenderArguments, LeftOutPositionsAreTheWindowsStartPositions) {
  const ParsedArguments parsed = Parse({"--supernova", "SN 1997ck", "-o", "plot.png"});
  ASSERT_EQ(parsed.What, ParsedArguments::Action::Render) << parsed.Error;
  EXPECT_EQ(parsed.Request.X, 306);
  EXPECT_EQ(parsed.Request.Y, 372);
  EXPECT_EQ(parsed.Request.Stretch, 0);
  // One option given leaves the defaults of the others alone: x stays 306 while the stretch is 50.
  const ParsedArguments some =
      Parse({"--stretch", "50", "--supernova", "SN 1997ck", "-o", "p.png"});
  ASSERT_EQ(some.What, ParsedArguments::Action::Render) << some.Error;
  EXPECT_EQ(some.Request.X, 306);
  EXPECT_EQ(some.Request.Stretch, 50);
}

TEST(RenderArguments, TakesValuesAfterAnEqualsSignAndTheLongOutputName) {
  // The form with an equals sign must also carry a negative value, and --output must fill the same
  // field as -o.
  const ParsedArguments parsed =
      Parse({"--supernova=SN 2002kd", "--x=-50", "--y=0", "--stretch=150", "--output=a.png"});
  ASSERT_EQ(parsed.What, ParsedArguments::Action::Render) << parsed.Error;
  EXPECT_EQ(parsed.Request.Supernova, FindSupernova("SN 2002kd"));
  EXPECT_EQ(parsed.Request.X, -50);
  EXPECT_EQ(parsed.Request.Y, 0);
  EXPECT_EQ(parsed.Request.Stretch, 150);
  EXPECT_EQ(parsed.Request.Output, "a.png");
  // A negative number after the option is its value, not another option; "-" is standard output.
  const ParsedArguments dash = Parse({"--x", "-50", "--supernova", "1995K", "-o", "-"});
  ASSERT_EQ(dash.What, ParsedArguments::Action::Render) << dash.Error;
  EXPECT_EQ(dash.Request.X, -50);
  EXPECT_EQ(dash.Request.Output, "-");
}

// Case and blanks do not matter and the leading SN may be left out, but the rest must match as a
// whole: "1995" is too short, "SN 1995K2" too long, and the written-out word "Supernova" is not
// taken for SN.
TEST(RenderArguments, FindsASupernovaAsPeopleTypeIt) {
  const struct {
    std::string_view typed;
    const char* designation;  // null: no entry
  } cases[] = {
      {"SN 1995K", "SN 1995K"}, {"sn 1995k", "SN 1995K"},
      {"1995K", "SN 1995K"},    {"1995k", "SN 1995K"},
      {"SN1995K", "SN 1995K"},  {" SN  1997CK ", "SN 1997ck"},
      {"2003EQ", "SN 2003eq"},  {"Sn 2002Fw", "SN 2002fw"},
      {"SN 1990N", nullptr},    {"1995", nullptr},
      {"SN", nullptr},          {"", nullptr},
      {"SN 1995K2", nullptr},   {"Supernova 1995K", nullptr},
  };
  for (const auto& c : cases) {
    // The results are compared as pointers, so the typed name must lead to the very catalogue
    // entry that the full designation finds, or to null where there is none.
    const SupernovaRecord* expected = c.designation ? FindSupernova(c.designation) : nullptr;
    EXPECT_EQ(FindSupernovaAsTyped(c.typed), expected) << '"' << c.typed << '"';
  }
}

// Help is given even after a value out of range (9999) or behind an unknown option, so the parser
// must not stop at the first error it meets.
TEST(RenderArguments, HelpAndVersionWinOverEverythingElse) {
  EXPECT_EQ(Parse({"--help"}).What, ParsedArguments::Action::Help);
  EXPECT_EQ(Parse({"--x", "9999", "-h"}).What, ParsedArguments::Action::Help);
  EXPECT_EQ(Parse({"--zoom", "--help"}).What, ParsedArguments::Action::Help);
  EXPECT_EQ(Parse({"--version"}).What, ParsedArguments::Action::Version);
  EXPECT_EQ(Parse({"-o", "x.png", "-v"}).What, ParsedArguments::Action::Version);
  const std::string usage = Usage();
  // The ranges and the start position in the help text must be those that the parser applies; a
  // changed range has to be changed here as well.
  for (const char* word :
       {"--supernova", "--x", "--y", "--stretch", "-o", "SN 1995K", "SN 2003eq", "-50 bis 500",
        "0 bis 460", "0 bis 150", "Start: 306", "--version", "Standardausgabe"}) {
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  }
}

TEST(RenderArguments, RejectsBadInputWithAMessageThatNamesTheProblem) {
  // A complete, valid call. Most cases below change one thing in it, so the message can be traced
  // to that change.
  const std::vector<std::string_view> good = {"--supernova", "SN 1997ck", "--x", "306", "--y",
                                              "372",         "--stretch", "50",  "-o",  "p.png"};
  // Replaces the value after an option.
  const auto with = [&](std::string_view option, std::string_view value) {
    std::vector<std::string_view> arguments = good;
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
      if (arguments[i] == option) {
        arguments[i + 1] = value;
      }
    }
    return arguments;
  };
  // Drops an option together with its value. The step of two relies on the good call being made of
  // pairs throughout.
  const auto without = [&](std::string_view option) {
    std::vector<std::string_view> arguments;
    for (std::size_t i = 0; i < good.size(); i += 2) {
      if (good[i] != option) {
        arguments.push_back(good[i]);
        arguments.push_back(good[i + 1]);
      }
    }
    return arguments;
  };
  std::vector<std::string_view> duplicated = good;
  duplicated.insert(duplicated.end(), {"--x", "10"});
  // Takes the pair out and puts the bare option back at the end, where no value can follow it.
  std::vector<std::string_view> dangling = without("-o");
  dangling.push_back("-o");
  std::vector<std::string_view> unknown = good;
  unknown.push_back("--zoom");
  std::vector<std::string_view> stray = good;
  stray.push_back("extra.png");
  // Each case names a part of the German message it must cause. A number too large for 64 bits
  // must be reported as out of range, not as malformed, while "+5" and " 5" are refused as whole
  // numbers although their values would lie inside the range. An empty value is refused for a
  // number as for the output file.
  const struct {
    std::vector<std::string_view> arguments;
    std::string_view mentions;
  } cases[] = {
      {with("--supernova", "SN 1990N"), "SN 1990N"},
      {with("--supernova", "SN 1997c"), "Unbekannte Supernova"},
      {with("--supernova", "Supernova SN 1997ck"), "Unbekannte Supernova"},
      {with("--x", "-51"), "-50 bis 500"},
      {with("--x", "501"), "-50 bis 500"},
      {with("--y", "-1"), "0 bis 460"},
      {with("--y", "461"), "0 bis 460"},
      {with("--stretch", "151"), "0 bis 150"},
      {with("--stretch", "-1"), "0 bis 150"},
      {with("--stretch", "99999999999999999999"), "0 bis 150"},
      {with("--x", "abc"), "ganze Zahl"},
      {with("--x", "3.5"), "ganze Zahl"},
      {with("--x", "12x"), "ganze Zahl"},
      {with("--x", ""), "ganze Zahl"},
      {with("--y", "+5"), "ganze Zahl"},
      {with("--y", " 5"), "ganze Zahl"},
      {with("-o", ""), "-o"},
      {without("--supernova"), "--supernova"},
      {without("-o"), "-o"},
      {duplicated, "mehr als einmal"},
      {dangling, "fehlt der Wert"},
      {unknown, "--zoom"},
      {stray, "extra.png"},
      {{}, "fehlt"},
  };
  for (const auto& c : cases) {
    const ParsedArguments parsed = ParseArguments(c.arguments);
    // The message is searched for a part, not compared whole, so its wording around that part may
    // change freely.
    EXPECT_EQ(parsed.What, ParsedArguments::Action::Fail) << c.mentions;
    EXPECT_NE(parsed.Error.find(c.mentions), std::string::npos)
        << "message \"" << parsed.Error << "\" should mention " << c.mentions;
  }
}

TEST(RenderArguments, TheEvaluationTakesItsFileAndAnyNumberOfClassFiles) {
  const ParsedArguments one = Parse({"--evaluation", "own.csv", "-o", "d.png"});
  ASSERT_EQ(one.What, ParsedArguments::Action::Render) << one.Error;
  EXPECT_EQ(one.Request.Evaluation, "own.csv");
  EXPECT_TRUE(one.Request.Classes.empty());
  // A request for the diagram carries no supernova; the file name in Evaluation is what tells the
  // two kinds of picture apart here.
  EXPECT_EQ(one.Request.Supernova, nullptr);
  EXPECT_EQ(one.Request.Output, "d.png");
  const ParsedArguments classes = Parse(
      {"--class", "a.csv", "--evaluation=own.csv", "--class=b.csv", "-o", "-", "--class", "a.csv"});
  ASSERT_EQ(classes.What, ParsedArguments::Action::Render) << classes.Error;
  // The class files keep the order of the call, wherever they stand in it, and a file named twice
  // stays twice: a.csv, b.csv, a.csv. --class may therefore be repeated, unlike --evaluation.
  EXPECT_EQ(classes.Request.Classes, (std::vector<std::string>{"a.csv", "b.csv", "a.csv"}));

  // The diagram and the plot of one supernova exclude each other, so an option of the plot beside
  // --evaluation is refused with both names in the message. --class without --evaluation reports
  // the option that it depends on.
  const struct {
    std::vector<std::string_view> arguments;
    std::string_view mentions;
  } cases[] = {
      {{"--evaluation", "own.csv", "--supernova", "1997ck", "-o", "d.png"},
       "--evaluation und --supernova"},
      {{"--evaluation", "own.csv", "--stretch", "5", "-o", "d.png"}, "--evaluation und --stretch"},
      {{"--evaluation", "own.csv", "--evaluation", "b.csv", "-o", "d.png"}, "mehr als einmal"},
      {{"--evaluation", "", "-o", "d.png"}, "--evaluation braucht einen Dateinamen"},
      {{"--evaluation", "own.csv", "--class", "", "-o", "d.png"}, "--class braucht"},
      {{"--class", "a.csv", "-o", "d.png"}, "Die Angabe --evaluation fehlt"},
      {{"--supernova", "1997ck", "--class", "a.csv", "-o", "d.png"}, "--evaluation fehlt"},
      {{"--evaluation", "own.csv"}, "Die Angabe -o fehlt"},
  };
  for (const auto& c : cases) {
    const ParsedArguments parsed = ParseArguments(c.arguments);
    EXPECT_EQ(parsed.What, ParsedArguments::Action::Fail) << c.mentions;
    EXPECT_NE(parsed.Error.find(c.mentions), std::string::npos)
        << "message \"" << parsed.Error << "\" should mention " << c.mentions;
  }
  const std::string usage = Usage();
  for (const char* word : {"--evaluation DATEI.csv", "--class DATEI.csv", "600 x 420"}) {
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  }
}

// With a class code, --supernova is looked up among the unknowns of that class. The full German
// name, the English one and the bare letter all work, in either case, and a hyphen inside the code
// is passed over.
TEST(RenderArguments, AClassCodeNamesTheUnknownsOfItsClass) {
  const ClassCode code = ParseClassCode("RFE8CV").Value.value();
  // The expected index counts from 0: A is 0, C is 2 and E is 4.
  const struct {
    std::vector<std::string_view> arguments;
    std::size_t unknown;
  } calls[] = {
      {{"--class-code", "RFE8CV", "--supernova", "Unbekannte Supernova A", "-o", "p.png"}, 0},
      {{"--supernova", "unknown supernova c", "--class-code", "rfe-8cv", "-o", "p.png"}, 2},
      {{"--class-code=RFE8CV", "--supernova", "e", "--x", "12", "--stretch", "104", "-o", "-"}, 4},
  };
  for (const auto& call : calls) {
    const ParsedArguments parsed = Parse(call.arguments);
    ASSERT_EQ(parsed.What, ParsedArguments::Action::Render) << parsed.Error;
    // The supernova pointer stays null; the class code and the index together name what is to be
    // drawn.
    EXPECT_EQ(parsed.Request.Supernova, nullptr);
    EXPECT_EQ(parsed.Request.ClassCode, code);
    EXPECT_EQ(parsed.Request.Unknown, call.unknown);
  }
  // The key is typed in lower case with blanks here and must equal the one written in capitals
  // with hyphens. No output option is needed, since the table goes to standard output.
  const ParsedArguments answers = Parse({"--answer-key", "k7qm 2xta h3pw"});
  ASSERT_EQ(answers.What, ParsedArguments::Action::Answers) << answers.Error;
  EXPECT_EQ(answers.Request.AnswerKey, ParseTeacherKey("K7QM-2XTA-H3PW").Value);

  // Lengths in the messages leave the hyphens out: "K7QM-2XTA-H3P" has 4 + 4 + 3 = 11 characters,
  // and "K7QM-2XTA-H3PW-A" has 13. A character that is not allowed is named with its place counted
  // from 1, so the slash after K7QM stands at place 5. The answer key tolerates no other request
  // beside it, neither an output file nor a class code nor a supernova.
  const struct {
    std::vector<std::string_view> arguments;
    std::string_view mentions;
  } cases[] = {
      {{"--class-code", "RFE8C", "--supernova", "A", "-o", "p.png"},
       "--class-code \"RFE8C\": ein Klassencode hat 6 Zeichen, hier sind es 5."},
      {{"--class-code", "RFE8CV", "--supernova", "F", "-o", "p.png"},
       "Die Klasse RFE8CV hat keine Supernova \"F\"; sie hat \"Unbekannte Supernova A\""},
      {{"--class-code", "RFE8CV", "--supernova", "SN 1997ck", "-o", "p.png"}, "keine Supernova"},
      {{"--class-code", "RFE8CO", "--supernova", "A", "-o", "p.png"},
       "das Zeichen \"O\" an Stelle 6"},
      {{"--class-code", "RFE8CV", "-o", "p.png"}, "Die Angabe --supernova fehlt"},
      {{"--class-code", "RFE8CV", "--supernova", "A"}, "Die Angabe -o fehlt"},
      {{"--class-code", "RFE8CV", "--class-code", "RFE8CV", "--supernova", "A", "-o", "p.png"},
       "mehr als einmal"},
      {{"--class-code", "RFE8CV", "--evaluation", "own.csv", "-o", "p.png"},
       "--evaluation und --class-code"},
      {{"--answer-key", "K7QM-2XTA-H3P"}, "ein Lehrerschlüssel hat 12 Zeichen, hier sind es 11."},
      {{"--answer-key", "K7QM-2XTA-H3PW-A"}, "hier sind es 13."},
      {{"--answer-key", "K7QM/2XTA"}, "das Zeichen \"/\" an Stelle 5"},
      {{"--answer-key", "K7QM-2XTA-H3PW", "-o", "t.csv"}, "--answer-key und -o"},
      {{"--answer-key", "K7QM-2XTA-H3PW", "--class-code", "RFE8CV"},
       "--answer-key und --class-code"},
      {{"--answer-key", "K7QM-2XTA-H3PW", "--supernova", "1997ck"}, "--answer-key und --supernova"},
  };
  for (const auto& c : cases) {
    const ParsedArguments parsed = ParseArguments(c.arguments);
    EXPECT_EQ(parsed.What, ParsedArguments::Action::Fail) << c.mentions;
    EXPECT_NE(parsed.Error.find(c.mentions), std::string::npos)
        << "message \"" << parsed.Error << "\" should mention " << c.mentions;
  }
  const std::string usage = Usage();
  for (const char* word :
       {"--class-code CODE", "--answer-key SCHLÜSSEL", "Unbekannte Supernova E"}) {
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  }
}

TEST(RenderPicture, IsTheBackBufferOfTheRedrawOverTheReferencePicture) {
  const Bitmap reference = ToBitmap(ReferenceImage());
  // The sizes are settled first, because the pixel loop below reads both pictures at the same
  // coordinates.
  ASSERT_EQ(reference.Width(), PlotWidth);
  ASSERT_EQ(reference.Height(), PlotHeight);
  const SupernovaRecord& entry = *FindSupernova("SN 1997ck");
  const Bitmap picture = RenderPlot(entry, 306, 372, 50, reference);
  // The same redraw in a plot of its own.
  PlotState plot;
  CreateBackBuffer(plot, PlotWidth, PlotHeight);
  SelectSupernova(plot, entry);
  // The host stands in for the window: it supplies the reference picture and fixed positions for
  // x, y and stretch.
  FixedPlotHost host(reference, 306, 372, 50);
  RedrawPlot(plot, host);
  EXPECT_EQ(picture, plot.BackBuffer);
  ASSERT_EQ(picture.Width(), PlotWidth);
  ASSERT_EQ(picture.Height(), PlotHeight);
  // Sorts every pixel into three kinds: red is counted, white is let pass, and any other colour
  // must be the reference picture's at the same place. A shifted or recoloured background fails
  // here even if both redraws above agree.
  int red = 0;
  for (std::int32_t y = 0; y < PlotHeight; ++y) {
    for (std::int32_t x = 0; x < PlotWidth; ++x) {
      const Color c = picture.Pixel(x, y);
      if (c == PureRed) {
        ++red;
      } else if (c != White) {  // white: a label cell or a marker centre
        // An assertion that ends the test, so that a wrong background gives one message and not
        // one for each pixel.
        ASSERT_EQ(c, reference.Pixel(x, y)) << x << "," << y;
      }
    }
  }
  // A picture on which nothing was drawn would pass the loop, so a minimum of red is asked for as
  // well.
  EXPECT_GT(red, 1000);
  EXPECT_EQ(picture.Pixel(341, 80), PureRed);  // the first curve sample at stretch 50
}

// Gives each test an output folder and a log folder of its own, both removed with their contents
// when the fixture is destroyed.
struct RenderFiles : ::testing::Test {
  QTemporaryDir folder;
  QTemporaryDir logs;  // beside the output folder, so that its listing stays the program's own
  std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }
  // The names are sorted because a directory is listed in no particular order. Folders are listed
  // too, not just files.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder.path().toStdString())) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(RenderFiles, WritesALosslessPngAndReplacesAnOldFile) {
  ASSERT_TRUE(folder.isValid());
  Bitmap picture(PlotWidth, PlotHeight);
  // Scatters pixels of many colours so that any loss in the file would show. The casts keep the
  // low eight bits: i = 300 gives red 44, green 37 and blue 4.
  for (std::int32_t i = 0; i < 5000; ++i) {
    picture.SetPixel((i * 37) % PlotWidth, (i * 91) % PlotHeight,
                     MakeColor(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 3),
                               static_cast<std::uint8_t>(i >> 6)));
  }
  const std::string path = Path("plot.png");
  // The temporary stream is closed at the end of this statement, so the old file is complete on
  // disk before it is replaced.
  std::ofstream(path) << "old";
  std::string error;
  ASSERT_TRUE(WritePng(picture, path, error)) << error;
  const QImage read(QString::fromStdString(path), "PNG");
  ASSERT_EQ(read.width(), PlotWidth);
  ASSERT_EQ(read.height(), PlotHeight);
  EXPECT_EQ(ToBitmap(read), picture);
  // Nothing but the picture may remain, so a helper file used while writing would be noticed here.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"plot.png"}));
}

TEST_F(RenderFiles, AnUnwritablePathFailsAndLeavesNoFile) {
  std::string error;
  const Bitmap picture(PlotWidth, PlotHeight);
  // The parent folder does not exist; the writer must report the path and not create the folder.
  EXPECT_FALSE(WritePng(picture, Path("missing/plot.png"), error));
  EXPECT_NE(error.find("missing/plot.png"), std::string::npos) << error;
  // A folder that bears the output's name cannot be replaced by a file. It must survive the
  // attempt, as the listing at the end shows.
  fs::create_directory(Path("folder.png"));
  // Cleared so that the check for a message below tests the second call and not what the first one
  // left.
  error.clear();
  EXPECT_FALSE(WritePng(picture, Path("folder.png"), error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Listing(), (std::vector<std::string>{"folder.png"}));
}

// --- The program as a process ---------------------------------------------------------------

// Removes the variables that choose the language, so that the settings after it alone count.
const char* const kClearedLanguage = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG ";

// Runs the program in a German environment.
int RunProgram(const std::string& arguments, const std::string& errorFile) {
  // The single quotes keep blanks in the paths together, but a path with a single quote in it
  // would break the command. Standard output is dropped; the error file is written anew on each
  // run, so it holds the messages of the last call alone.
  const std::string command = std::string(kClearedLanguage) + "LANG=de_DE.UTF-8 '" +
                              LICHTKURVEN_RENDER_PROGRAM + "' " + arguments + " >/dev/null 2>'" +
                              errorFile + "'";
  const int status = std::system(command.c_str());
  // The status from system() packs more than the exit code, hence the macros. -1 lies outside the
  // range of exit codes, so a shell that was ended by a signal matches no expected value.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened reads as an empty string, so callers that expect empty output check
// the exit code too.
std::string Contents(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the program wrote to standard error, without the notice that newer versions of Qt (Debian
// 13's, not 12's) write where the C library cannot take the locale that LANG names, as on a
// machine without the German or English locales installed: the language still comes from LANG,
// and the notice is the machine's.
std::string ProgramErrors(const std::string& path) {
  std::string said = Contents(path);
  const std::string_view first = "Detected locale \"";
  const std::string_view last = "for more information.\n";
  const std::size_t start = said.find(first);
  // Without the first phrase, npos is passed on and nothing is erased. The search for the closing
  // phrase begins at the notice, so the same words earlier in the output do not count.
  const std::size_t end = start == std::string::npos ? start : said.find(last, start);
  if (end != std::string::npos) {
    // Erases from the first phrase to the end of the last one. A notice at 0 whose closing phrase
    // begins at 200 loses 200 + 22 = 222 characters; whatever else the program wrote stays and
    // still fails the test.
    said.erase(start, end + last.size() - start);
  }
  return said;
}

TEST_F(RenderFiles, ProgramWritesThePlotAndFailsCleanly) {
  const std::string log = logs.filePath("errors.txt").toStdString();
  const std::string out = Path("plot.png");
  ASSERT_EQ(
      RunProgram("--supernova 'SN 1997ck' --x 306 --y 372 --stretch 50 -o '" + out + "'", log), 0)
      << Contents(log);
  const QImage image(QString::fromStdString(out));
  EXPECT_EQ(image.width(), PlotWidth);
  EXPECT_EQ(image.height(), PlotHeight);
  // The program must give the very pixels that the renderer's function gives in this process for
  // the same positions.
  EXPECT_EQ(ToBitmap(image),
            RenderPlot(*FindSupernova("SN 1997ck"), 306, 372, 50, ToBitmap(ReferenceImage())));
  // The good picture is taken away so that the empty listing after each failure proves that no
  // file was left behind.
  fs::remove(out);

  // One case each for an unknown name, a value out of range, a missing option and a folder that
  // does not exist. The last one checks the language of the system's own message.
  const struct {
    std::string arguments;
    std::string_view mentions;
  } failures[] = {
      {"--supernova 'SN 1999xx' --x 306 --y 372 --stretch 0 -o '" + out + "'", "SN 1999xx"},
      {"--supernova 'SN 1997ck' --x 501 --y 372 --stretch 0 -o '" + out + "'", "--x"},
      {"--supernova 'SN 1997ck' --x 306 --y 372", "-o"},
      {"--supernova 'SN 1997ck' --x 306 --y 372 --stretch 0 -o '" + Path("no/such/dir.png") + "'",
       "no/such/dir.png"},
      // The system's reason in the program's language, not an English text in a German sentence.
      {"--supernova 'SN 1997ck' -o '" + Path("no/such/dir.png") + "'",
       "Datei oder das Verzeichnis konnte nicht gefunden werden"},
  };
  for (const auto& f : failures) {
    // Any code but 0 will do here; the table of texts further down tells 1 and 2 apart.
    EXPECT_NE(RunProgram(f.arguments, log), 0) << f.arguments;
    EXPECT_NE(Contents(log).find(f.mentions), std::string::npos) << Contents(log);
    EXPECT_TRUE(Listing().empty()) << f.arguments;
  }
  EXPECT_EQ(RunProgram("--help", log), 0);
}

TEST_F(RenderFiles, ProgramWritesToStandardOutputForADash) {
  const std::string out = logs.filePath("stdout.png").toStdString();
  // The shell writes the picture to the log folder, so the output folder must stay empty. The
  // language is left as it is, because no text is compared.
  const std::string command = std::string("'") + LICHTKURVEN_RENDER_PROGRAM +
                              "' --supernova 1997ck --stretch 50 -o - >'" + out + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const QImage image(QString::fromStdString(out), "PNG");
  EXPECT_EQ(ToBitmap(image),
            RenderPlot(*FindSupernova("SN 1997ck"), 306, 372, 50, ToBitmap(ReferenceImage())));
  EXPECT_TRUE(Listing().empty());  // and no file named "-"

  // A standard output that cannot be written is a failure, not a success.
  const std::string closed = std::string("'") + LICHTKURVEN_RENDER_PROGRAM +
                             "' --supernova 1997ck -o - >/dev/full 2>/dev/null";
  // Every write to /dev/full fails as on a full disk. The program has to notice this and end with
  // 1, although its arguments and the drawing were in order.
  const int full = std::system(closed.c_str());
  EXPECT_TRUE(WIFEXITED(full) && WEXITSTATUS(full) == 1);
}

// An unknown supernova of a class is drawn as the redraw draws it, as a catalogue entry is.
TEST_F(RenderFiles, ProgramDrawsTheUnknownsOfAClass) {
  const std::string log = logs.filePath("errors.txt").toStdString();
  const std::string out = Path("unknown.png");
  // The same code gives the same five supernovae here and in the program, so the expected pictures
  // can be drawn without asking the program for its data.
  const UnknownClass unknowns = UnknownSupernovae(ParseClassCode("RFE8CV").Value.value());
  const Bitmap reference = ToBitmap(ReferenceImage());
  ASSERT_EQ(RunProgram("--class-code rfe8cv --supernova 'Unbekannte Supernova D' --x 113 --y 309 "
                       "--stretch 111 -o '" +
                           out + "'",
                       log),
            0)
      << Contents(log);
  const Bitmap picture = ToBitmap(QImage(QString::fromStdString(out), "PNG"));
  EXPECT_EQ(picture, RenderPlot(unknowns[3].Entry, 113, 309, 111, reference));
  // The neighbouring supernova C must look different at these positions; otherwise the check above
  // would not show that the letter D was understood.
  EXPECT_NE(picture, RenderPlot(unknowns[2].Entry, 113, 309, 111, reference));
  // The start positions, when none are given.
  ASSERT_EQ(RunProgram("--class-code RFE8CV --supernova a -o '" + out + "'", log), 0)
      << Contents(log);
  EXPECT_EQ(ToBitmap(QImage(QString::fromStdString(out), "PNG")),
            RenderPlot(unknowns[0].Entry, 306, 372, 0, reference));
  fs::remove(out);
  // A malformed code is an error of the arguments and ends with 2. The earlier picture was removed
  // first, so the empty listing shows that none was written.
  EXPECT_EQ(RunProgram("--class-code RFE8C --supernova a -o '" + out + "'", log), 2);
  EXPECT_NE(Contents(log).find("ein Klassencode hat 6 Zeichen"), std::string::npos)
      << Contents(log);
  EXPECT_TRUE(Listing().empty());
}

// The answer table goes to standard output in the user's language and number format, as the
// lab's tables are saved; a malformed key writes nothing there.
TEST_F(RenderFiles, ProgramWritesTheAnswerTableOfAKey) {
  const std::string out = logs.filePath("answers.csv").toStdString();
  const std::string log = logs.filePath("errors.txt").toStdString();
  const TeacherKey key = ParseTeacherKey("K7QM-2XTA-H3PW").Value.value();
  // The language of the texts and the number format are chosen apart: in the third case LANG gives
  // English texts while LC_NUMERIC gives the decimal comma.
  const struct {
    const char* environment;
    Language language;
    CsvConvention convention;
  } cases[] = {
      {"LANG=de_DE.UTF-8", Language::German, CsvConvention::DecimalComma},
      {"LANG=en_US.UTF-8", Language::English, CsvConvention::DecimalPoint},
      {"LANG=en_US.UTF-8 LC_NUMERIC=de_DE.UTF-8", Language::English, CsvConvention::DecimalComma},
  };
  for (const auto& c : cases) {
    // The second -u still belongs to env, whose options end at the first assignment. Without it,
    // an LC_NUMERIC from the surroundings would override the number format that LANG is to give.
    const std::string command = std::string(kClearedLanguage) + "-u LC_NUMERIC " + c.environment +
                                " '" + LICHTKURVEN_RENDER_PROGRAM +
                                "' --answer-key k7qm2xtah3pw >'" + out + "' 2>'" + log + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.environment << Contents(log);
    // Compared byte for byte, so line ends and quoting count as well. The key was given without
    // hyphens and must mean the same key.
    EXPECT_EQ(Contents(out), WriteAnswerCsv(key, c.language, c.convention)) << c.environment;
    EXPECT_EQ(ProgramErrors(log), "");
  }
  // Eleven characters, thirteen, the right twelve with a 1 at the end that is refused, and none at
  // all: the quoted pair reaches the program as an empty argument.
  for (const char* bad : {"K7QM-2XTA-H3P", "K7QM-2XTA-H3PWW", "K7QM-2XTA-H3P1", "''"}) {
    const std::string command = std::string(kClearedLanguage) + "LANG=de_DE.UTF-8 '" +
                                LICHTKURVEN_RENDER_PROGRAM + "' --answer-key " + bad + " >'" + out +
                                "' 2>'" + log + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << bad;
    EXPECT_EQ(WEXITSTATUS(status), 2) << bad;
    // No part of a table may reach standard output before the key has been checked, since a user
    // may have redirected it into a file.
    EXPECT_EQ(Contents(out), "") << bad;
    EXPECT_NE(Contents(log).find("--answer-key"), std::string::npos) << Contents(log);
  }
  // A standard output that cannot be written is a failure.
  const std::string closed = std::string("'") + LICHTKURVEN_RENDER_PROGRAM +
                             "' --answer-key K7QM-2XTA-H3PW >/dev/full 2>/dev/null";
  const int full = std::system(closed.c_str());
  EXPECT_TRUE(WIFEXITED(full) && WEXITSTATUS(full) == 1);
}

// The evaluation diagram from table files: the own records as the window draws them, the class
// files pooled beside them, and a bad file named in the message.
struct RenderEvaluationFiles : RenderFiles {
  // The own records are those of supernovae 0, 2 and 4 and the class file holds 1 and 3, so
  // pooling adds points in places where the own table has none.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    own.Records().Record(0, 306, 372, 40);
    own.Records().Record(2, 310, 360, 83);
    own.Records().Record(4, 300, 372, 129);
    // The two tables are written in different languages and number formats on purpose: reading
    // must recognise either, whatever language the diagram is drawn in.
    Write("own.csv", WriteLabCsv(own.Records().Rows(), Language::German,
                                 CsvConvention::DecimalComma, Answers::Shown));
    const std::vector<LabEstimate> classRows{{1, 306, 372, 97}, {3, 306, 372, 70}};
    Write("class.csv",
          WriteLabCsv(classRows, Language::English, CsvConvention::DecimalPoint, Answers::Shown));
    // Copied when the own records are complete and before the class file is added, so that own
    // keeps serving as the diagram without a class.
    pooled = own;
    pooled.AddFiles({LabFile{Path("class.csv"), classRows}});
  }
  void Write(const char* name, const std::string& bytes) const {
    // Binary mode writes the bytes as given, which the line ends and the picture signature in the
    // tests need. The stream closes with the statement, before any reader opens the file.
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  Lab own;
  Lab pooled;
};

TEST_F(RenderEvaluationFiles, DrawsTheOwnRecordsAndTheClassFilesAsThePageDoes) {
  std::string error;
  // An empty result stands for a failure, with the reason in error; an empty list of class files
  // is no failure.
  const std::optional<Bitmap> alone =
      RenderEvaluation(Path("own.csv"), {}, ",", Language::German, error);
  ASSERT_TRUE(alone) << error;
  EXPECT_EQ(*alone, DrawLabDiagram(own, ",", Language::German, Answers::Shown));
  const std::vector<std::string> classes{Path("class.csv")};
  const std::optional<Bitmap> both =
      RenderEvaluation(Path("own.csv"), classes, ".", Language::English, error);
  ASSERT_TRUE(both) << error;
  EXPECT_EQ(*both, DrawLabDiagram(pooled, ".", Language::English, Answers::Shown));
  // Shows that the class file had an effect: the pooled diagram must differ from that of the own
  // records in the same language.
  EXPECT_NE(*both, DrawLabDiagram(own, ".", Language::English, Answers::Shown));
}

TEST_F(RenderEvaluationFiles, ABadOrMissingFileIsNamedWithItsFault) {
  Write("bad.csv", WriteLabCsv(own.Records().Rows(), Language::German, CsvConvention::DecimalComma,
                               Answers::Shown) +
                       "SN 1995K;0,5;0,478;306;372;40\r\n");
  // The second case puts a good class file before the bad one, and the fourth pairs good records
  // with a class file that does not exist: the message must name the file at fault and not the
  // first one read.
  const struct {
    std::string records;
    std::vector<std::string> classes;
    std::string_view mentions;
  } cases[] = {
      {Path("bad.csv"), {}, "Die Datei „bad.csv“ ist keine Tabelle dieses Programms: Zeile 5"},
      {Path("own.csv"), {Path("class.csv"), Path("bad.csv")}, "„bad.csv“"},
      {Path("missing.csv"), {}, "Die Datei „missing.csv“ konnte nicht gelesen werden."},
      {Path("own.csv"), {Path("missing.csv")}, "„missing.csv“"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(RenderEvaluation(c.records, c.classes, ",", Language::German, error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

TEST_F(RenderEvaluationFiles, TheProgramWritesTheDiagramInTheUsersLanguageAndNumberFormat) {
  const std::string log = logs.filePath("errors.txt").toStdString();
  const std::string out = Path("diagram.png");
  // The separator and language that the diagram is drawn with to compare; the program has to
  // derive both from the environment alone. The third row mixes English texts with a decimal
  // comma.
  const struct {
    const char* environment;
    const char* separator;
    Language language;
  } cases[] = {
      {"LANG=de_DE.UTF-8", ",", Language::German},
      {"LANG=en_US.UTF-8", ".", Language::English},
      {"LANG=en_US.UTF-8 LC_NUMERIC=de_DE.UTF-8", ",", Language::English},
  };
  for (const auto& c : cases) {
    // Both input tables stay the same in all runs, one with decimal commas and one with points, so
    // a run in either format has to read the other one too.
    const std::string command = std::string(kClearedLanguage) + "-u LC_NUMERIC " + c.environment +
                                " '" + LICHTKURVEN_RENDER_PROGRAM + "' --evaluation '" +
                                Path("own.csv") + "' --class '" + Path("class.csv") + "' -o '" +
                                out + "' 2>'" + log + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.environment << Contents(log);
    const QImage image(QString::fromStdString(out), "PNG");
    EXPECT_EQ(ToBitmap(image), DrawLabDiagram(pooled, c.separator, c.language, Answers::Shown))
        << c.environment;
  }
  // A file that is no such table: exit code 1, the fault named, no picture.
  fs::remove(out);
  // The length is given because the bytes end in two zeros: built from the pointer alone, the
  // string would stop after eight of the ten.
  Write("picture.csv", std::string("\x89PNG\r\n\x1A\n\0\0", 10));
  // The code is 1 and not 2: the arguments are well formed, and it is the content of the file that
  // fails.
  EXPECT_EQ(RunProgram("--evaluation '" + Path("picture.csv") + "' -o '" + out + "'", log), 1);
  EXPECT_NE(Contents(log).find("„picture.csv“ ist keine Tabelle"), std::string::npos)
      << Contents(log);
  // The added x makes the name of a file that does not exist.
  EXPECT_EQ(RunProgram("--evaluation '" + Path("class.csv") + "x' -o '" + out + "'", log), 1);
  EXPECT_NE(Contents(log).find("„class.csvx“ konnte nicht gelesen werden"), std::string::npos)
      << Contents(log);
  EXPECT_FALSE(fs::exists(out));
}

// --- The program's language ------------------------------------------------------------------

// What the program says, in German and in English, for one call in a folder without "no".
const struct {
  // Passed to the shell without quotes, so these rows use names without blanks, such as 1997ck.
  const char* arguments;
  // In this table 0 is success, 1 a file that cannot be written and 2 arguments that were refused.
  int exitCode;
  const char* german;  // a part of what it writes on either output
  const char* english;
} kRenderTexts[] = {
    {"--supernova 1997ck --x 501 -o plot.png", 2,
     "lichtkurven-render: --x 501 liegt außerhalb des Bereichs -50 bis 500.\n"
     "Hilfe: lichtkurven-render --help\n",
     "lichtkurven-render: --x 501 lies outside the range -50 to 500.\n"
     "Help: lichtkurven-render --help\n"},
    {"--supernova 1990N -o plot.png", 2,
     "Unbekannte Supernova \"1990N\"; bekannt sind \"SN 1995K\"",
     "Unknown supernova \"1990N\"; the known ones are \"SN 1995K\""},
    {"--supernova 2007ax -o plot.png", 2, "Die echten Supernovae nennt --list-supernovae.",
     "--list-supernovae names the real supernovae."},
    {"--list-supernovae", 0, "Durchmusterung", "Survey"},
    {"--supernova 1997ck -o plot.png --stretch", 2, "--stretch fehlt der Wert.",
     "--stretch needs a value."},
    {"--answer-key K7QM-2XTA", 2,
     "lichtkurven-render: --answer-key \"K7QM-2XTA\": ein Lehrerschlüssel hat 12 Zeichen, hier "
     "sind es 8.\n",
     "lichtkurven-render: --answer-key \"K7QM-2XTA\": a teacher's key has 12 characters, this one "
     "has 8.\n"},
    {"--class-code RFE8CV --supernova F -o plot.png", 2,
     "Die Klasse RFE8CV hat keine Supernova \"F\"; sie hat \"Unbekannte Supernova A\", ",
     "The class RFE8CV has no supernova \"F\"; it has \"Unknown supernova A\", "},
    // The table's texts follow the language; its number format follows the user's settings.
    {"--answer-key K7QM-2XTA-H3PW", 0, "Klassencode", "Class code"},
    {"--help", 0,
     "Aufruf: lichtkurven-render --supernova BEZEICHNUNG [--x X] [--y Y] [--stretch S] -o "
     "DATEI.png\n",
     "Usage: lichtkurven-render --supernova NAME [--x X] [--y Y] [--stretch S] -o FILE.png\n"},
    // The descriptions stand in one column, as wide as the longest option needs.
    {"--help", 0,
     "\n  --x X                    horizontale Verschiebung, -50 bis 500 (Start: 306)\n",
     "\n  --x X                  horizontal shift, -50 to 500 (start: 306)\n"},
    {"--help", 0,
     "\n  -o, --output DATEI.png   die Ausgabedatei; sie wird ersetzt, wenn es sie schon gibt;\n"
     "                           \"-\" schreibt",
     "\n  -o, --output FILE.png  the output file; it is replaced if it exists already;\n"
     "                         \"-\" writes"},
    // The system's reason in the same language as the sentence around it.
    {"--supernova 1997ck -o no/such/dir.png", 1,
     "Die Datei \"no/such/dir.png\" kann nicht geschrieben werden: Die Datei oder das Verzeichnis "
     "konnte nicht gefunden werden.\n",
     "The file \"no/such/dir.png\" cannot be written: No such file or directory.\n"},
};

// One environment and the language that the program must choose in it.
struct LanguageCase {
  // Becomes a part of the test's name, so it may hold letters and digits but no blanks or hyphens.
  const char* name;
  const char* environment;  // set after the language variables have been removed
  // False asks for the German texts, which also serve where no known language is set.
  bool english;
};
// GoogleTest finds this function through the namespace of its argument, so it must stay beside the
// type. Without it, a failure would show the bytes of the struct.
void PrintTo(const LanguageCase& row, std::ostream* out) {
  *out << row.name;
}

// Each environment gets a fresh folder, in which all calls of the table then run one after
// another.
class RenderLanguage : public ::testing::TestWithParam<LanguageCase> {
 protected:
  QTemporaryDir folder;
};

TEST_P(RenderLanguage, MessagesAndHelpAreInTheChosenLanguage) {
  const LanguageCase& c = GetParam();
  ASSERT_TRUE(folder.isValid());
  const std::string log = folder.filePath("log.txt").toStdString();
  for (const auto& text : kRenderTexts) {
    // The change of folder makes the relative names of the table land in the temporary folder,
    // where "no" does not exist; the program's own path must therefore be absolute. Standard error
    // is joined after standard output has been sent to the log, so the log holds both, and a row
    // need not say which of them carries its text.
    const std::string command = "cd '" + folder.path().toStdString() + "' && " + kClearedLanguage +
                                c.environment + " '" + LICHTKURVEN_RENDER_PROGRAM + "' " +
                                text.arguments + " >'" + log + "' 2>&1";
    const int status = std::system(command.c_str());
    // A failed start stops this environment; a wrong code or text does not, so one run shows all
    // rows that differ.
    ASSERT_TRUE(WIFEXITED(status)) << text.arguments;
    EXPECT_EQ(WEXITSTATUS(status), text.exitCode) << text.arguments;
    const std::string said = Contents(log);
    EXPECT_NE(said.find(c.english ? text.english : text.german), std::string::npos)
        << text.arguments << "\n"
        << said;
  }
}

// LANGUAGE is a list in order of preference and goes before LANG: "fr:en:de" passes over French
// and gives English, and "de:en" gives German although LANG is English. French alone and an empty
// environment both end in German.
INSTANTIATE_TEST_SUITE_P(
    Environments, RenderLanguage,
    ::testing::Values(LanguageCase{"German", "LANG=de_DE.UTF-8", false},
                      LanguageCase{"English", "LANG=en_US.UTF-8", true},
                      LanguageCase{"ThirdLanguageFallsBackToGerman", "LANG=fr_FR.UTF-8", false},
                      LanguageCase{"FirstKnownLanguageWins", "LANG=fr_FR.UTF-8 LANGUAGE=fr:en:de",
                                   true},
                      LanguageCase{"GermanBeforeEnglish", "LANG=en_US.UTF-8 LANGUAGE=de:en", false},
                      LanguageCase{"NothingSet", "", false}),
    [](const ::testing::TestParamInfo<LanguageCase>& row) { return std::string(row.param.name); });

// --- Real supernovae ---------------------------------------------------------------------------

TEST(RenderRealSupernovae, NamedAsTypedAndDrawnAsTheRedrawDrawsTheirEntry) {
  const Bitmap reference = ToBitmap(ReferenceImage());
  // The second call puts a blank where the name has a hyphen and adds blanks at both ends; the
  // third leaves out SN. Each must find the name as the table spells it.
  const struct {
    std::vector<std::string_view> arguments;
    std::string_view name;
  } calls[] = {
      {{"--supernova", "SNLS-04D1de", "-o", "p.png"}, "SNLS-04D1de"},
      {{"--supernova", " snls 04d1de ", "--stretch", "77", "-o", "p.png"}, "SNLS-04D1de"},
      {{"--supernova", "2007af", "--x", "120", "-o", "p.png"}, "SN 2007af"},
  };
  for (const auto& call : calls) {
    const ParsedArguments parsed = Parse(call.arguments);
    ASSERT_EQ(parsed.What, ParsedArguments::Action::Render) << parsed.Error;
    // A real supernova is handed on in a field of its own, so exactly one of the two pointers is
    // set.
    EXPECT_EQ(parsed.Request.Supernova, nullptr);
    ASSERT_NE(parsed.Request.Real, nullptr);
    EXPECT_EQ(parsed.Request.Real->Name, call.name);
  }
  // The five keep their own entries, even where a real name would match too.
  EXPECT_EQ(Parse({"--supernova", "1995K", "-o", "p.png"}).Request.Supernova,
            FindSupernova("SN 1995K"));
  EXPECT_EQ(Parse({"--supernova", "1995K", "-o", "p.png"}).Request.Real, nullptr);
  // The beginning of a name is not enough, even where longer names continue it. The message then
  // points to the list, as the real supernovae are too many to name in it.
  const ParsedArguments bad = Parse({"--supernova", "SNLS-04D1", "-o", "p.png"});
  EXPECT_EQ(bad.What, ParsedArguments::Action::Fail);
  EXPECT_NE(bad.Error.find("--list-supernovae"), std::string::npos) << bad.Error;

  // Every real supernova: the renderer's picture is the redraw of its entry over the reference,
  // its red is the drawing's, and the rest is the reference picture's.
  for (const RealSupernova& s : RealSupernovae()) {
    // Adds the name to every failure inside the loop, which would otherwise not tell which
    // supernova it concerns.
    SCOPED_TRACE(std::string(s.Name));
    const SupernovaRecord entry = RealSupernovaEntry(s);
    PlotState plot;
    CreateBackBuffer(plot, PlotWidth, PlotHeight);
    SelectSupernova(plot, entry);
    // The redraw and the renderer must use the same three positions; 200 and 0 are the vertical
    // position and the stretch, as in the call of RenderPlot below.
    FixedPlotHost host(reference, XScrollRange.Start, 200, 0);
    RedrawPlot(plot, host);
    const Bitmap picture = RenderPlot(entry, XScrollRange.Start, 200, 0, reference);
    ASSERT_EQ(picture, plot.BackBuffer);
    int red = 0;
    for (std::int32_t y = 0; y < PlotHeight; ++y) {
      for (std::int32_t x = 0; x < PlotWidth; ++x) {
        // Red, white and background are told apart as in the test of the single picture. A
        // difference ends the test at the first wrong pixel.
        const Color c = picture.Pixel(x, y);
        if (c == PureRed) {
          ++red;
        } else if (c != White) {
          ASSERT_EQ(c, reference.Pixel(x, y)) << x << "," << y;
        }
      }
    }
    EXPECT_GT(red, 1000);
  }
}

TEST(RenderRealSupernovae, TheListNamesEveryChoosableSupernova) {
  EXPECT_EQ(Parse({"--list-supernovae"}).What, ParsedArguments::Action::List);
  // The list accepts a class code beside it, which adds the unknowns of that class; the other
  // options tried below are refused.
  const ParsedArguments withCode = Parse({"--list-supernovae", "--class-code", "rfe8cv"});
  ASSERT_EQ(withCode.What, ParsedArguments::Action::List) << withCode.Error;
  EXPECT_EQ(withCode.Request.ClassCode, ParseClassCode("RFE8CV").Value);
  for (const auto& [arguments, mentions] :
       std::initializer_list<std::pair<std::vector<std::string_view>, std::string_view>>{
           {{"--list-supernovae", "-o", "l.csv"}, "--list-supernovae und -o"},
           {{"--list-supernovae", "--supernova", "1997ck"}, "--list-supernovae und --supernova"},
           {{"--list-supernovae", "--class-code", "RFE8C"}, "ein Klassencode hat 6 Zeichen"},
           {{"--answer-key", "K7QM-2XTA-H3PW", "--list-supernovae"},
            "--answer-key und --list-supernovae"}}) {
    const ParsedArguments parsed = Parse(arguments);
    EXPECT_EQ(parsed.What, ParsedArguments::Action::Fail) << mentions;
    EXPECT_NE(parsed.Error.find(mentions), std::string::npos) << parsed.Error;
  }

  // Cuts a table into its lines without their ends. Text left over after the last line end fails
  // the check, so the last row must be closed as well.
  const auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    // The mark takes three bytes in UTF-8. Without the cut, the first heading would not match.
    std::string rest = text.substr(3);  // after the byte order mark
    for (std::size_t end; (end = rest.find("\r\n")) != std::string::npos;) {
      out.push_back(rest.substr(0, end));
      rest.erase(0, end + 2);
    }
    EXPECT_EQ(rest, "");
    return out;
  };
  const std::vector<std::string> english = lines(SupernovaList({}, ".", Language::English));
  // One heading, the five catalogue entries and the real supernovae; without a class code no
  // unknowns are listed.
  ASSERT_EQ(english.size(), 1 + 5 + RealSupernovae().size());
  EXPECT_EQ(english[0], "Supernova,Survey,z from spectra,Band,effective wavelength in Å,Points");
  // A catalogue entry has no survey, band or wavelength. Those fields stay empty but keep their
  // separators, so every row has six columns.
  EXPECT_EQ(english[1], "SN 1995K,,0.478,,,14");
  EXPECT_EQ(english[4], "SN 2002kd,,0.735,,,4");
  // A real one: z as the analysis table gives it, the band's wavelength to the Angstrom.
  const RealSupernova& nearby = *FindRealSupernova("SN 2007af");
  // Row 6 is the first after the heading and the five catalogue entries. The number of points
  // comes from the data, so a new selection of points does not break the test.
  EXPECT_EQ(english[6], "SN 2007af,CfA3,0.00552,B,4356," + std::to_string(nearby.Points.size()));
  const RealSupernova& last = RealSupernovae().back();
  // The comma is compared too, so a longer name with the same beginning would not pass.
  EXPECT_EQ(english.back().substr(0, last.Name.size() + 1), std::string(last.Name) + ",");

  const std::vector<std::string> german =
      lines(SupernovaList(ParseClassCode("RFE8CV").Value, ",", Language::German));
  // With a class code its five unknowns follow at the end, after the real supernovae.
  ASSERT_EQ(german.size(), 1 + 5 + RealSupernovae().size() + 5);
  EXPECT_EQ(german[0],
            "Supernova;Durchmusterung;z aus Spektren;Band;effektive Wellenlänge in Å;Punkte");
  // In the German table the semicolon separates the columns, and the z with its decimal comma is
  // expected in quotation marks.
  EXPECT_EQ(german[6], "SN 2007af;CfA3;\"0,00552\";B;4356;" + std::to_string(nearby.Points.size()));
  const UnknownClass unknowns = UnknownSupernovae(ParseClassCode("RFE8CV").Value.value());
  // The row of an unknown gives its name and its number of points. The z stays empty, because
  // finding it is not to be spoilt by the list.
  EXPECT_EQ(german.back(),
            "Unbekannte Supernova E;;;;;" + std::to_string(unknowns[4].Entry.PointCount));
  // Every name in the list is one that --supernova takes (the unknowns with the class code).
  for (std::size_t i = 1; i < 6 + RealSupernovae().size(); ++i) {
    const std::string name = german[i].substr(0, german[i].find(';'));
    EXPECT_TRUE(FindSupernovaAsTyped(name) != nullptr || FindRealSupernovaAsTyped(name) != nullptr)
        << name;
  }
}

TEST_F(RenderFiles, ProgramListsAndDrawsTheRealSupernovae) {
  const std::string log = logs.filePath("errors.txt").toStdString();
  const std::string out = Path("real.png");
  // The stretch alone is given, so the expected picture uses the start positions 306 and 372, as
  // for a catalogue entry.
  ASSERT_EQ(RunProgram("--supernova 'DES-1262214' --stretch 80 -o '" + out + "'", log), 0)
      << Contents(log);
  EXPECT_EQ(ToBitmap(QImage(QString::fromStdString(out), "PNG")),
            RenderPlot(RealSupernovaEntry(*FindRealSupernova("DES-1262214")), 306, 372, 80,
                       ToBitmap(ReferenceImage())));
  const std::string list = logs.filePath("list.csv").toStdString();
  const std::string command = std::string(kClearedLanguage) + "LANG=en_US.UTF-8 '" +
                              LICHTKURVEN_RENDER_PROGRAM + "' --list-supernovae --class-code " +
                              "RFE8CV >'" + list + "' 2>'" + log + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Contents(log);
  // The list is compared as a whole with the function's own result, byte order mark included, so
  // the program may add nothing before or after it.
  EXPECT_EQ(Contents(list), SupernovaList(ParseClassCode("RFE8CV").Value, ".", Language::English));
  const std::string closed =
      std::string("'") + LICHTKURVEN_RENDER_PROGRAM + "' --list-supernovae >/dev/full 2>/dev/null";
  const int full = std::system(closed.c_str());
  EXPECT_TRUE(WIFEXITED(full) && WEXITSTATUS(full) == 1);
}

TEST(RenderOutput, StreamWriterGivesThePngAndReportsAFailedStream) {
  const Bitmap picture =
      RenderPlot(*FindSupernova("SN 1995K"), 306, 372, 0, ToBitmap(ReferenceImage()));
  std::ostringstream out;
  std::string error;
  ASSERT_TRUE(WritePng(picture, out, error)) << error;
  const std::string data = out.str();
  // The stream's content is decoded from memory, so this checks the writer without a file in
  // between.
  EXPECT_EQ(ToBitmap(QImage::fromData(reinterpret_cast<const uchar*>(data.data()),
                                      static_cast<int>(data.size()), "PNG")),
            picture);
  std::ostringstream broken;
  // The stream is broken before the first byte, so the failure has to come from the state of the
  // stream. The message names standard output, which is where the program uses this form of the
  // writer.
  broken.setstate(std::ios::badbit);
  EXPECT_FALSE(WritePng(picture, broken, error));
  EXPECT_NE(error.find("Standardausgabe"), std::string::npos) << error;
}

}  // namespace
}  // namespace lk::render
