#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "runlogic/framework/input_listener.h"

namespace pebblor {

class Archive;

/// Where the player's log goes. Empty by default, and nothing is sent while the address is empty.
struct LogUploadSettings {
  static constexpr char kFileName[] = "log_upload.json";

  /// Reads the file of that name in the data folder, if there is one.
  static LogUploadSettings Load();
  void Serialize(Archive& archive);

  std::string url;
  /// Sent with the upload. Never log the value.
  std::string headerName;
  std::string headerValue;
};

/// Sends the player's log files to the game's back end.
class LogUploader {
 public:
  /// A log file's name ends with this, and holds neither of the other two. The settings file beside the log has
  /// "log" in its name too, and holds the upload's key.
  static constexpr char kRequiredText[] = ".log";
  static constexpr char kExcludedTexts[2][8] = {".old", "backup"};
  static constexpr char kSeparator[] = "\n----- next file -----\n";

  static List<std::string> ListLogFiles();
  /// Empty, with a line in the log, when the file cannot be read.
  static std::string ReadAllText(const std::string& path);
  static Routine Upload();
};

/// Writes a line to the log for each click and release of the pointer.
class InputLogger : public Component, public IInputListener {
 public:
  void OnEnable() override;
  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
};

}  // namespace pebblor
