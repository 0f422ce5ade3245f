/*
 * Picks tips and map hints from the state of the run and the save. The tip finders differ only in
 * the context and the condition that they hand to FindFirst, which does the shared checks, the
 * sorting and the search. QueueTip then records a chosen row in the save. FindRunHint goes its own
 * way: it looks at the milestone levels first and at the journey tip after them.
 */
#include "runlogic/framework/tip_director.h"

#include "engine/core/enum_names.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/hint_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/tip_records.h"

namespace pebblor {
namespace {

/// A milestone level at which progress waits for a deed, and the hint that is shown until it is done.
struct ProgressHint {
  int level;
  std::string_view doneVariable;
  // Empty if the hint is a place; `place` is read only in that case.
  std::string_view textKey;
  AssetKind place = AssetKind::None;
};

constexpr const auto& kDeeds = MilestoneDefinition::kProfileKeys;
constexpr ProgressHint kProgressHints[] = {
    {4, kDeeds[0], hint_keys::kMeetPedlar},
    {7, kDeeds[1], hint_keys::kMeetGardener},
    {13, kDeeds[2], kDeeds[2]},
    {18, kDeeds[3], {}, AssetKind::SceneB},
    {21, kDeeds[4], kDeeds[4]},
};

/// While this tip is pending, the run variable of its name counts its steps; two of them point at a place.
constexpr TipId kJourneyTip = TipId::Destinations;
constexpr int kJourneyStepToSceneA = 4;
constexpr int kJourneyStepToSceneB = 5;

// The enum's name serves as the key into the place table, so the two have to agree.
RunHint PlaceHint(AssetKind place) { return {.place = PlaceTable::Get(EnumName(place))}; }

// Pending rows come first, those with the higher order ahead: pending 5, pending 2, then the rest.
// Rows that are not pending count as equal among themselves, which keeps the comparison consistent
// for sorting.
bool ComesBefore(Ref<TipDefinition> a, Ref<TipDefinition> b) {
  return a->IsPending() && (!b->IsPending() || a->order > b->order);
}

}  // namespace

// The first call needs a current save.
Ref<TipRecords> TipDirector::Records() {
  if (!records) records = GameManager::Instance()->currentSave->tips;
  return records;
}

TipChoice TipDirector::FindOfferTip() {
  return FindFirst(nullptr,
                   [](Ref<TipDefinition> row) { return row->characterOffer && row->characterOffer->IsSpeakable(); });
}

TipChoice TipDirector::FindStoryTip() {
  return FindFirst(nullptr, [](Ref<TipDefinition> row) { return static_cast<bool>(row->storyPool); });
}

TipChoice TipDirector::FindEncounterTip() {
  return FindFirst(nullptr, [](Ref<TipDefinition> row) { return static_cast<bool>(row->encounter); });
}

TipChoice TipDirector::FindTip(const Context& context) {
  // The text is checked for null before it is passed on, as a row may have none.
  return FindFirst(&context, [](Ref<TipDefinition> row) {
    return row->tutorialText && DialogueTable::IsLineValid(row->tutorialText);
  });
}

TipChoice TipDirector::FindFirst(const Context* context, bool (*qualifies)(Ref<TipDefinition>)) {
  const auto run = RunManager::Instance();
  // In a tutorial or an aborted run this returns before the save's records are asked for.
  if (run->isTutorial || run->isAborted || !Records()->tipsEnabled) return {};
  List<Ref<TipDefinition>> rows = TipTable::GetCandidates(context);
  // Sorting must precede the search, which takes the first row that qualifies. Rows that are not
  // pending are not dropped here; they only come last.
  rows.Sort(ComesBefore);
  return {rows.Find(qualifies)};
}

void TipDirector::QueueTip(Ref<TipDefinition> row) {
  if (Records()->HasNoPendingTip()) Records()->QueueTip(row->tipId);
  row->RunActions();
}

std::optional<RunHint> TipDirector::FindRunHint() {
  const auto save = GameManager::Instance()->currentSave;
  const auto run = RunManager::Instance();
  const int level = save->contentUnlocks->HighestLevel();
  for (const ProgressHint& hint : kProgressHints) {
    // The level has to match exactly, so level 5 gets no hint from the table. Once the deed of a
    // matching level is done, no other row fits, and the journey tip below gets its turn.
    if (hint.level != level || run->IsVariableTrue(hint.doneVariable)) continue;
    return hint.textKey.empty() ? PlaceHint(hint.place) : RunHint{.text = UiTextTable::Get(hint.textKey)};
  }

  // Taken from the save itself and not through Records(), so that the answer belongs to the save
  // that is current now.
  if (!save->tips || !save->tips->IsPending(kJourneyTip)) return std::nullopt;
  const int step = run->GetIntVariable(EnumName(kJourneyTip));
  if (step == kJourneyStepToSceneA) return PlaceHint(AssetKind::SceneA);
  if (step == kJourneyStepToSceneB) return PlaceHint(AssetKind::SceneB);
  return std::nullopt;
}

}  // namespace pebblor
