#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Button;
class Die;
class GameObject;
class Image;
class TextLabel;

class PartySwapSlot;

/// Hears of no slot when the chosen one is toggled off.
using PartySwapSlotHandler = Callback<void(Ref<PartySwapSlot>)>;

/// A party die that a click marks for dropping.
class PartySwapSlot : public UiPanel {
 public:
  void Bind(Ref<Die> shown);
  void Hide();
  void SetChosen(bool isChosen);
  void Toggle();

  Ref<Image> portrait;
  Ref<TextLabel> nameText;
  Ref<GameObject> marker;
  Ref<Die> die;
  PartySwapSlotHandler onToggled;

 private:
  bool chosen = false;
};

/// A plainer way to settle a full party: drop one die for the new one, or decline it. The run uses `PartyFullPanel`.
class PartySwapPanel : public UiPanel {
 public:
  void Awake() override;
  void Show(Ref<Die> arriving);
  void ShowNewDie(Ref<Die> die);
  void ClearSlots();
  void Confirm();
  void Decline();

  List<Ref<PartySwapSlot>> slots;
  Ref<Image> newPortrait;
  Ref<TextLabel> newName;
  Ref<Button> confirmButton;
  Ref<Button> declineButton;
  Callback<void()> onClosed;

 private:
  void OnSlotToggled(Ref<PartySwapSlot> slot);

  Ref<Die> newDie;
  Ref<PartySwapSlot> chosen;
};

}  // namespace pebblor
