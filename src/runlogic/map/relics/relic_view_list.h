#pragma once

#include "engine/ui/pointer_events.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/ui/framework/selectable_item.h"

namespace pebblor {

class CanvasGroup;
class Component;
class EncounterRecord;
class FeedbackPlayer;
class GameObject;
class Relic;
class RelicIcon;
class SelectionGroup;
class TextLabel;

/// One held relic beside the board. It ignores news of any other relic.
class RelicView final : public CachedBehaviour, public IPointerClickHandler {
 public:
  void Clear();
  void ShowRelic(Ref<Relic> shown);
  void SetSubmitHandler(Callback<void()> handler) { onClick = handler; }
  void OnRelicUpdated(Ref<Relic> subject);
  void OnRelicHighlight(Ref<Relic> subject, bool primed);
  void OnRelicEnabled(Ref<Relic> subject, bool enable);
  void OnRelicFired(Ref<Relic> subject);
  /// Forgets what the relic did in the last fight.
  void OnFightStarting();
  void OnPointerClick(PointerEvent& event) override;

  Ref<RelicIcon> icon;
  Ref<CanvasGroup> iconGroup;
  /// Shown while the relic is about to act.
  Ref<Component> glow;
  Ref<GameObject> statusRoot;
  Ref<TextLabel> statusText;
  Ref<FeedbackPlayer> firedFeedback;
  /// Shown while the relic is dimmed for having acted in this fight: one that acts as the board comes up is dimmed
  /// from the first frame, before the player could see it act, and read as waiting for its turn.
  Ref<GameObject> actedMark;

 private:
  void ShowActed() { actedMark->SetActive(acted && !available); }

  Ref<Relic> relic;
  Callback<void()> onClick;
  bool available = true;
  bool acted = false;
};

/// The row of held relics. To the gamepad it is a single item.
class RelicViewList final : public CachedBehaviour, public ISelectableItem {
 public:
  void Init();
  void SetSubmitHandler(Callback<void()> handler);
  void OnRelicsChanged();
  void ClearViews();
  bool IsInScene() const;
  void SetSelected(bool focused) override;
  void Submit(bool) override { submitHandler(); }

  List<Ref<RelicView>> views;
  Ref<GameObject> focusObject;
  Ref<SelectionGroup> group;

 protected:
  void OnDestroy() override;

 private:
  void Follow(bool follow);
  void OnFightStarting(Ref<EncounterRecord>);

  Callback<void()> submitHandler;
};

}  // namespace pebblor
