/*
 * Fills a gallery page with working samples of the offer cards, using real rows of the game's
 * tables. BuildOfferCardsPage adds only a component; the widgets come later, once its coroutine
 * has loaded the assets and made sure that there is a save. The modifier offer stays live after
 * that, as each answer calls back into the page to show the next one.
 */
#include "scenes/hub/offer_gallery.h"

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/planet/planet_showcase.h"
#include "runlogic/rules/modifier.h"
#include "runlogic/rules/modifier_factory.h"
#include "runlogic/run/current_save.h"
#include "runlogic/save/save_data.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/screens/goals/goal_props.h"
#include "runlogic/ui/screens/hub/die_recruit_panel.h"
#include "runlogic/ui/screens/rewards/item_detail_panels.h"
#include "runlogic/ui/screens/rewards/modifier_offer_panel.h"
#include "scenes/asset_catalog.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/hub/offer_cards.h"

namespace pebblor {
namespace {

constexpr int kSampleCount = 3;

/// Loads what the cards show, and then fills its page.
class OfferCardsPage final : public Component {
 public:
  void Start() override { StartCoroutine(LoadAndShow()); }

 private:
  Routine LoadAndShow() {
    co_yield LoadAssetLibrary();
    // A save that is already there is kept. Otherwise an empty one is put in place before Show
    // runs, so that whatever reads the current save finds one.
    if (!CurrentSave()) GameManager::Instance()->currentSave = New<SaveData>();
    BuildThenWake({this, &OfferCardsPage::Show});
  }

  void Show() {
    const Ref<Transform> page = GetTransform();
    const auto column = ui::Column(page).Width(940);
    const auto side = ui::Column(page).Grow();
    const Ref<KeywordTooltipStack> tooltips = BuildTooltipStack(page).At(ui::Anchor::BottomRight);
    ShowModifiers(column, tooltips);
    ShowItems(ui::Row(column).Centered(), tooltips);
    const Ref<Die> die = ui::Empty(side, "Die").At(ui::Anchor::Center).Add<Die>();
    // Must be set before the list is shown the die, as the die is made here without a definition.
    die->definition = DieCatalogue::definitions.Rows().First();
    BuildFaceCountList(side)->Show(die);
    ShowGoalProp(side);
  }

  /// Each answer turns from the choice to the single offer, or back. The single offer shows in turn the modifiers
  /// for which the choice has no card, so that every modifier is seen on this page.
  void ShowModifiers(ui::Parent parent, Ref<KeywordTooltipStack> tooltips) {
    offer = BuildModifierOffer(parent, tooltips);
    offer->Init();
    const List<Ref<ModifierDefinition>>& rows = ModifierTable::definitions.Rows();
    // The choice has cards for the first three rows, so with ten rows this keeps the other seven.
    // With three rows or fewer nothing is left, and the last row stands in so that the single
    // offer can be seen as well.
    singles = rows.Slice(offer->choiceList->items.Count(), rows.Count());
    if (singles.IsEmpty() && !rows.IsEmpty()) singles.Add(rows.Last());
    offer->onDone = {this, &OfferCardsPage::TurnModifierOffer};
    // The choice list is built hidden, so this first call shows the list and not a single offer.
    TurnModifierOffer();
  }

  void TurnModifierOffer() {
    if (offer->choiceList->CachedGameObject()->ActiveSelf() && !singles.IsEmpty()) {
      // The count only goes up and the remainder wraps it: with seven singles the eighth showing
      // starts again at the first. An empty table leaves no singles and takes the other branch, so
      // the remainder never divides by zero.
      offer->ShowSingle(singles[singlesShown++ % singles.Count()]);
    } else {
      offer->ShowList(ModifierTable::definitions.Rows());
    }
  }

  /// A goal that is met at once, so that a click activates it.
  static void ShowGoalProp(ui::Parent parent) {
    const Ref<GoalPropB> slot = BuildGoalProp(parent);
    const auto definition =
        ModifierTable::definitions.Rows().Find([](Ref<ModifierDefinition> row) { return row->goal && row->value > 0; });
    // Without a matching row there is nothing to show, and the slot stays empty.
    if (definition) slot->Show(ModifierFactory::Create(definition));
  }

  static void ShowItems(ui::Parent row, Ref<KeywordTooltipStack> tooltips) {
    const auto gear = BuildGearDetail(row, tooltips);
    gear->Init();
    gear->ShowList(GearTable::definitions.Rows().Slice(1, kSampleCount));
    const auto relic = BuildRelicDetail(row, tooltips);
    relic->Init();
    relic->Show(RelicTable::relics.Rows().First());
  }

  Ref<ModifierOfferPanel> offer;
  List<Ref<ModifierDefinition>> singles;
  int singlesShown = 0;
};

}  // namespace

void BuildOfferCardsPage(ui::Widget<> page) { page.Add<OfferCardsPage>(); }

}  // namespace pebblor
