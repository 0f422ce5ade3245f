#pragma once

#include "runlogic/framework/screen_navigator.h"

namespace pebblor {

class Die;
class DieDefinition;
class GearDefinition;
class RelicDefinition;

/// The entry at which to open the compendium. The first that is set counts.
struct CompendiumRequest {
  Ref<DieDefinition> die;
  Ref<GearDefinition> gear;
  Ref<RelicDefinition> relic;
};

/// Answers the run's requests by opening the matching HUD screen.
class HudNavigator : public ScreenNavigator {
 public:
  void OpenCompendium(const CompendiumRequest& request) {}  // UNBUILT
  void ShowDieInfo(Ref<Die> die) {}                         // UNBUILT
  void Back() {}                                            // UNBUILT
  void ShowHomeScreen() {}                                  // UNBUILT
  /// Closes the current screen and shows the home screen.
  void ReturnToBase() {}  // UNBUILT
};

}  // namespace pebblor
