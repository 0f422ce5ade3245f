/*
 * Turns the command line into an `Options` value in one pass from left to right. The reader hands
 * out an option, `ReadOption` stores it and pulls its value, if it takes one, from the same
 * reader, and the rules that span several options are applied after the last argument. Whatever
 * does not fit throws an `Error`, so a caller gets complete options or none.
 */
#include "player/options.h"

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace pebblor {
namespace {

constexpr int kScreenshotFrames = 60;
constexpr Resolution kScreenshotSize{1920, 1080};
constexpr int kLargestWindow = 8192;

/// Walks along the command line.
class ArgumentReader {
 public:
  explicit ArgumentReader(const List<std::string>& arguments) : arguments(arguments) {}

  bool AtEnd() const { return next == arguments.Count(); }
  // An empty argument, or one that starts with two dashes, is no value. A single dash is allowed,
  // so `--seed -5` has a value while `--data-dir --headless` is rejected.
  bool HasValue() const { return !AtEnd() && !arguments[next].empty() && !arguments[next].starts_with("--"); }
  // Keeps a copy of the option, so that `Reject` can still name it once `next` has moved on to the
  // value. Must not be called at the end.
  const std::string& NextOption() { return option = arguments[next++]; }

  std::string Value(std::string_view wanted) {
    if (!HasValue()) Reject(wanted);
    return arguments[next++];
  }

  int Number(std::string_view wanted, int least) {
    const std::optional<int> number = TryParseInt(Value(wanted));
    if (!number || *number < least) Reject(wanted);
    return *number;
  }

  Resolution Size() {
    constexpr std::string_view kWanted = "a size such as 1280x720";
    // Text that is not a number becomes 0 and fails the same range check as a real 0. `1280x720`
    // gives 1280 and 720; `1280`, `1280x720x2`, `0x720` and `9000x720` are rejected.
    const List<int> sides =
        Split(Value(kWanted), 'x').Map([](const std::string& side) { return TryParseInt(side).value_or(0); });
    if (sides.Count() != 2 || sides.Any([](int side) { return side < 1 || side > kLargestWindow; })) Reject(kWanted);
    return {sides[0], sides[1]};
  }

 private:
  [[noreturn]] void Reject(std::string_view wanted) const { throw Error(fmt::format("{} needs {}", option, wanted)); }

  const List<std::string>& arguments;
  int next = 0;
  std::string option;
};

void ReadOption(ArgumentReader& reader, Options& options) {
  const std::string& option = reader.NextOption();
  if (option == "--help") {
    options.showHelp = true;
  } else if (option == "--version") {
    options.showVersion = true;
  } else if (option == "--data-dir") {
    options.dataFolder = reader.Value("a folder");
  } else if (option == "--seed") {
    options.seed = reader.Number("a whole number", std::numeric_limits<int>::min());
  } else if (option == "--scene") {
    // In `--scene --headless` no name follows, so the scenes are listed and `--headless` is read
    // next as an option of its own.
    options.listScenes = !reader.HasValue();
    if (!options.listScenes) options.scene = reader.Value("a name");
  } else if (option == "--developer") {
    options.developer = true;
  } else if (option == "--headless") {
    options.headless = true;
  } else if (option == "--window") {
    options.windowSize = reader.Size();
  } else if (option == "--frames") {
    // At least 1, so a 0 in `frames` can only mean that the option was not given.
    options.frames = reader.Number("a number above zero", 1);
  } else if (option == "--screenshot") {
    options.screenshot = reader.Value("a file");
  } else {
    throw Error(fmt::format("unknown argument \"{}\"", option));
  }
}

}  // namespace

// The list must not include the program's name, which would be taken for an unknown argument.
Options Options::Parse(const List<std::string>& arguments) {
  Options options;
  for (ArgumentReader reader(arguments); !reader.AtEnd();) ReadOption(reader, options);
  // Checked after the loop, so the order of the options does not matter: a `--frames` or
  // `--window` that follows `--screenshot` still beats the default.
  if (!options.screenshot.empty()) {
    if (options.headless) throw Error("--screenshot needs a window, and so cannot go with --headless");
    if (options.frames == 0) options.frames = kScreenshotFrames;
    if (!options.windowSize) options.windowSize = kScreenshotSize;
  }
  return options;
}

const char* Options::Usage() {
  return R"(Pebblor, a turn-based roguelike dice game.

Usage: pebblor [options]

  --data-dir DIR     keep saves, settings and the log in this folder; one copy of the game at a time
                     uses a folder, and another started on it says so and leaves it alone
  --seed N           seed the game's luck; the same seed and input give the same run
  --scene [NAME]     start in this scene; without a name, list the scenes
  --developer        offer the developer's buttons and tools
  --window WxH       keep the window at this size, whatever the settings say
  --headless         run without a window or sound, as fast as possible
  --frames N         quit after this many frames
  --screenshot FILE  run on a stepped clock without input, and save the last frame as PNG
                     (after 60 frames and at 1920x1080 unless told otherwise)
  --version          print the version
  --help             print this
)";
}

}  // namespace pebblor
