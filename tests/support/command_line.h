#pragma once

#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/core/list.h"
#include "engine/core/text.h"

namespace pebblor {

/// The exit code of a tool that was called with options that are off.
inline constexpr int kBadArgument = 2;

/// The word after the option that `i` stands at, past which `i` then moves. Throws, naming the option, where the
/// command line ends first.
inline std::string OptionValue(int argc, char** argv, int& i) {
  if (i + 1 >= argc) throw std::runtime_error(fmt::format("{} needs a value", argv[i]));
  return argv[++i];
}

/// The first and the last number of an option's "A-B", or of a lone "A". Throws, naming the option, for anything else.
inline std::pair<int, int> ParseRange(std::string_view option, std::string_view text) {
  const List<std::string> ends = Split(text, '-');
  const auto first = ends.IsEmpty() ? std::nullopt : TryParseInt(ends.First());
  const auto last = ends.Count() == 2 ? TryParseInt(ends[1]) : first;
  if (!first || !last || *last < *first || ends.Count() > 2)
    throw std::runtime_error(fmt::format("{} needs A-B", option));
  return {*first, *last};
}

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
