#pragma once

#include "runlogic/ui/screens/compendium/compendium_tab.h"

namespace pebblor {

class SelectionGroup;

/// The compendium's first page: a button for each catalogue, and one to close the book.
class CompendiumIndexTab final : public CompendiumTab {
 public:
  /// The index clicks more softly than the tabs' back buttons.
  static constexpr float kClickVolume = 0.3f;

  struct Handlers {
    Callback<void()> dice;
    Callback<void()> gear;
    Callback<void()> relic;
    Callback<void()> places;
    Callback<void()> event;
    Callback<void()> unlock;
    Callback<void()> milestone;
    Callback<void()> keyword;
    Callback<void()> close;
  };

  void Init() override;
  void SetHandlers(const Handlers& handlers);
  void OnShown() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<UiButton> diceButton;
  Ref<UiButton> gearButton;
  Ref<UiButton> relicButton;
  Ref<UiButton> placesButton;
  Ref<UiButton> eventButton;
  Ref<UiButton> milestoneButton;
  Ref<UiButton> unlockButton;
  Ref<UiButton> keywordButton;
  Ref<UiButton> closeButton;

 private:
  Ref<SelectionGroup> group;
};

}  // namespace pebblor
