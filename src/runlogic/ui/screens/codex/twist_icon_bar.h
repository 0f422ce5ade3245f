#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class EncounterTwist;
class GameObject;
class Image;

/// One unlocked twist of the level, marked while it is not in force.
class TwistIcon : public UiPanel, public IPointerClickHandler {
 public:
  void SetClickAction(Callback<void()> action) { clickAction = action; }
  void SetTwist(Ref<EncounterTwist> shown);
  void RefreshActive(const List<Ref<EncounterTwist>>& active);
  Ref<EncounterTwist> Twist() const { return twist; }
  void OnPointerClick(PointerEvent& event) override;

  Ref<Image> icon;
  Ref<GameObject> inactiveMark;

 private:
  Ref<EncounterTwist> twist;
  Callback<void()> clickAction;
};

/// The HUD's row of the level's unlocked twists.
class TwistIconBar : public UiPanel {
 public:
  void SetClickAction(Callback<void()> action);
  void Refresh();
  void RefreshActive();
  void HideAll();

  List<Ref<TwistIcon>> icons;
};

}  // namespace pebblor
