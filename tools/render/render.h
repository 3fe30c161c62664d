#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/catalogue.h"
#include "model/class_code.h"
#include "model/real_supernovae.h"
#include "model/unknowns.h"
#include "plot/canvas.h"
#include "plot/geometry.h"
#include "texts/language.h"

namespace lk::render {

// The state of the plot that one call of the renderer draws; the scroll positions left out take
// the window's start positions.
struct Request {
  const SupernovaRecord* Supernova = nullptr;
  // A real supernova instead of one of the catalogue (Supernova is then null), drawn as its
  // entry (RealSupernovaEntry) is.
  const RealSupernova* Real = nullptr;
  std::int32_t X = XScrollRange.Start;        // position of xscrollbar, -50 to 500
  std::int32_t Y = YScrollRange.Start;        // position of yscrollbar, 0 to 460
  std::int32_t Stretch = StretchRange.Start;  // position of stretch, 0 to 150
  std::string Output;                         // path of the PNG file, "-" for standard output
  // Instead of a supernova, the evaluation diagram: the table file whose rows are drawn as the
  // own records, and the files of a class drawn beside them.
  std::optional<std::string> Evaluation;
  std::vector<std::string> Classes;
  // With a class code, Supernova is null and the plot shows the unknown of that class with the
  // index Unknown (0 for "Unbekannte Supernova A").
  std::optional<lk::ClassCode> ClassCode;
  std::size_t Unknown = 0;
  // Instead of a picture, the answer table of this teacher's key on standard output.
  std::optional<TeacherKey> AnswerKey;
  // Instead of a picture, the table of the supernovae that can be chosen (with ClassCode, the
  // class's unknowns too) on standard output.
  bool ListSupernovae = false;
};

struct ParsedArguments {
  enum class Action { Render, Answers, List, Help, Version, Fail };
  Action What = Action::Fail;
  lk::render::Request Request;
  std::string Error;  // what is wrong with the arguments, for Fail
};

// Reads the arguments after the program name:
//   --supernova "SN 1997ck" [--x 306] [--y 372] [--stretch 50] -o plot.png
// (also --x=306), or
//   --evaluation own.csv [--class a.csv]... -o diagram.png
// or
//   --class-code RFE8CV --supernova "Unbekannte Supernova A" [--x ...] -o plot.png
// (one of the class's unknown supernovae, drawn as a catalogue entry is), or
//   --answer-key K7QM-2XTA-H3PW
// (the key's class code and answer table, as CSV on standard output), or
//   --list-supernovae [--class-code RFE8CV]
// (the supernovae that --supernova names, as CSV on standard output), or --help (-h) or
// --version. --supernova, --evaluation, --answer-key or --list-supernovae (one of them) is
// required, and -o with the first two; each option but --class at most once; numbers are whole
// decimal numbers inside the range of their scroll bar; the positions belong to --supernova only.
// Keys and codes are read as the program reads them typed (any case, spaces and dashes).
ParsedArguments ParseArguments(std::span<const std::string_view> arguments);

// The entry a user means: the designation in any case, with or without "SN" and the space
// ("SN 1995K", "sn 1995k", "SN1995K", "1995K"). Null when no entry matches.
const SupernovaRecord* FindSupernovaAsTyped(std::string_view typed);

// The real supernova a user means (FindRealSupernova), when no catalogue entry is meant.
const RealSupernova* FindRealSupernovaAsTyped(std::string_view typed);

// The table of the supernovae that can be chosen, in the CSV convention of the decimal separator
// (as the lab's tables are saved) and with the header in the language: name, survey, z from the
// spectra, band, its effective wavelength in Angstrom and the number of points. The five of the
// catalogue first (their survey and band left empty), then the real ones by rising z, then with a
// class code its five unknowns (their z hidden, so left empty).
std::string SupernovaList(const std::optional<lk::ClassCode>& classCode,
                          std::string_view decimalSeparator, Language language);

// The help text.
std::string Usage();

// Draws the plot of one state over the reference picture, exactly as the window's redraw does,
// and returns the finished BackBuffer.
Bitmap RenderPlot(const SupernovaRecord& entry, std::int32_t x, std::int32_t y,
                  std::int32_t stretch, const Bitmap& reference);

// The evaluation diagram (DiagramWidth x DiagramHeight) as the evaluation page shows it: the rows
// of the table file at recordsPath as the own records (a later row of a supernova replacing an
// earlier one, as "Übernehmen" does), and the files at classPaths as the files opened beside
// them. None when a file cannot be read or is no such table; error then says why, naming the file.
std::optional<Bitmap> RenderEvaluation(const std::string& recordsPath,
                                       std::span<const std::string> classPaths,
                                       std::string_view decimalSeparator, Language language,
                                       std::string& error);

// Writes a bitmap as a PNG file. The data go to a temporary file in the same folder, which is
// renamed to the path only when complete, so a failure leaves no partial file. On failure returns
// false and says why in error.
bool WritePng(const Bitmap& picture, const std::string& path, std::string& error);

// Writes a bitmap as PNG data to a stream (standard output for "-o -"). On failure returns false
// and says why in error.
bool WritePng(const Bitmap& picture, std::ostream& out, std::string& error);

// The whole program: parses, renders over the built-in reference picture (or the evaluation
// diagram, with the decimal separator of the user's number format) and writes the file, or the PNG
// data to out for "-o -"; for --answer-key writes the answer table to out in the user's language
// and number format, as the lab's tables are saved, and for --list-supernovae the list of the
// supernovae in the same way. Returns the exit code: 0 on success and for
// --help and --version, 2 for bad arguments (a malformed key or class code among them; then
// nothing goes to out), 1 when a table file cannot be read or is no such table, or the picture
// cannot be written.
int Run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace lk::render
