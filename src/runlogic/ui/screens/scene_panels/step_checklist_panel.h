#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class FeedbackPlayer;
class LocalizedLabel;
class PathStep;
class Prefab;
class TextLabel;
class Transform;
class UiText;

using TokenArrivedHandler = Callback<void(bool counts)>;

/// A component that wants to know when a flying token lands on its object.
class ITokenLandingHandler {
 public:
  virtual ~ITokenLandingHandler() = default;
  virtual void OnTokenLanded() = 0;
};

/// A small token that flies from where it is to its target in a straight line, and then goes.
class FlyingToken : public UiPanel {
 public:
  static constexpr std::string_view kCountedSound = "Collect";
  static constexpr std::string_view kUncountedSound = "Tap";
  static constexpr float kSoundVolume = 0.5f;

  void SetArrivedHandler(TokenArrivedHandler handler) { arrivedHandler = handler; }
  void Launch(Ref<Transform> newTarget, float seconds, bool counts);

  TokenArrivedHandler arrivedHandler;
  Ref<Transform> target;
  float elapsedSeconds = 0;
  float durationSeconds = 1;
  bool flag = false;

 private:
  FloatCoroutine Flight();
};

/// One step of the checklist, which is done, active or neither.
class ChecklistRow : public UiPanel {
 public:
  void SetDone(bool done);
  void SetActive(bool active);
  /// A step that the party's way through the track can no longer reach is shown as passed by.
  void SetPassed(bool passed);
  void Clear();
  void StopFeedbacks();
  void PlayFeedback();
  bool IsMarked() const { return marked; }

  Ref<GameObject> doneObject;
  Ref<GameObject> activeObject;
  Ref<GameObject> passedObject;
  Ref<FeedbackPlayer> doneFeedback;
  Ref<FeedbackPlayer> activeFeedback;
  Ref<FeedbackPlayer> currentFeedback;
  Ref<PathStep> step;
  bool marked = false;
};

/// The steps of the battle's track as a column of rows, a counter that tokens fly to, and a line of text.
class StepChecklistPanel : public UiPanel {
 public:
  /// These orders have no row.
  static constexpr int kSkippedOrders[] = {3, 7};
  static constexpr float kTokenSeconds = 1.0f;
  static constexpr float kTokenInterval = 0.3f;

  void Reset();
  void AssignSteps();
  Ref<ChecklistRow> FindRow(int order) const;
  void MarkDone(int order);
  void MarkActive(int order);
  void MarkPassed(int order);
  void ClearStep(int order);
  void ClearRows();
  void SetCount(int value);
  void OnTokenArrived(bool counts);
  void ShowMessage(Ref<UiText> text, int count);
  /// Tokens start beyond the row, one at a time, and fly to the counter, where they count, or to the row.
  void SendTokens(int order, int count, bool toCounter);

  Ref<LocalizedLabel> messageLabel;
  Ref<TextLabel> counterText;
  Ref<Transform> counterAnchor;
  Ref<Prefab> tokenPrefab;
  List<Ref<ChecklistRow>> rows;
  Ref<FeedbackPlayer> counterFeedback;
  Ref<FeedbackPlayer> messageFeedback;
  int count = 0;

 private:
  FloatCoroutine SpawnTokens(Vec3 spawnPoint, Ref<Transform> target, int tokens, bool toCounter);
  void ShowCount();
};

}  // namespace pebblor
