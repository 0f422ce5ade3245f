#pragma once

#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class GamepadPrompt;
class HoldButton;
class InputField;
class SaveData;
class SaveSlotWidget;
class TextLabel;
class UiButton;
class UiToggle;

using SaveSlotSelectedHandler = Callback<void(Ref<SaveSlotWidget>)>;
using SaveSlotActionHandler = Callback<void(Ref<SaveSlotWidget>)>;

/// Sums up one save slot, and renames or deletes it. Whatever changes the save writes its file at once.
class SaveSlotWidget final : public UiPanel, public ISelectableItem {
 public:
  static constexpr float kDeleteHoldSeconds = 2;

  void Init();
  void SetHandlers(SaveSlotSelectedHandler select, SaveSlotActionHandler copy, SaveSlotActionHandler paste);
  Ref<SaveData> Save() const { return save; }
  int SlotNumber() const { return slotNumber; }
  /// An empty slot has no save.
  void SetSave(Ref<SaveData> newSave, int slot);
  void ReplaceSave(Ref<SaveData> newSave);
  void Refresh();
  void ShowEmpty();

  /// The look of the slot that the load button would load, which the gamepad's focus also gives.
  void SetSelected(bool isSelected) override;
  void Submit(bool pressed) override;
  void FlipToggle();
  void RequestSelect(bool) { selectHandler(this); }
  void RequestCopy() { copyHandler(this); }
  void RequestPaste() { pasteHandler(this); }

  /// Also takes over the name that the player has typed.
  void WriteSave();
  void DeleteSave();
  void ShowDeletePrompt(bool shown);
  void PressDelete();
  void ReleaseDelete();
  void MarkWon();
  void ClearStrings();

  Ref<TextLabel> nameText;
  Ref<TextLabel> timeText;
  Ref<TextLabel> winsText;
  Ref<TextLabel> tipsText;
  Ref<TextLabel> stringsText;
  Ref<TextLabel> savedRunText;
  Ref<GameObject> selectedMarker;
  /// The maintenance buttons, which are hidden from players.
  List<Ref<UiPanel>> subPanels;
  Ref<InputField> nameInput;
  Ref<HoldButton> deleteButton;
  Ref<UiButton> writeButton;
  Ref<UiToggle> selectToggle;
  Ref<GameObject> extraObject;
  /// Shown while the slot holds a save.
  Ref<GameObject> contentObject;
  Ref<GameObject> deletePrompt;
  Ref<GamepadPrompt> deleteGlyph;

 private:
  bool selected = false;
  Ref<SaveData> save;
  int slotNumber = 0;
  SaveSlotSelectedHandler selectHandler;
  SaveSlotActionHandler copyHandler;
  SaveSlotActionHandler pasteHandler;
};

}  // namespace pebblor
