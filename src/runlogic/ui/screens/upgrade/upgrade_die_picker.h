#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Die;
class GameObject;
class GamepadPrompt;
class Image;
class KeywordList;
class LocalizedLabel;
class NumberBadgePanel;
class SelectionGroup;
class TextLabel;
class UiButton;

/// A party die that could be upgraded.
class UpgradeDieSlot : public UiPanel,
                       public ISelectableItem,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler {
 public:
  /// Why a greyed card takes no upgrade.
  static constexpr std::string_view kUpgradedKey = "UpgradeSlotUpgraded";
  static constexpr std::string_view kPairedKey = "UpgradeSlotPaired";
  /// A Geode that no pair has opened yet: points never upgrade it.
  static constexpr std::string_view kUnpairedKey = "UpgradeSlotUnpaired";
  static constexpr std::string_view kNoUpgradeKey = "UpgradeSlotNone";

  void SetDie(Ref<Die> shown);
  void Clear();
  void SetUpgradable(bool upgradable);
  void Choose();
  std::string_view LockedReasonKey() const;

  void OnPointerClick(PointerEvent& event) override;
  /// The pointer on the card, or the pad's focus, brings the notes on its terms.
  void OnPointerEnter(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override;
  void SetSelected(bool focused) override;
  void Submit(bool pressed) override;

  Ref<TextLabel> nameLabel;
  Ref<GameObject> filledObject;
  Ref<Image> icon;
  Ref<Image> classIcon;
  Ref<NumberBadgePanel> levelBadge;
  Ref<GameObject> lockedMarker;
  /// On the greyed card: why it takes no upgrade.
  Ref<LocalizedLabel> lockedReason;
  /// Optional. The terms of the card: a Geode's reason speaks of Geodes, which the card alone does not explain.
  Ref<KeywordList> terms;
  Ref<GameObject> upgradableMarker;
  Ref<GameObject> selectedMarker;
  Callback<void(Ref<Die>)> onChosen;
  Ref<Die> die;
};

/// The party as cards, from which the player picks the die to upgrade.
class UpgradeDiePicker : public UiPanel {
 public:
  void Init();
  void Refresh();
  void ClearSlots();
  void FocusSlot(Ref<UpgradeDieSlot> slot);
  void ClearSelection();
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  List<Ref<UpgradeDieSlot>> slots;
  Ref<UiButton> closeButton;
  Ref<GamepadPrompt> closePrompt;
  static constexpr std::string_view kPriceRiseKey = "UpgradePriceRises";
  static constexpr std::string_view kSkipKeepsKey = "UpgradeSkipKeeps";

  /// The price of the next upgrade.
  Ref<TextLabel> costLabelA;
  /// On the button that passes: the points that passing takes, which are fewer than the price when fewer are held.
  Ref<TextLabel> costLabelB;
  /// Under that button: the points that passing leaves, where it leaves any.
  Ref<TextLabel> keepLabel;
  /// Says, before the upgrade is bought, that the one after it costs more.
  Ref<TextLabel> riseLabel;
  Callback<void(Ref<Die>)> onDieChosen;
  Callback<void()> onClose;

 private:
  void OnClose();
  void ShowPriceRise();
  void ShowWhatPassingCosts();

  Ref<SelectionGroup> selection;
};

}  // namespace pebblor
