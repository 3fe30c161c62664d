#include "tools/render/render.h"

#include <QBuffer>
#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>

#include "assets/pictures.h"
#include "plot/geometry.h"
#include "plot/redraw.h"

namespace lk::render {

namespace {

// An option that sets a scroll position, and the range of its scroll bar.
struct PositionOption {
  std::string_view Option;
  ScrollRange Range;
};
constexpr PositionOption XOption{"--x", XScrollRange};
constexpr PositionOption YOption{"--y", YScrollRange};
constexpr PositionOption StretchOption{"--stretch", StretchRange};

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.push_back('"');
  quoted.append(text);
  quoted.push_back('"');
  return quoted;
}

std::string KnownSupernovae() {
  std::string list;
  for (const SupernovaRecord& entry : SupernovaCatalogue) {
    if (!list.empty()) {
      list += ", ";
    }
    list += Quoted(Designation(entry));
  }
  return list;
}

// "-50 bis 500": the positions a scroll bar can take.
std::string RangeText(const ScrollRange& range) {
  return std::to_string(range.Minimum) + " bis " + std::to_string(range.Maximum);
}

// The end of an option's help line: its range and its start position.
std::string RangeAndStart(const ScrollRange& range, std::string_view note = {}) {
  return RangeText(range) + std::string(note) + " (Start: " + std::to_string(range.Start) + ")\n";
}

// A whole decimal number in the range, or a message saying what is wrong.
std::optional<std::int32_t> ParsePosition(const PositionOption& option, std::string_view text,
                                          std::string& error) {
  const ScrollRange& range = option.Range;
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, status] = std::from_chars(text.data(), end, value);
  if (text.empty() || status == std::errc::invalid_argument || stop != end) {
    error = std::string(option.Option) + " erwartet eine ganze Zahl, nicht " + Quoted(text) + ".";
    return std::nullopt;
  }
  if (status == std::errc::result_out_of_range || value < range.Minimum || value > range.Maximum) {
    error = std::string(option.Option) + " " + std::string(text) +
            " liegt außerhalb des Bereichs " + RangeText(range) + ".";
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::string Usage() {
  std::string text =
      "Aufruf: lichtkurven-render --supernova BEZEICHNUNG [--x X] [--y Y] [--stretch S] "
      "-o DATEI.png\n"
      "\n"
      "Zeichnet das Bild des Zeichenfelds (750 x 670 Pixel) für eine Supernova und die drei\n"
      "Schieberegler-Stellungen, wie es das Programm zeigt, und speichert es als PNG-Datei.\n"
      "Ohne --x, --y oder --stretch gilt die Startstellung des Reglers im Programm.\n"
      "\n"
      "  --supernova BEZEICHNUNG  eine von " +
      KnownSupernovae() + ";\n" +
      "                           auch klein oder ohne \"SN\" geschrieben, etwa 1997ck\n";
  text += "  --x X                    horizontale Verschiebung, " + RangeAndStart(XScrollRange);
  text += "  --y Y                    vertikale Verschiebung, " + RangeAndStart(YScrollRange);
  text +=
      "  --stretch S              Stauchung, " + RangeAndStart(StretchRange, ", also z = S / 100");
  text +=
      "  -o, --output DATEI.png   die Ausgabedatei; sie wird ersetzt, wenn es sie schon gibt;\n"
      "                           \"-\" schreibt das Bild auf die Standardausgabe\n"
      "  -h, --help               diese Hilfe\n"
      "  -v, --version            die Version des Programms\n"
      "\n"
      "Ein Wert kann auch mit \"=\" angehängt werden, etwa --x=306.\n"
      "\n"
      "Beispiel: lichtkurven-render --supernova \"SN 1997ck\" --stretch 50 -o plot.png\n";
  return text;
}

const SupernovaRecord* FindSupernovaAsTyped(std::string_view typed) {
  const auto trim = [](std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
      text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
      text.remove_suffix(1);
    }
    return text;
  };
  // The designation without its "SN" and the spaces around it.
  const auto number = [&trim](std::string_view text) {
    text = trim(text);
    if (text.size() >= 2 && (text[0] == 'S' || text[0] == 's') &&
        (text[1] == 'N' || text[1] == 'n')) {
      text = trim(text.substr(2));
    }
    return text;
  };
  const auto sameIgnoringCase = [](std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char p, char q) { return lower(p) == lower(q); });
  };
  const std::string_view wanted = number(typed);
  if (wanted.empty()) {
    return nullptr;
  }
  for (const SupernovaRecord& entry : SupernovaCatalogue) {
    if (sameIgnoringCase(number(Designation(entry)), wanted)) {
      return &entry;
    }
  }
  return nullptr;
}

ParsedArguments ParseArguments(std::span<const std::string_view> arguments) {
  ParsedArguments result;
  const auto fail = [&result](std::string message) {
    result.What = ParsedArguments::Action::Fail;
    result.Error = std::move(message);
    return result;
  };

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
  const QCommandLineOption supernova(QStringLiteral("supernova"), {}, QStringLiteral("name"));
  const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, {},
                                  QStringLiteral("file"));
  const QCommandLineOption x(QStringLiteral("x"), {}, QStringLiteral("x"));
  const QCommandLineOption y(QStringLiteral("y"), {}, QStringLiteral("y"));
  const QCommandLineOption stretch(QStringLiteral("stretch"), {}, QStringLiteral("s"));
  parser.addOptions({help, version, supernova, output, x, y, stretch});

  QStringList list{QStringLiteral("lichtkurven-render")};
  for (const std::string_view argument : arguments) {
    list.append(QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size())));
  }
  const bool parsed = parser.parse(list);
  // Help and version win over everything else on the line, as users expect.
  if (parser.isSet(help)) {
    result.What = ParsedArguments::Action::Help;
    return result;
  }
  if (parser.isSet(version)) {
    result.What = ParsedArguments::Action::Version;
    return result;
  }
  if (!parsed) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      const QString& name = unknown.front();
      return fail("Unbekannte Option " +
                  Quoted((name.size() == 1 ? "-" : "--") + name.toStdString()) + ".");
    }
    // The only other failure: an option that takes a value stands last, without one.
    return fail(std::string(arguments.back()) + " fehlt der Wert.");
  }
  if (!parser.positionalArguments().isEmpty()) {
    return fail("Unbekanntes Argument " +
                Quoted(parser.positionalArguments().front().toStdString()) + ".");
  }
  // One value of an option, or a message when it is given more than once.
  std::string error;
  const auto single = [&parser, &error](const QCommandLineOption& option,
                                        std::string_view shown) -> std::optional<std::string> {
    const QStringList values = parser.values(option);
    if (values.size() > 1) {
      error = std::string(shown) + " ist mehr als einmal angegeben.";
      return std::nullopt;
    }
    return values.isEmpty() ? std::string() : values.front().toStdString();
  };
  const struct {
    const QCommandLineOption& Option;
    const PositionOption& Position;
    std::int32_t& Target;
  } positions[] = {{x, XOption, result.Request.X},
                   {y, YOption, result.Request.Y},
                   {stretch, StretchOption, result.Request.Stretch}};
  for (const auto& p : positions) {
    const std::optional<std::string> value = single(p.Option, p.Position.Option);
    if (!value) {
      return fail(error);
    }
    if (parser.isSet(p.Option)) {
      const std::optional<std::int32_t> position = ParsePosition(p.Position, *value, error);
      if (!position) {
        return fail(error);
      }
      p.Target = *position;
    }
  }
  const std::optional<std::string> name = single(supernova, "--supernova");
  if (!name) {
    return fail(error);
  }
  if (!parser.isSet(supernova)) {
    return fail("Die Angabe --supernova fehlt.");
  }
  result.Request.Supernova = FindSupernovaAsTyped(*name);
  if (result.Request.Supernova == nullptr) {
    return fail("Unbekannte Supernova " + Quoted(*name) + "; bekannt sind " + KnownSupernovae() +
                ".");
  }
  const std::optional<std::string> path = single(output, "-o");
  if (!path) {
    return fail(error);
  }
  if (!parser.isSet(output)) {
    return fail("Die Angabe -o fehlt.");
  }
  if (path->empty()) {
    return fail("-o braucht einen Dateinamen.");
  }
  result.Request.Output = *path;
  result.What = ParsedArguments::Action::Render;
  return result;
}

Bitmap RenderPlot(const SupernovaRecord& entry, std::int32_t x, std::int32_t y,
                  std::int32_t stretch, const Bitmap& reference) {
  if (BackBuffer.Width() != PlotWidth || BackBuffer.Height() != PlotHeight) {
    CreateBackBuffer(PlotWidth, PlotHeight);
  }
  SelectSupernova(entry);
  FixedPlotHost host(reference, x, y, stretch);
  RedrawPlot(host);
  return host.Presented();
}

bool WritePng(const Bitmap& picture, const std::string& path, std::string& error) {
  const QImage image = ImageView(picture);
  QSaveFile file(QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())));
  const auto fileError = [&] {
    error = "Die Datei " + Quoted(path) +
            " kann nicht geschrieben werden: " + file.errorString().toStdString() + ".";
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) {
    return fileError();
  }
  if (!image.save(&file, "PNG")) {
    file.cancelWriting();
    error = "Das Bild kann nicht als PNG in " + Quoted(path) + " geschrieben werden.";
    return false;
  }
  if (!file.commit()) {
    return fileError();
  }
  return true;
}

bool WritePng(const Bitmap& picture, std::ostream& out, std::string& error) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (!ImageView(picture).save(&buffer, "PNG")) {
    error = "Das Bild kann nicht als PNG kodiert werden.";
    return false;
  }
  out.write(data.constData(), static_cast<std::streamsize>(data.size()));
  out.flush();
  if (!out) {
    error = "Das Bild kann nicht auf die Standardausgabe geschrieben werden.";
    return false;
  }
  return true;
}

int Run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  const ParsedArguments parsed = ParseArguments(arguments);
  if (parsed.What == ParsedArguments::Action::Help) {
    out << Usage();
    return 0;
  }
  if (parsed.What == ParsedArguments::Action::Version) {
    out << "lichtkurven-render " LICHTKURVEN_VERSION "\n";
    return 0;
  }
  if (parsed.What == ParsedArguments::Action::Fail) {
    err << "lichtkurven-render: " << parsed.Error << "\n"
        << "Hilfe: lichtkurven-render --help\n";
    return 2;
  }
  const Request& request = parsed.Request;
  const Bitmap reference = ToBitmap(ReferenceImage());
  const Bitmap picture =
      RenderPlot(*request.Supernova, request.X, request.Y, request.Stretch, reference);
  std::string error;
  const bool written = request.Output == "-" ? WritePng(picture, out, error)
                                             : WritePng(picture, request.Output, error);
  if (!written) {
    err << "lichtkurven-render: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace lk::render
