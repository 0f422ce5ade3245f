#pragma once

#include "engine/core/list.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Component;
class FeedbackPlayer;
class Image;
class RowTextPair;

/// A held consumable, and the object that stands for it in the scene, if there is one.
struct ConsumableBarEntry {
  Ref<RowTextPair> held;
  Ref<Component> sceneObject;
};

/// One place of the bar. Its icon pulses while the consumable has an object in the scene.
class ConsumableBarSlot : public UiPanel {
 public:
  void Set(const ConsumableBarEntry& shown);
  void Clear();
  bool IsFor(Ref<Component> component) const;
  void Update() override;

  Ref<Image> icon;
  ConsumableBarEntry entry;
};

/// The consumables that the player carries, as the shops show them.
class ConsumableBar : public UiPanel {
 public:
  /// Shows as many places as the player has.
  void Init();
  void Refresh();
  void ClearAll();
  void ShowEntries();
  void PlayFeedbacks();

  List<Ref<ConsumableBarSlot>> slots;
  List<Ref<FeedbackPlayer>> feedbacks;
  List<ConsumableBarEntry> entries;
};

}  // namespace pebblor
