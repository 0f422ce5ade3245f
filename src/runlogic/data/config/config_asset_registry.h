#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class AbilityConfig;
class ActorAnimationConfig;
class BoardConfig;
class BoardObjectAnimationConfig;
class ColorPalette;
class DieConfig;
class PanelConfig;
class ProgressionConfig;
class UiTweenConfig;

/// Loads the configuration assets and hands them out. Each is null before the first reload, and if its file is missing.
class ConfigAssetRegistry {
 public:
  static void Reload();
  /// Has all but the interface's tweens read anew at the next reload. Whoever kept an asset goes on using it.
  static void UnloadAll();

  static Ref<pebblor::BoardConfig> BoardConfig();
  static Ref<pebblor::BoardObjectAnimationConfig> BoardObjectAnimationConfig();
  static Ref<pebblor::DieConfig> DieConfig();
  static Ref<pebblor::AbilityConfig> AbilityConfig();
  static Ref<pebblor::ColorPalette> ColorPalette();
  static Ref<pebblor::ActorAnimationConfig> ActorAnimationConfig();
  static Ref<pebblor::ProgressionConfig> ProgressionConfig();
  static Ref<pebblor::UiTweenConfig> UiTweenConfig();
  static Ref<pebblor::PanelConfig> PanelConfig();
};

}  // namespace pebblor
