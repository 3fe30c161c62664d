#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "model/catalogue.h"
#include "plot/canvas.h"

namespace lk::render {

// The state of the plot that one call of the renderer draws.
struct Request {
  const SupernovaRecord* Supernova = nullptr;
  std::int32_t X = 0;        // position of xscrollbar, -50 to 500
  std::int32_t Y = 0;        // position of yscrollbar, 0 to 460
  std::int32_t Stretch = 0;  // position of stretch, 0 to 150
  std::string Output;        // path of the PNG file
};

struct ParsedArguments {
  enum class Action { Render, Help, Fail };
  Action What = Action::Fail;
  lk::render::Request Request;
  std::string Error;  // what is wrong with the arguments, for Fail
};

// Reads the arguments after the program name:
//   --supernova "SN 1997ck" --x 306 --y 372 --stretch 50 -o plot.png
// or --help (-h). Every option is required once; numbers are whole decimal numbers inside the
// range of their scroll bar.
ParsedArguments ParseArguments(std::span<const std::string_view> arguments);

// The help text.
std::string Usage();

// Draws the plot of one state over the reference picture, exactly as the window's redraw does,
// and returns the finished BackBuffer.
Bitmap RenderPlot(const SupernovaRecord& entry, std::int32_t x, std::int32_t y,
                  std::int32_t stretch, const Bitmap& reference);

// Writes a bitmap as a PNG file. The data go to a temporary file in the same folder, which is
// renamed to the path only when complete, so a failure leaves no partial file. On failure returns
// false and says why in error.
bool WritePng(const Bitmap& picture, const std::string& path, std::string& error);

// The whole program: parses, renders over the built-in reference picture and writes the file.
// Returns the exit code (0 on success and for --help).
int Run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace lk::render
