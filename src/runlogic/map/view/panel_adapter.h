#pragma once

#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class CharacterRequest;
class DealPanel;
class SelectionGroup;

/// Puts a dealer's panel into a screen: the screen talks to the adapter, and the panel's closing hides the adapter.
/// No screen of ours uses it yet: the one screen that shows a dealer's deals holds its panel itself, as that screen's
/// own description gives it.
class PanelAdapter : public CachedBehaviour {
 public:
  /// Once, when the screen is set up.
  void Activate();
  /// The screen shows the adapter first.
  Ref<SelectionGroup> Open(Ref<CharacterRequest> shown);
  void Hide();
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<DealPanel> Panel;
};

/// Removes its object when a clip or a scene binding calls it.
class SelfDestroyer : public Component {
 public:
  void DestroySelf();
};

}  // namespace pebblor
