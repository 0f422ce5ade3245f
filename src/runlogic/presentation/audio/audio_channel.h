#pragma once

namespace pebblor {

/// Which mixer group a one-shot sound plays into. Any other number bypasses the mixer.
enum class AudioChannel {
  Effects = 1,
  Ambience = 2,
  Voice = 3,
  /// Sounds of the scenery, which follow the effects volume.
  Scenery = 4,
};

/// Which sounds are heard when there are too many at once.
enum class SoundPriority { High = 1, Normal = 2, Low = 3 };

}  // namespace pebblor
