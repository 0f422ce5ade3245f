#pragma once

#include "engine/core/list.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class FeedbackPlayer;
class Image;
class TextLabel;
class Transform;

/// One bar of a meter: a mark that stands at its value on a scale of 30, and a fill that grows towards the mark.
class MeterBar : public UiPanel {
 public:
  static constexpr int kScale = 30;
  static constexpr float kMarkerTravel = 180;
  static constexpr float kFillSeconds = 0.2f;

  void StopFeedback();
  void SetMark(int value);
  void SetFill(int value);

  Ref<Transform> marker;
  Ref<Image> fillImage;
  /// Optional; with it the fill grows in a tween.
  Ref<FeedbackPlayer> fillFeedback;
  int mark = 0;
  int fill = 0;
};

/// The row of bars, one per coming turn, with the first bar's numbers beside it.
class MeterBarsPanel : public UiPanel {
 public:
  void StopAll();
  void SetValues(const List<int>& values, bool animate);
  void SetFirstMark(int value);
  void SetFirstFill(int value);

  List<Ref<MeterBar>> bars;
  Ref<TextLabel> fillText;
  Ref<TextLabel> markText;
  Ref<FeedbackPlayer> fillFeedback;
  Ref<FeedbackPlayer> markFeedback;
  Ref<MeterBar> firstBar;
};

/// A total with what was last taken from it.
class MeterValuePanel : public UiPanel {
 public:
  void StopFeedbacks();
  void SetTotal(int value);
  /// Shows what is taken away, with its minus sign.
  void SetDelta(int value);

  Ref<TextLabel> totalText;
  Ref<TextLabel> deltaText;
  Ref<FeedbackPlayer> riseFeedback;
  Ref<FeedbackPlayer> fallFeedback;
  int lastTotal = 0;
};

/// A meter of bars, or in its second view a total that falls.
class MeterPanel : public UiPanel {
 public:
  void Reset();
  void ShowBars();
  void ShowValue();
  void SetValues(const List<int>& values, bool animate) { barsPanel->SetValues(values, animate); }
  void SetFirstMark(int value) { barsPanel->SetFirstMark(value); }
  void SetFirstFill(int value) { barsPanel->SetFirstFill(value); }
  void SetTotal(int value) { valuePanel->SetTotal(value); }
  void SetDelta(int value) { valuePanel->SetDelta(value); }
  void Touch() {}

  Ref<MeterBarsPanel> barsPanel;
  Ref<MeterValuePanel> valuePanel;
};

}  // namespace pebblor
