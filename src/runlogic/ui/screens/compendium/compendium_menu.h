#pragma once

#include "engine/ui/rect_transform.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/framework/screen_navigator.h"

namespace pebblor {

class CatalogueIconCell;
class CompendiumDiceTab;
class CompendiumEventTab;
class CompendiumGearTab;
class CompendiumIndexTab;
class CompendiumKeywordTab;
class CompendiumMilestoneTab;
class CompendiumPlacesTab;
class CompendiumRelicTab;
class CompendiumTab;
class CompendiumUnlockTab;
class DieDefinition;
class GearDefinition;
class KeywordTooltipStack;
class RelicDefinition;
struct CompendiumRequest;

/// The book of all that the player has met: an index and eight catalogues. It stops the game's time while it is open
/// (but in the main menu), takes every input, and outlives scene changes. Open it with `Refresh`, or at one entry with
/// `OpenAt`.
class CompendiumMenu final : public ScreenNavigator, public IInputListener {
 public:
  /// The number of tabs, the index being the first.
  static constexpr int kTabCount = 9;

  void Awake() override;
  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  void PrepareRefresh() override { Open(); }
  void ShowHome() override { ShowTab(1); }
  void OnScreenChanged(Ref<UiScreen> screen) override;
  void OnClose() override;

  /// The callback runs once, when the compendium next closes.
  void SetOnClosed(Callback<void()> callback) { onClosed = callback; }
  /// Shows tab 1 to 9; any other number does nothing.
  void ShowTab(int number);
  void OpenAt(const CompendiumRequest& request);
  /// Shows the dice tab on the die of a cell of another tab.
  void OpenDieEntry(Ref<CatalogueIconCell> cell);
  void Exit() { Close(); }

  Ref<GameObject> root;
  Ref<RectTransform> panel;
  /// Dims the game behind the menu.
  Ref<GameObject> backdrop;
  Ref<CompendiumIndexTab> indexTab;
  Ref<CompendiumDiceTab> diceTab;
  Ref<CompendiumGearTab> gearTab;
  Ref<CompendiumRelicTab> relicTab;
  Ref<CompendiumPlacesTab> placesTab;
  Ref<CompendiumEventTab> eventTab;
  Ref<CompendiumUnlockTab> unlockTab;
  Ref<CompendiumMilestoneTab> milestoneTab;
  Ref<CompendiumKeywordTab> keywordTab;
  Ref<KeywordTooltipStack> tooltips;

 private:
  void Init();
  void Open();
  /// In field order: the index first.
  List<Ref<CompendiumTab>> Tabs() const;
  FloatCoroutine FocusDieNextFrame(Ref<DieDefinition> die);
  FloatCoroutine FocusGearNextFrame(Ref<GearDefinition> gear);
  FloatCoroutine FocusRelicNextFrame(Ref<RelicDefinition> relic);

  bool initialised = false;
  Callback<void()> onClosed;
};

}  // namespace pebblor
