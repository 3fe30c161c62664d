#include "tools/render/render.h"

#include <QImage>
#include <QSaveFile>
#include <QString>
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
      "Aufruf: lichtkurven-render --supernova BEZEICHNUNG --x X --y Y --stretch S -o DATEI.png\n"
      "\n"
      "Zeichnet das Bild des Zeichenfelds (750 x 670 Pixel) für eine Supernova und die drei\n"
      "Schieberegler-Stellungen, wie es das Programm zeigt, und speichert es als PNG-Datei.\n"
      "\n"
      "  --supernova BEZEICHNUNG  eine von " +
      KnownSupernovae() + "\n";
  text += "  --x X                    horizontale Verschiebung, " + RangeAndStart(XScrollRange);
  text += "  --y Y                    vertikale Verschiebung, " + RangeAndStart(YScrollRange);
  text +=
      "  --stretch S              Stauchung, " + RangeAndStart(StretchRange, ", also z = S / 100");
  text +=
      "  -o DATEI.png             die Ausgabedatei; sie wird ersetzt, wenn es sie schon gibt\n"
      "  -h, --help               diese Hilfe\n"
      "\n"
      "Beispiel: lichtkurven-render --supernova \"SN 1997ck\" --x 306 --y 372 --stretch 50 "
      "-o plot.png\n";
  return text;
}

ParsedArguments ParseArguments(std::span<const std::string_view> arguments) {
  ParsedArguments result;
  for (const std::string_view argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      result.What = ParsedArguments::Action::Help;
      return result;
    }
  }
  const auto fail = [&result](std::string message) {
    result.What = ParsedArguments::Action::Fail;
    result.Error = std::move(message);
    return result;
  };
  bool haveSupernova = false, haveX = false, haveY = false, haveStretch = false, haveOutput = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    bool* seen = nullptr;
    if (option == "--supernova") {
      seen = &haveSupernova;
    } else if (option == "--x") {
      seen = &haveX;
    } else if (option == "--y") {
      seen = &haveY;
    } else if (option == "--stretch") {
      seen = &haveStretch;
    } else if (option == "-o") {
      seen = &haveOutput;
    } else {
      return fail("Unbekanntes Argument " + Quoted(option) + ".");
    }
    if (*seen) {
      return fail(std::string(option) + " ist mehr als einmal angegeben.");
    }
    if (i + 1 >= arguments.size()) {
      return fail(std::string(option) + " fehlt der Wert.");
    }
    *seen = true;
    const std::string_view value = arguments[++i];
    std::string error;
    if (option == "--supernova") {
      result.Request.Supernova = FindSupernova(value);
      if (result.Request.Supernova == nullptr) {
        return fail("Unbekannte Supernova " + Quoted(value) + "; bekannt sind " +
                    KnownSupernovae() + ".");
      }
    } else if (option == "-o") {
      if (value.empty()) {
        return fail("-o braucht einen Dateinamen.");
      }
      result.Request.Output = std::string(value);
    } else {
      const PositionOption& target = option == "--x"   ? XOption
                                     : option == "--y" ? YOption
                                                       : StretchOption;
      const std::optional<std::int32_t> position = ParsePosition(target, value, error);
      if (!position) {
        return fail(error);
      }
      (option == "--x"   ? result.Request.X
       : option == "--y" ? result.Request.Y
                         : result.Request.Stretch) = *position;
    }
  }
  const std::pair<bool, std::string_view> required[] = {{haveSupernova, "--supernova"},
                                                        {haveX, "--x"},
                                                        {haveY, "--y"},
                                                        {haveStretch, "--stretch"},
                                                        {haveOutput, "-o"}};
  for (const auto& [present, option] : required) {
    if (!present) {
      return fail("Die Angabe " + std::string(option) + " fehlt.");
    }
  }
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

int Run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  const ParsedArguments parsed = ParseArguments(arguments);
  if (parsed.What == ParsedArguments::Action::Help) {
    out << Usage();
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
  if (!WritePng(picture, request.Output, error)) {
    err << "lichtkurven-render: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace lk::render
