#pragma once

#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/ui/framework/hud_screen.h"

namespace pebblor {

class CachedBehaviour;
class ConsumableBarAdapter;
class Die;
class DieInfoOverlay;
class DieSummaryCard;
class GameObject;
class MusicCrossFader;
class PartyLineupPanel;
class RelicRowPanel;
class SelectionGroup;

/// Asks for the home screen, over the screen that was current.
class HudHomeRequest : public ScreenRequest {
 public:
  Ref<Object> source;
  Ref<Object> target;
  Ref<UiScreen> previousScreen;
  bool flag = false;
};

/// What the player owns: the party's dice, the relics and the carried consumables. It can go back to the screen that
/// was current when it opened, which keeps its own state.
class HudHomeScreen : public HudScreen {
 public:
  void Init() override;
  void Setup(Ref<ScreenRequest> request) override;
  void OnShown() override;
  void Hide() override;
  void Deactivate() override;
  void OnArrow(NavDirection direction) override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  void OnDieCardPicked(Ref<Die> die, Ref<DieSummaryCard> card, bool keepTab, bool clear);
  void ClearPick();
  void SetRelicPanelAction(Callback<void()> action);
  /// False when the previous screen is not one that home goes back to.
  bool ReturnToPrevious();
  /// Whether the screen is one that can be shown again as it was left.
  bool IsReturnTarget(Ref<UiScreen> screen) const;
  void RefreshDice();

  Ref<PartyLineupPanel> dicePanel;
  Ref<RelicRowPanel> relicPanel;
  Ref<MusicCrossFader> musicFader;
  /// The carried consumables, reached through the adapter that the scene puts on their panel.
  Ref<ConsumableBarAdapter> itemPanel;
  /// What the screen shows; it is hidden while another screen is current.
  Ref<GameObject> content;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnDiceNavigateOut(Ref<SelectionGroup> group, NavDirection direction);
  void OnRelicNavigateOut(Ref<SelectionGroup> group, NavDirection direction);
  void OnItemsNavigateOut(Ref<SelectionGroup> group, NavDirection direction);
  void FocusRelics();
  void FocusDice(int index);

  Ref<UiScreen> previousScreen;
  Ref<DieSummaryCard> pickedCard;
  Ref<DieInfoOverlay> infoOverlay;
  Ref<CachedBehaviour> focusedPanel;
  /// The party's changes are followed from Init on, while the screen is enabled.
  bool initialised = false;
};

}  // namespace pebblor
