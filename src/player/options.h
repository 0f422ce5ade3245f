#pragma once

#include <optional>
#include <string>

#include "engine/core/list.h"
#include "engine/graphics/screen.h"

namespace pebblor {

/// What the command line asks of the player.
struct Options {
  /// Throws, with one line for the user, on an argument that makes no sense.
  static Options Parse(const List<std::string>& arguments);
  static const char* Usage();

  bool showHelp = false;
  bool showVersion = false;
  bool listScenes = false;
  bool developer = false;
  bool headless = false;
  std::string dataFolder;
  std::string scene;
  std::string screenshot;
  std::optional<int> seed;
  std::optional<Resolution> windowSize;
  /// 0 means no limit.
  int frames = 0;
};

}  // namespace pebblor
