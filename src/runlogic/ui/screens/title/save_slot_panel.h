#pragma once

#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class GamepadPrompt;
class SaveData;
class SaveSlotWidget;
class SelectionGroup;
class UiButton;

/// Gets the slot's save, if it holds one, and its number.
using SaveSlotChosenHandler = Callback<void(Ref<SaveData>, int)>;

/// The list of save slots. Once shown, it takes all input until a slot has been loaded.
class SaveSlotPanel final : public UiPanel, public IInputListener {
 public:
  void Build();
  void BindWidgetHandlers();
  void ShowSummaries(const List<Ref<SaveData>>& saves);
  Ref<SaveSlotWidget> FindCurrentWidget() const;

  void Deselect();
  void SelectWidget(Ref<SaveSlotWidget> widget);
  void Confirm();
  void CopySave(Ref<SaveSlotWidget> widget);
  void PasteSave(Ref<SaveSlotWidget> widget);

  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  List<Ref<SaveSlotWidget>> widgets;
  SaveSlotChosenHandler chosenHandler;
  Ref<UiButton> loadButton;
  Ref<GamepadPrompt> loadPrompt;

 private:
  /// Only the focused slot offers its delete, which the pad's hold would press.
  void OfferDeleteOnFocus();

  Ref<SaveSlotWidget> selectedWidget;
  Ref<SaveData> copySource;
  Ref<SelectionGroup> selectionGroup;
};

}  // namespace pebblor
