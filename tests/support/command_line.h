#pragma once

#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>

#include <fmt/core.h>

namespace pebblor {

/// The exit code of a tool that was called with options that are off.
inline constexpr int kBadArgument = 2;

/// Reads a tool's options with `parse`, which throws for options that are off. Returns the exit code to stop with at
/// once: after the usage for --help, or after the fault with a pointer to --help.
template <class Arguments, class Parse>
std::optional<int> ReadCommandLine(std::string_view tool, std::string_view usage, Parse parse, int argc, char** argv,
                                   Arguments& arguments) {
  try {
    arguments = parse(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}; see --help\n", tool, error.what());
    return kBadArgument;
  }
  if (!arguments.showHelp) return std::nullopt;
  fmt::print("{}", usage);
  return EXIT_SUCCESS;
}

}  // namespace pebblor
