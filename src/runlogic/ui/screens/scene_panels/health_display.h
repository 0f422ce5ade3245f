#pragma once

#include <string_view>

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class FeedbackPlayer;
class TextLabel;
class Transform;

/// A marker that two values move inside a rectangle: the first across its columns, the second up its rows.
class HealthGauge : public UiPanel {
 public:
  static constexpr float kMoveSeconds = 0.3f;

  void Reset();
  void Home();
  void MoveTo(int a, int b);

  int columns = 2;
  int rows = 60;
  Ref<Transform> home;
  Ref<Transform> startCorner;
  Ref<Transform> endCorner;
  Ref<Transform> marker;
  Ref<FeedbackPlayer> moveFeedback;
};

/// A maximum and a current value. A drop that leaves the current value below half of the maximum shows it in the
/// warning colour.
class HealthDisplay : public UiPanel {
 public:
  static constexpr std::string_view kRiseSound = "Heal";
  static constexpr std::string_view kDropSound = "Break";
  static constexpr float kSoundPitch = 1.5f;

  void SetValues(int maximum, int current);
  void Reset();
  void ShowGauge();
  void MoveGauge(int a, int b) { gauge->MoveTo(a, b); }

  Ref<TextLabel> maximumText;
  Ref<TextLabel> currentText;
  Ref<HealthGauge> gauge;
  Ref<FeedbackPlayer> riseFeedback;
  Ref<FeedbackPlayer> dropFeedback;
  int lastMaximum = 0;
  int lastCurrent = 0;
};

}  // namespace pebblor
