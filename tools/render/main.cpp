// lichtkurven-render: writes the plot of one state as a PNG file, without a window.
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/render/render.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return lk::render::Run(arguments, std::cout, std::cerr);
}
