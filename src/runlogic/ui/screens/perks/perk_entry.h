#pragma once

#include <string>

#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Image;
class PerkDefinition;
class TextLabel;

/// Whether the current save holds the perk.
bool OwnsPerk(Ref<PerkDefinition> perk);
/// An amount of the coins that a run brought home, or of the profile's stardust. What cannot be paid is red.
std::string PointsText(int amount, bool affordable = true);
std::string CurrencyText(int amount, bool affordable = true);

/// One perk of the shop's list: its icon and, until it is owned, its two prices.
class PerkEntry final : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  Ref<PerkDefinition> Perk() const { return perk; }
  void Setup(Ref<PerkDefinition> newPerk);
  void ShowRequirements(int points, int currency);
  void MarkUnlocked();
  void Clear();
  void Reset();
  void SetAvailable(bool available);
  void SetHighlight(bool on) { highlight->SetActive(on); }

  void SetClickHandler(Callback<void(Ref<PerkEntry>)> handler) { onClicked = handler; }
  /// Activates it, unless a tutorial forbids that.
  void Click();
  void Activate();
  void OnPointerClick(PointerEvent& event) override;
  void SetSelected(bool selected) override { SetHighlight(selected); }
  void Submit(bool pressed) override;

  Ref<GameObject> unlockedObject;
  Ref<GameObject> highlight;
  Ref<TextLabel> requirementText;
  Ref<GameObject> lockedObject;
  Ref<Image> icon;
  /// The perk's name beside its icon, since our icons alone do not tell one perk from another.
  Ref<TextLabel> title;
  /// Invites the player to pick a perk that is not owned yet.
  Ref<GameObject> availableMarker;

 private:
  Ref<PerkDefinition> perk;
  Callback<void(Ref<PerkEntry>)> onClicked;
  bool unlocked = false;
};

}  // namespace pebblor
