// What the scripted player does at the shop between runs, where a run ends: now and then it buys a perk there.

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/save/save_data.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/perks/counter_panel.h"
#include "runlogic/ui/screens/perks/perk_entry.h"
#include "runlogic/ui/screens/perks/perk_list_panel.h"
#include "runlogic/ui/screens/perks/perk_shop_screen.h"
#include "support/scripted_player.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

/// The player shops for one seed in this many, the odd ones; drawn from the seed, as the visits before a run are.
constexpr int kShoppingOdds = 2;
/// The shop's buttons take a second's hold; the player holds a little longer.
constexpr float kBuyHoldSeconds = 1.5f;
constexpr float kShopSettles = 1;
constexpr float kMostSecondsToLeave = 10;

bool Traces() { return std::getenv("PEBBLOR_AUTOPLAY_TRACE") != nullptr; }

bool IsShown(Ref<Component> component) { return component && component->GetGameObject()->ActiveInHierarchy(); }

}  // namespace

void ScriptedPlayer::ShopForPerks() {
  if (seed % kShoppingOdds != 1) return;
  Wait(kShopSettles);
  const Ref<PerkShopScreen> shop = FindObjectOfType<PerkShopScreen>();
  // The list stays hidden until the perk that opens the shop is owned, and then the shop sells nothing.
  if (!shop || !IsShown(shop->perkList)) return;
  const List<Ref<PerkEntry>>& entries = shop->perkList->entries;
  List<int> onSale;
  for (int i = 0; i < entries.Count(); ++i) {
    if (IsShown(entries[i]) && entries[i]->Perk() && !OwnsPerk(entries[i]->Perk())) onSale.Add(i);
  }
  if (onSale.IsEmpty()) return;
  const Ref<SaveData> profile = GameManager::Instance()->currentSave;
  // What the stardust pays for comes first; failing that, the coins that the run brought home may.
  const List<int> paidByStardust =
      onSale.Where([&](int i) { return entries[i]->Perk()->formulaCost <= profile->metaPoints; });
  const List<int>& choices = paidByStardust.IsEmpty() ? onSale : paidByStardust;
  const int index = choices[hands.Range(0, choices.Count())];
  const Ref<PerkDefinition> perk = entries[index]->Perk();
  const int stardust = profile->metaPoints;

  if (style.gamepad) {
    if (!SteerToPerk(index)) return Log::Error("By pad the perk shop's focus did not get to {}", perk->key);
  } else {
    Click(entries[index]->GetTransform());
  }
  Wait(kShopSettles);
  const Ref<CounterPanel> counter = shop->perkDetail;
  if (!IsShown(counter->pointsBuyPanel)) return Log::Error("The perk shop shows no buy button for {}", perk->key);
  // The pad's submit holds the button that pays with the run's coins, and its tab switch the one that pays with
  // stardust, as their prompts show.
  const auto hold = [&](Ref<BuyButtonPanel> panel, InputActionId id) {
    if (style.gamepad) {
      HoldAction(static_cast<int>(id), kBuyHoldSeconds);
    } else {
      HoldAt(ScreenPointOf(panel->button), kBuyHoldSeconds);
    }
    Wait(kShopSettles);
  };
  hold(counter->pointsBuyPanel, InputActionId::Submit);
  if (!OwnsPerk(perk)) hold(counter->currencyBuyPanel, InputActionId::PadSwitchTab);
  if (!OwnsPerk(perk) && perk->formulaCost <= stardust) {
    Log::Error("The perk shop did not sell {} for {} stardust, with {} to hand", perk->key, perk->formulaCost,
               stardust);
  }
  if (OwnsPerk(perk) && profile->metaPoints > stardust) Log::Error("Buying {} gave stardust", perk->key);
  if (Traces())
    fmt::print(stderr, "  perk shop: {} {}, stardust {} before\n", perk->key, OwnsPerk(perk) ? "bought" : "not bought",
               stardust);
  Note(OwnsPerk(perk) ? 1 : 2);

  if (style.gamepad) {
    PressAction(static_cast<int>(InputActionId::Cancel));
  } else {
    Click(shop->backButton->GetTransform());
  }
  const float start = Time::UnscaledNow();
  while (Scenes::ActiveName() != scene_names::kMainMenu && Time::UnscaledNow() - start < kMostSecondsToLeave) Step();
  if (Scenes::ActiveName() != scene_names::kMainMenu) Log::Error("The perk shop's way back did not lead to the menu");
}

bool ScriptedPlayer::SteerToPerk(int index) {
  const List<Ref<PerkEntry>>& entries = FindObjectOfType<PerkShopScreen>()->perkList->entries;
  const auto focused = [&] {
    for (int i = 0; i < entries.Count(); ++i) {
      if (entries[i]->highlight->ActiveSelf()) return i;
    }
    return -1;
  };
  constexpr int kColumns = PerkListPanel::kColumns;
  // The shop opens with its first perk focused by pad; each move of the focus selects the perk it lands on.
  for (int moves = 0, at = focused(); at != index; at = focused()) {
    if (at < 0 || ++moves > static_cast<int>(entries.Count())) return false;
    InputActionId id = index % kColumns > at % kColumns ? InputActionId::Right : InputActionId::Left;
    if (index / kColumns != at / kColumns)
      id = index / kColumns > at / kColumns ? InputActionId::Down : InputActionId::Up;
    PressAction(static_cast<int>(id));
    Wait(kShopSettles / 4);
  }
  return true;
}

}  // namespace pebblor
