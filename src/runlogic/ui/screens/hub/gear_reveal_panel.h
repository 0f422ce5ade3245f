#pragma once

#include "runlogic/data/items/gear_table.h"
#include "runlogic/ui/screens/hub/hub_page.h"

namespace pebblor {

class Animator;
class GamepadPrompt;
class Gear;
class Graphic;
class Image;
class KeywordLabel;
class TextLabel;
class UiButton;

/// The hub's step that presents a new gear in the colours of its category. Its button opens the screen that gives the
/// gear to a die, and the step ends when that screen returns.
class GearRevealPanel : public HubStepPanel {
 public:
  void Init() override;
  void Show(Ref<Gear> shown);
  void OnContinue();
  bool Confirm() override { return TryClick(continueButton); }
  /// For the entrance animation. A plain gear makes no sound.
  void PlayCategorySound() const;
  /// A category without colours of its own keeps those of the gear before.
  void ApplyCategoryColours(GearCategory newCategory);

  Ref<Image> icon;
  Ref<TextLabel> title;
  Ref<KeywordLabel> description;
  Ref<TextLabel> extraText;
  Ref<UiButton> continueButton;
  Ref<GamepadPrompt> continuePrompt;
  Ref<Image> categoryIcon;
  Ref<TextLabel> categoryLabel;
  Ref<Graphic> frame1;
  Ref<Graphic> frame2;
  Ref<Graphic> frame3;
  Ref<Animator> animator;

 private:
  void ShowCategory(GearCategory shown);

  Ref<Gear> gear;
  GearCategory category = GearCategory::None;
};

}  // namespace pebblor
