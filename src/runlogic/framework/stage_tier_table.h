#pragma once

namespace pebblor {

/// The small rules that scale a run's difficulty and prices with its progress.
class StageTierTable {
 public:
  static constexpr int kValueCount = 20;

  /// The encounter tier, 0 to 5, after so many levels.
  static int TierForCount(int count);
  /// Whether the last tier worked out from level 3 on was above the first.
  static bool TierRaised();
  /// The price of the next die upgrade after `index` of them. Throws from kValueCount on.
  static int TierAt(int index);
  static int RewardGrade(int level);
  static int LevelCap(int level);
};

}  // namespace pebblor
