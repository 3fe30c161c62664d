/*
 * Gathers the tables of a class's students and evaluates them per supernova: mean, spread and,
 * with a matching teacher's key, the deviation from the true stretch. Add and SetKey fill the
 * state; the results are not stored but worked out from it on each call. Supernovae computes the
 * values, Content turns them into translated lines and tables, and Table turns that content into
 * sheet rows for Csv and Ods, while OverviewContentJson writes the same content as JSON.
 * Arithmetic stays in scaled integers up to the text, so that rounding is exact.
 */
#include "form/class_overview.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "form/csv_field.h"
#include "form/evaluation_json.h"
#include "form/ods.h"
#include "model/unknowns.h"
#include "plot/geometry.h"
#include "texts/translate.h"

namespace lk {

namespace {

constexpr std::string_view Context = "lk::Overview";

std::string_view T(std::string_view german, Language language) {
  return Translate(Context, german, language);
}

// One past the last unknown's index; the unknowns take up a closed block of indices from
// UnknownIndexBase on.
constexpr std::int32_t UnknownEnd = UnknownIndexBase + static_cast<std::int32_t>(UnknownsPerClass);

bool IsUnknown(std::int32_t index) {
  return index >= UnknownIndexBase && index < UnknownEnd;
}

// A row counts only if its index names a data page entry or an unknown and its three settings lie
// within the ranges of their scroll bars, both ends included. Later code relies on this and does
// not check the rows again.
bool IsOverviewEstimate(const LabEstimate& row) {
  const auto in = [](std::int32_t v, const ScrollRange& range) {
    return v >= range.Minimum && v <= range.Maximum;
  };
  return ((row.Index >= 0 && row.Index < LabEntryCount) || IsUnknown(row.Index)) &&
         in(row.X, XScrollRange) && in(row.Y, YScrollRange) && in(row.Stretch, StretchRange);
}

// The file's name is left out on purpose: the same table saved under a second name must still be
// recognised. The rows are compared in order, so the same rows in another order count as different
// content.
bool SameContent(const LabFile& a, const LabFile& b) {
  return a.Rows == b.Rows && a.StudentName == b.StudentName && a.ClassCode == b.ClassCode;
}

// numerator / denominator (denominator > 0) rounded half away from zero.
std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
  // Doubling both sides adds the half without a fraction, and working on the magnitude makes
  // negative halves round away from zero as well. For -5 / 2 this is (10 + 2) / 4 = 3, so the
  // result is -3.
  const std::int64_t magnitude = (std::abs(numerator) * 2 + denominator) / (denominator * 2);
  return numerator < 0 ? -magnitude : magnitude;
}

// The sample standard deviation of values in hundredths, in thousandths rounded half up:
// s^2 = (n S2 - S1^2) / (n (n - 1)) in hundredths squared, so the thousandths k are the integer
// with (2k - 1)^2 D <= 400 N < (2k + 1)^2 D, N = n S2 - S1^2, D = n (n - 1).
std::int32_t SpreadThousandths(const std::vector<std::int64_t>& values) {
  // Needs at least two values, as D is zero for a single one. For 10 and 13 the sums are 23 and
  // 269, so N = 2 * 269 - 529 = 9 and D = 2; the root of 100 * 9 / 2 is 21.2, and k = 21 stands
  // for a spread of 0.021.
  const auto n = static_cast<std::int64_t>(values.size());
  std::int64_t s1 = 0;
  std::int64_t s2 = 0;
  for (const std::int64_t v : values) {
    s1 += v;
    s2 += v * v;
  }
  const std::int64_t N = n * s2 - s1 * s1;
  const std::int64_t D = n * (n - 1);
  // A first guess in double (long double costs the page a software floating point); the loops
  // make it exact.
  auto k = static_cast<std::int64_t>(
      std::llround(std::sqrt(100.0 * static_cast<double>(N) / static_cast<double>(D))));
  // The check for k > 0 is needed when all values are equal: N is then 0 and the square of 2k - 1
  // stays positive below zero too, so the loop would never end.
  while (k > 0 && (2 * k - 1) * (2 * k - 1) * D > 400 * N) {
    --k;
  }
  // Equality moves k up as well, which is what rounds an exact half up.
  while ((2 * k + 1) * (2 * k + 1) * D <= 400 * N) {
    ++k;
  }
  return static_cast<std::int32_t>(k);
}

// The plus sign is added only on request and only above zero, so that a deviation of zero carries
// no sign.
std::string Decimal(std::int64_t scaled, int decimals, std::string_view separator,
                    bool sign = false) {
  const std::string text = ScaledDecimalText(scaled, decimals, false, separator);
  return sign && scaled > 0 ? "+" + text : text;
}

OverviewCell NumberCell(std::string text) {
  return OverviewCell{std::move(text), true};
}
OverviewCell TextCell(std::string text) {
  return OverviewCell{std::move(text), false};
}

// --- The CSV's fields --------------------------------------------------------------------------

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// --- Files -------------------------------------------------------------------------------------

OverviewAdded ClassOverview::Add(LabFile file, std::string shownName) {
  // Unusable rows go first, so that the comparison of contents below and the row count shown later
  // see only the rows that can count.
  std::erase_if(file.Rows, [](const LabEstimate& row) { return !IsOverviewEstimate(row); });
  if (shownName.empty()) {
    shownName = file.Name;
  }
  for (Entry& entry : files_) {
    // A file of a known name takes the old one's place and keeps its position in the list. This
    // comes before the comparison of contents, so the answer is Replaced even if the new content
    // equals that of another file.
    if (entry.File.Name == file.Name) {
      entry = Entry{std::move(file), std::move(shownName)};
      return OverviewAdded::Replaced;
    }
  }
  // Must be worked out before the push, which moves the file away and would put the entry itself
  // among those compared. A file with known content is still kept and listed; it is left out
  // later, when values and codes are collected.
  const bool same = std::any_of(files_.begin(), files_.end(),
                                [&](const Entry& entry) { return SameContent(entry.File, file); });
  files_.push_back(Entry{std::move(file), std::move(shownName)});
  return same ? OverviewAdded::SameContent : OverviewAdded::Added;
}

bool ClassOverview::Remove(std::size_t position) {
  if (position >= files_.size()) {
    return false;
  }
  // The files behind it move down by one, so positions taken earlier, such as those in
  // OverviewValue, no longer fit. If the first of several equal files goes, the next one starts to
  // count in its place.
  files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(position));
  return true;
}

std::optional<std::size_t> ClassOverview::SameContentAs(std::size_t position) const {
  // Only earlier files are searched, so the first of several equal files has no match and is the
  // one that counts. With files 0, 1 and 2 all equal, positions 1 and 2 both give 0. A position
  // past the end gives nothing.
  for (std::size_t i = 0; i < position && position < files_.size(); ++i) {
    if (SameContent(files_[i].File, files_[position].File)) {
      return i;
    }
  }
  return std::nullopt;
}

// --- The key -----------------------------------------------------------------------------------

OverviewKeyState ClassOverview::SetKey(std::string_view typed) {
  // Both are cleared first, so that at most one of them is ever set and nothing of the previous
  // key remains. KeyState and Content rely on this.
  keyCode_.reset();
  keyError_.reset();
  // An empty text passes this test too and simply removes the key.
  if (std::all_of(typed.begin(), typed.end(), [](char c) { return c == ' ' || c == '\t'; })) {
    return OverviewKeyState::None;
  }
  const CodeParse<TeacherKey> parsed = ParseTeacherKey(typed);
  if (!parsed.Value) {
    keyError_ = parsed.Error;
    return OverviewKeyState::Malformed;
  }
  // Only the class code is kept; the key itself is not stored.
  keyCode_ = ClassCodeOf(*parsed.Value);
  return KeyState();
}

// Worked out on each call, because adding or removing files can change the answer without a new
// key: a key that matched becomes OtherCode when the last file with its code is removed.
OverviewKeyState ClassOverview::KeyState() const {
  if (keyError_) {
    return OverviewKeyState::Malformed;
  }
  if (!keyCode_) {
    return OverviewKeyState::None;
  }
  const std::vector<std::string> codes = ClassCodes();
  return std::find(codes.begin(), codes.end(), CodeText(*keyCode_)) != codes.end()
             ? OverviewKeyState::Matches
             : OverviewKeyState::OtherCode;
}

// The distinct codes in the order in which the files first bring them. Files without a code and
// repeated contents add none.
std::vector<std::string> ClassOverview::ClassCodes() const {
  std::vector<std::string> codes;
  for (std::size_t i = 0; i < files_.size(); ++i) {
    const std::string& code = files_[i].File.ClassCode;
    if (!code.empty() && !SameContentAs(i) &&
        std::find(codes.begin(), codes.end(), code) == codes.end()) {
      codes.push_back(code);
    }
  }
  return codes;
}

// --- Values ------------------------------------------------------------------------------------

std::vector<OverviewSupernova> ClassOverview::Supernovae() const {
  std::vector<OverviewSupernova> result;
  // Appends the result for one supernova, or nothing if no file has a value for it. An unknown is
  // a different object in each class, so its values come only from files with the given code; for
  // an entry of the data page the code plays no part and all files are joined.
  const auto collect = [&](std::int32_t index, const std::string& code) {
    OverviewSupernova supernova{index, IsUnknown(index) ? code : std::string(), {}, 0, {}, {}, {}};
    for (std::size_t f = 0; f < files_.size(); ++f) {
      const LabFile& file = files_[f].File;
      if (SameContentAs(f) || (IsUnknown(index) && file.ClassCode != code)) {
        continue;
      }
      // The search does not stop at the first hit: a file with two rows for the same supernova
      // adds two values. The file is noted by its position in files_.
      for (const LabEstimate& row : file.Rows) {
        if (row.Index == index) {
          supernova.Values.push_back(OverviewValue{f, LightHundredths(row), std::nullopt});
        }
      }
    }
    // This return also keeps n above zero for the divisions below.
    if (supernova.Values.empty()) {
      return;
    }
    std::vector<std::int64_t> values;
    std::int64_t sum = 0;
    for (const OverviewValue& value : supernova.Values) {
      values.push_back(value.ZHundredths);
      sum += value.ZHundredths;
    }
    const auto n = static_cast<std::int64_t>(values.size());
    // The factor 10 turns hundredths into thousandths before the division, so that the third
    // decimal is not lost. Values 10, 11 and 11 sum to 32, and 320 / 3 rounds to 107, a mean of
    // 0.107.
    supernova.MeanThousandths = static_cast<std::int32_t>(RoundedQuotient(sum * 10, n));
    if (n > 1) {
      supernova.SpreadThousandths = SpreadThousandths(values);
    }
    // The true stretch is known only for unknowns of the key's own class. For all others the
    // optional fields stay empty, which Content shows as empty cells.
    if (IsUnknown(index) && keyCode_ && CodeText(*keyCode_) == code) {
      const UnknownClass unknowns = UnknownSupernovae(*keyCode_);
      const std::int32_t w =
          unknowns[static_cast<std::size_t>(index - UnknownIndexBase)].StretchHundredths;
      supernova.StretchHundredths = w;
      // Taken from the sum and not from the rounded mean, so that it is rounded only once. With
      // the sum 32 of three values and w = 10 this is (32 - 30) * 10 / 3, rounded to 7, or 0.007.
      supernova.MeanDeviationThousandths =
          static_cast<std::int32_t>(RoundedQuotient((sum - n * w) * 10, n));
      for (OverviewValue& value : supernova.Values) {
        value.DeviationHundredths = value.ZHundredths - w;
      }
    }
    result.push_back(std::move(supernova));
  };
  // This order is the one the tables show: first the data page's entries, then the unknowns
  // grouped by class code, and last those from files without a code.
  for (const std::int32_t index : DataPageOrder()) {
    collect(index, {});
  }
  std::vector<std::string> codes = ClassCodes();
  // Unknowns in files that name no code stand apart as well.
  codes.emplace_back();
  for (const std::string& code : codes) {
    for (std::int32_t index = UnknownIndexBase; index < UnknownEnd; ++index) {
      collect(index, code);
    }
  }
  return result;
}

std::vector<CsvFileError> AddOverviewFiles(ClassOverview& overview,
                                           std::span<const CsvFileInput> files,
                                           std::span<const std::string> shownNames) {
  std::vector<CsvFileError> errors;
  for (std::size_t i = 0; i < files.size(); ++i) {
    // A file that can't be read is noted with its position in the input, and the others are still
    // taken in. Two inputs of the same name leave only the later one, as Add replaces by name.
    CsvReadResult read = ReadLabTable(files[i].Bytes);
    if (!read.Ok()) {
      errors.push_back(CsvFileError{i, *read.Error});
      continue;
    }
    LabFile file{files[i].Name, std::move(read.Rows), std::move(read.StudentName),
                 std::move(read.ClassCode)};
    // There may be fewer shown names than files; an empty one makes Add fall back on the file's
    // own name.
    overview.Add(std::move(file), i < shownNames.size() ? shownNames[i] : std::string());
  }
  return errors;
}

// --- Texts -------------------------------------------------------------------------------------

std::string_view OverviewTitle(Language language) {
  return T(LK_TRANSLATE("lk::Overview", "Klassenübersicht"), language);
}

std::string_view OverviewFileName(Language language) {
  return T(LK_TRANSLATE("lk::Overview", "klassenuebersicht"), language);
}

std::string OverviewKeyErrorText(const CodeError& error, Language language) {
  // Any problem other than a bad character is told as a wrong number of symbols.
  if (error.Problem == CodeProblem::BadCharacter) {
    return FillIn(T(LK_TRANSLATE("lk::Overview",
                                 "Kein Lehrerschlüssel: das Zeichen „%1“ an Stelle %2 gehört nicht "
                                 "dazu; erlaubt sind die Buchstaben außer I und O, die Ziffern 2 "
                                 "bis 9, Leerzeichen und Bindestriche."),
                    language),
                  {error.Character, std::to_string(error.Position)});
  }
  return FillIn(T(LK_TRANSLATE("lk::Overview",
                               "Kein Lehrerschlüssel: ein Lehrerschlüssel hat 12 Zeichen, hier "
                               "sind es %1."),
                  language),
                {std::to_string(error.Symbols)});
}

OverviewContent ClassOverview::Content(std::string_view decimalSeparator, Language language) const {
  OverviewContent content;
  content.Title = std::string(OverviewTitle(language));
  const std::vector<std::string> codes = ClassCodes();
  // With more than one code, a caption such as that of the first unknown would stand for several
  // objects, so the captions below then name the code.
  const bool mixed = codes.size() > 1;
  const std::vector<OverviewSupernova> supernovae = Supernovae();
  const OverviewKeyState keyState = KeyState();
  // The key's columns appear only if some file has its code; otherwise they would be empty in
  // every row.
  const bool withKey = keyState == OverviewKeyState::Matches;

  // The lines.
  std::size_t valueCount = 0;
  // Counts the values that enter the evaluation. A repeated file therefore raises the number of
  // files in the line below but not the number of values.
  for (const OverviewSupernova& supernova : supernovae) {
    valueCount += supernova.Values.size();
  }
  if (files_.empty()) {
    content.Lines.push_back(std::string(T(LK_TRANSLATE("lk::Overview",
                                                       "Noch keine Dateien: „Dateien öffnen…“ "
                                                       "öffnet die Tabellen, die die Schülerinnen "
                                                       "und Schüler gespeichert haben."),
                                          language)));
  } else {
    content.Lines.push_back(
        FillIn(T(LK_TRANSLATE("lk::Overview", "Dateien: %1; Werte: %2."), language),
               {std::to_string(files_.size()), std::to_string(valueCount)}));
  }
  std::string codeList;
  for (const std::string& code : codes) {
    codeList += (codeList.empty() ? "" : ", ") + code;
  }
  if (mixed) {
    content.Lines.push_back(
        FillIn(T(LK_TRANSLATE("lk::Overview",
                              "Die Dateien haben verschiedene Klassencodes: %1. Jeder Code hat "
                              "seine eigenen unbekannten Supernovae; sie stehen getrennt."),
                 language),
               {codeList}));
  } else if (codes.size() == 1) {
    content.Lines.push_back(FillIn(
        T(LK_TRANSLATE("lk::Overview", "Klassencode der Dateien: %1."), language), {codeList}));
  }
  // The state decides which optional may be read: Malformed occurs only with keyError_ set,
  // Matches and OtherCode only with keyCode_ set.
  switch (keyState) {
    case OverviewKeyState::None:
      break;
    case OverviewKeyState::Malformed:
      content.Lines.push_back(OverviewKeyErrorText(*keyError_, language));
      break;
    case OverviewKeyState::Matches:
      content.Lines.push_back(FillIn(
          T(LK_TRANSLATE("lk::Overview",
                         "Lehrerschlüssel zum Klassencode %1: Abweichung = z aus der Lichtkurve − "
                         "(w − 1), wobei w − 1 die Stauchung ist, bei der die rote Kurve genau "
                         "auf der Referenzkurve liegt."),
            language),
          {CodeText(*keyCode_)}));
      break;
    case OverviewKeyState::OtherCode:
      content.Lines.push_back(
          FillIn(T(LK_TRANSLATE("lk::Overview",
                                "Der Lehrerschlüssel gehört zum Klassencode %1, den keine der "
                                "Dateien hat: keine Abweichungen."),
                   language),
                 {CodeText(*keyCode_)}));
      break;
  }
  content.Lines.push_back(std::string(T(
      LK_TRANSLATE("lk::Overview",
                   "Streuung: die Standardabweichung der Stichprobe, s = √(Σ(z − z̄)² / (n − 1)); "
                   "bei nur einem Wert keine. Mittelwert und Streuung auf drei Stellen gerundet."),
      language)));

  const auto caption = [&](const OverviewSupernova& supernova) {
    if (!IsUnknown(supernova.Index)) {
      return std::string(DesignationOf(LabEstimate{supernova.Index, 0, 0, 0}));
    }
    std::string text(Translate(
        "lk::TForm1", UnknownCaption(static_cast<std::size_t>(supernova.Index - UnknownIndexBase)),
        language));
    // With a single code the line above has already named it, so the caption stays short. Values
    // without a code are marked in any case, even if no file has one.
    if (mixed || supernova.ClassCode.empty()) {
      text += " (";
      text += supernova.ClassCode.empty()
                  ? std::string(T(LK_TRANSLATE("lk::Overview", "ohne Klassencode"), language))
                  : supernova.ClassCode;
      text += ")";
    }
    return text;
  };

  // The files.
  content.Files.Caption = std::string(T(LK_TRANSLATE("lk::Overview", "Dateien"), language));
  content.Files.Header = {std::string(T(LK_TRANSLATE("lk::Overview", "Datei"), language)),
                          std::string(T(LK_TRANSLATE("lk::Overview", "Name"), language)),
                          std::string(T(LK_TRANSLATE("lk::Overview", "Klassencode"), language)),
                          std::string(T(LK_TRANSLATE("lk::Overview", "Werte"), language)),
                          std::string(T(LK_TRANSLATE("lk::Overview", "Hinweis"), language))};
  for (std::size_t f = 0; f < files_.size(); ++f) {
    const Entry& entry = files_[f];
    std::string note;
    if (const std::optional<std::size_t> same = SameContentAs(f)) {
      note = FillIn(
          T(LK_TRANSLATE("lk::Overview", "gleicher Inhalt wie %1: zählt nur einmal"), language),
          {files_[*same].Shown});
    }
    // The number is that of the file's own usable rows, also for a repeated file whose values are
    // not counted; the note beside it tells why the totals differ.
    content.Files.Rows.push_back(
        {TextCell(entry.Shown), TextCell(entry.File.StudentName), TextCell(entry.File.ClassCode),
         NumberCell(std::to_string(entry.File.Rows.size())), TextCell(std::move(note))});
  }

  // Per supernova.
  content.Supernovae.Caption =
      std::string(T(LK_TRANSLATE("lk::Overview", "Je Supernova"), language));
  content.Supernovae.Header = {
      std::string(T(LK_TRANSLATE("lk::Overview", "Supernova"), language)),
      std::string(T(LK_TRANSLATE("lk::Overview", "Werte"), language)),
      std::string(T(LK_TRANSLATE("lk::Overview", "Mittelwert von z"), language)),
      std::string(T(LK_TRANSLATE("lk::Overview", "Streuung"), language))};
  if (withKey) {
    content.Supernovae.Header.push_back(
        std::string(T(LK_TRANSLATE("lk::Overview", "w − 1"), language)));
    content.Supernovae.Header.push_back(
        std::string(T(LK_TRANSLATE("lk::Overview", "mittlere Abweichung"), language)));
  }
  for (const OverviewSupernova& supernova : supernovae) {
    // Each row needs as many cells as the header, four or with the key six. An empty text cell
    // therefore holds the place of a missing spread, and likewise of missing key values below.
    std::vector<OverviewCell> row{
        TextCell(caption(supernova)), NumberCell(std::to_string(supernova.Values.size())),
        NumberCell(Decimal(supernova.MeanThousandths, 3, decimalSeparator)),
        supernova.SpreadThousandths
            ? NumberCell(Decimal(*supernova.SpreadThousandths, 3, decimalSeparator))
            : TextCell({})};
    if (withKey) {
      row.push_back(supernova.StretchHundredths
                        ? NumberCell(Decimal(*supernova.StretchHundredths, 2, decimalSeparator))
                        : TextCell({}));
      row.push_back(
          supernova.MeanDeviationThousandths
              ? NumberCell(Decimal(*supernova.MeanDeviationThousandths, 3, decimalSeparator, true))
              : TextCell({}));
    }
    content.Supernovae.Rows.push_back(std::move(row));
  }

  // Every value.
  content.Values.Caption =
      std::string(T(LK_TRANSLATE("lk::Overview", "Werte der Schülerinnen und Schüler"), language));
  content.Values.Header = {
      std::string(T(LK_TRANSLATE("lk::Overview", "Supernova"), language)),
      std::string(T(LK_TRANSLATE("lk::Overview", "Name"), language)),
      std::string(T(LK_TRANSLATE("lk::Overview", "Datei"), language)),
      std::string(T(LK_TRANSLATE("lk::Overview", "z aus der Lichtkurve"), language))};
  if (withKey) {
    content.Values.Header.push_back(
        std::string(T(LK_TRANSLATE("lk::Overview", "Abweichung von w − 1"), language)));
  }
  for (const OverviewSupernova& supernova : supernovae) {
    for (const OverviewValue& value : supernova.Values) {
      // The position was stored by Supernovae in this same call, so it still fits files_.
      const Entry& entry = files_[value.File];
      std::vector<OverviewCell> row{TextCell(caption(supernova)), TextCell(entry.File.StudentName),
                                    TextCell(entry.Shown),
                                    NumberCell(Decimal(value.ZHundredths, 2, decimalSeparator))};
      // Deviations carry a plus sign: a value of 12 hundredths against a true 10 reads +0.02.
      if (withKey) {
        row.push_back(value.DeviationHundredths ? NumberCell(Decimal(*value.DeviationHundredths, 2,
                                                                     decimalSeparator, true))
                                                : TextCell({}));
      }
      content.Values.Rows.push_back(std::move(row));
    }
  }
  return content;
}

namespace {

// Commas are written before each element but the first, so empty lists come out valid. JsonString
// has to bring the quotes, as none are written around the texts here.
std::string TableJson(const OverviewTable& table) {
  std::string out = "{\"caption\":";
  out += JsonString(table.Caption);
  out += ",\"header\":[";
  for (std::size_t i = 0; i < table.Header.size(); ++i) {
    out += i > 0 ? "," : "";
    out += JsonString(table.Header[i]);
  }
  out += "],\"rows\":[";
  for (std::size_t r = 0; r < table.Rows.size(); ++r) {
    out += r > 0 ? ",[" : "[";
    for (std::size_t c = 0; c < table.Rows[r].size(); ++c) {
      const OverviewCell& cell = table.Rows[r][c];
      out += c > 0 ? ",{\"text\":" : "{\"text\":";
      out += JsonString(cell.Text);
      out += cell.Number ? ",\"number\":true}" : ",\"number\":false}";
    }
    out += "]";
  }
  out += "]}";
  return out;
}

}  // namespace

// The lines and the three tables keep their order, and the texts are passed on as Content formed
// them, numbers included, with the decimal separator chosen there.
std::string OverviewContentJson(const OverviewContent& content) {
  std::string out = "{\"title\":";
  out += JsonString(content.Title);
  out += ",\"lines\":[";
  for (std::size_t i = 0; i < content.Lines.size(); ++i) {
    out += i > 0 ? "," : "";
    out += JsonString(content.Lines[i]);
  }
  out += "],\"files\":";
  out += TableJson(content.Files);
  out += ",\"supernovae\":";
  out += TableJson(content.Supernovae);
  out += ",\"values\":";
  out += TableJson(content.Values);
  out += "}";
  return out;
}

std::vector<SheetRow> ClassOverview::Table(Language language) const {
  // The point is fixed here whatever the language, because the check below accepts no other mark;
  // for a decimal comma Csv passes the separator on to CsvTable.
  const OverviewContent content = Content(".", language);
  // A number cell holds a plain decimal; anything else a number column may show stays text.
  const auto cell = [](const OverviewCell& shown) {
    // One leading sign is set aside, then digits must stand on both sides of the point, if there
    // is one. "+0.007" passes as a number and keeps its sign in the cell, while ".5" or "1.2.3"
    // would stay text.
    std::string_view digits = shown.Text;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
      digits.remove_prefix(1);
    }
    const std::size_t point = digits.find('.');
    const auto allDigits = [](std::string_view part) {
      return !part.empty() &&
             std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const bool plain = point == std::string_view::npos ? allDigits(digits)
                                                       : allDigits(digits.substr(0, point)) &&
                                                             allDigits(digits.substr(point + 1));
    // An empty text gives an empty cell, not a cell that holds an empty text.
    if (shown.Text.empty()) {
      return SheetCell{};
    }
    return shown.Number && plain ? SheetCell::Number(shown.Text) : SheetCell::Text(shown.Text);
  };
  std::vector<SheetRow> rows;
  rows.push_back({SheetCell::Text(content.Title)});
  for (const std::string& line : content.Lines) {
    rows.push_back({SheetCell::Text(line)});
  }
  for (const OverviewTable* table : {&content.Files, &content.Supernovae, &content.Values}) {
    // An empty row sets each table off from what stands above it.
    rows.emplace_back();
    rows.push_back({SheetCell::Text(table->Caption)});
    // The reference holds only until the next row is added, so the header has to be filled before
    // the loop over the rows.
    SheetRow& header = rows.emplace_back();
    for (const std::string& title : table->Header) {
      header.push_back(SheetCell::Text(title));
    }
    for (const std::vector<OverviewCell>& row : table->Rows) {
      SheetRow& cells = rows.emplace_back();
      for (const OverviewCell& shown : row) {
        cells.push_back(cell(shown));
      }
    }
  }
  return rows;
}

std::string ClassOverview::Csv(Language language, CsvConvention convention) const {
  // With a decimal comma the fields are parted by semicolons, so that the two uses of the comma
  // don't meet.
  const bool comma = convention == CsvConvention::DecimalComma;
  return std::string(ByteOrderMark) +
         CsvTable(Table(language), comma ? ';' : ',', comma ? "," : ".");
}

std::string ClassOverview::Ods(Language language) const {
  Sheet sheet;
  sheet.Name = std::string(T(LK_TRANSLATE("lk::Overview", "Klassenübersicht"), language));
  sheet.Rows = Table(language);
  // Six widths, enough for the widest table: the one per supernova with the key's two extra
  // columns. All three tables share these columns, as they stand below each other on one sheet.
  sheet.ColumnWidths = {5.5, 4.5, 3.2, 3.2, 3.2, 3.2};
  return WriteOds(sheet);
}

}  // namespace lk
