#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace pebblor {

class GameObject;
class LocalizedLabel;

/// Tells the player in words, once each time saving begins to fail, that the game could not be saved, why, as the
/// system said, and that the last save stands. It stays over every scene for a while, and takes no click.
class SaveFailureNotice final : public Component {
 public:
  /// For a reason that the player is not told in other words.
  static constexpr std::string_view kTextKey = "SaveFailedNotice";
  static constexpr std::string_view kNoRoomKey = "SaveFailedNoRoom";
  static constexpr std::string_view kNoPermissionKey = "SaveFailedNoPermission";
  static constexpr std::string_view kReadOnlyKey = "SaveFailedReadOnly";
  static constexpr float kShownSeconds = 10;

  void Update() override;
  bool IsShowing() const;

  Ref<GameObject> panel;
  Ref<LocalizedLabel> label;

 private:
  float hideAt = 0;
};

}  // namespace pebblor
