#include "runlogic/ui/screens/report/outcome_summaries.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/commands/command.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/config/ui_configs.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/run/current_save.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/profile_values.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/report/report_parts.h"

namespace pebblor {

void CounterPairPanel::SetShown(bool show) {
  UiPanel::SetShown(show);
  firstCount->SetShown(show);
  secondCount->SetShown(show);
}

void CounterPairPanel::SetTitleKey(std::string_view key) { title->SetKey(key); }

namespace {

constexpr float kNothingAlpha = 0.35f;

/// A count of nothing keeps its place but fades, so that "-0" does not read as a loss in red.
void ShowCount(LocalizedLabel& label, std::string_view key, int count) {
  label.SetKeyFormat(key, count);
  label.text->color = label.text->color.WithAlpha(count == 0 ? kNothingAlpha : 1.0f);
}

/// A side of the stardust's or the upgrade points' row that moved nothing stays empty: those rows are shown only when
/// something came or went, and a "-0" beside the gain read as a second change.
void ShowCountIfAny(LocalizedLabel& label, std::string_view key, int count) {
  if (count == 0) {
    label.SetText({});
    return;
  }
  label.SetKeyFormat(key, count);
  label.text->color = label.text->color.WithAlpha(1.0f);
}

}  // namespace

void CounterPairPanel::SetCounts(int gained, int spent) {
  // Every summary has its row of coins, a visit's or a story's that moved none too; there "+0 -0" read as a row with
  // nothing in it, so a faded word says that none came or went.
  if (gained == 0 && spent == 0) {
    firstCount->SetKey(kCoinsNoneKey);
    firstCount->text->color = firstCount->text->color.WithAlpha(kNothingAlpha);
    secondCount->SetText({});
    return;
  }
  ShowCount(*firstCount, kCoinsGainedKey, gained);
  ShowCount(*secondCount, kCoinsSpentKey, spent);
}

void CounterPairPanel::SetCountsAlt(int gained, int lost) {
  ShowCountIfAny(*firstCount, kPointsGainedKey, gained);
  ShowCountIfAny(*secondCount, kPointsLostKey, lost);
}

void CounterPairPanel::SetUpgradeCounts(int gained, int spent) {
  ShowCountIfAny(*firstCount, kUpgradesGainedKey, gained);
  ShowCountIfAny(*secondCount, kUpgradesSpentKey, spent);
}

void CounterPairPanel::HideCounts() {
  firstCount->SetActiveIfChanged(false);
  secondCount->SetActiveIfChanged(false);
}

void CommandReportHeader::Reset() {
  SetActiveIfChanged(false);
  for (const Ref<LabelPairPanel>& line : {resultLine, numberLine}) {
    line->SetActiveIfChanged(false);
    line->HideValue();
  }
  for (const Ref<CounterPairPanel>& pair : {coinPair, pointPair, upgradePair}) {
    if (!pair) continue;
    pair->SetActiveIfChanged(false);
    pair->HideCounts();
  }
  revealQueue.Clear();
}

void CommandReportHeader::Show() {
  Reset();
  const Ref<Command> command = CommandQueue::current;
  if (!command) return;
  SetActiveIfChanged(true);
  const Ref<CommandOutcome> outcome = command->outcome;
  if (command->HasResult()) {
    Enqueue(resultLine);
    resultLine->caption->SetKey(kResultKey);
    resultLine->ShowVerdict(command->Succeeded() ? kSuccessKey : kFailureKey, command->Succeeded());
    Enqueue(numberLine);
    numberLine->caption->SetKey(kTurnsKey);
    numberLine->value->SetText(std::to_string(outcome->turnsTaken));
  }
  Enqueue(coinPair);
  coinPair->SetTitleKey(kCoinsKey);
  coinPair->SetCounts(outcome->coinsGained, outcome->coinsSpent);
  if (outcome->metaPointsGained > 0 || outcome->metaPointsLost > 0) {
    Enqueue(pointPair);
    pointPair->SetTitleKey(kPointsKey);
    pointPair->SetCountsAlt(outcome->metaPointsGained, outcome->metaPointsLost);
  }
  // Beyond the coins and the profile's points: a story or an event that gave an upgrade point would otherwise show
  // only "+0 -0" coins, as if it had given nothing.
  if (upgradePair && (outcome->upgradePointsGained > 0 || outcome->upgradePointsSpent > 0)) {
    Enqueue(upgradePair);
    upgradePair->SetTitleKey(kUpgradesKey);
    upgradePair->SetUpgradeCounts(outcome->upgradePointsGained, outcome->upgradePointsSpent);
  }
}

void CommandReportHeader::Enqueue(Ref<UiPanel> line) {
  line->SetActiveIfChanged(true);
  revealQueue.Add(line);
}

CoroutineHandle CommandReportHeader::StartReveal() {
  return RevealOneByOne(revealQueue, GameUtils::GetUiTweenConfig()->revealInterval);
}

namespace {

Ref<PlaceDefinition> PlaceOfCurrentCommand() {
  const Ref<Command> command = CommandQueue::current;
  return command && command->outcome ? PlaceTable::places.FirstWith(&PlaceDefinition::id, command->target) : nullptr;
}

}  // namespace

void PlaceLabelPanel::Refresh() {
  const Ref<PlaceDefinition> place = PlaceOfCurrentCommand();
  noPlaceMarker->SetActive(!place);
  placeText->SetText(place ? place->title : UiTextTable::Get(kNoPlaceKey)->text);
}

void UnlockChangeIcon::SetIcon(const ProgressEvent& event) {
  const Ref<UnlockGroup> group = UnlockTable::groups.FirstWith(&UnlockGroup::id, event.rowId);
  image->sprite = group ? AssetLibrary::Instance()->GetSpriteJ(group->key) : nullptr;
}

void UnlockChangeBar::Reset() {
  placeholder->SetActive(true);
  gainedRow->GetGameObject()->SetActive(false);
  lostRow->GetGameObject()->SetActive(false);
  for (const auto icon : gainedIcons) ShrinkAway(icon);
  for (const auto icon : lostIcons) ShrinkAway(icon);
  popList.Clear();
}

void UnlockChangeBar::Show() {
  Reset();
  // Under "Between the planets" a line about the planet being as it was found would speak of one that is not there.
  if (placeholderText) placeholderText->SetKey(PlaceOfCurrentCommand() ? kPlanetUnchangedKey : kNoPlanetKey);
  const Ref<CommandOutcome> outcome = CommandQueue::CurrentOutcome();
  if (!outcome) return;
  const auto eventsOf = [&](OutcomeEventCode code) {
    return outcome->progressEvents.Where([&](const ProgressEvent& event) { return event.code == code; });
  };
  const List<ProgressEvent> gained = eventsOf(OutcomeEventCode::Gained);
  const List<ProgressEvent> lost = eventsOf(OutcomeEventCode::Lost);
  const int total = gained.Count() + lost.Count();
  FillRow(gainedRow, gainedIcons, gained, total);
  FillRow(lostRow, lostIcons, lost, total);
  placeholder->SetActive(total == 0);
  RebuildLayout();
}

void UnlockChangeBar::FillRow(Ref<RectTransform> row, const List<Ref<UnlockChangeIcon>>& icons,
                              const List<ProgressEvent>& events, int total) {
  if (events.IsEmpty()) return;
  row->GetGameObject()->SetActive(true);
  for (int i = 0; i < std::min(events.Count(), icons.Count()); ++i) {
    icons[i]->SetIcon(events[i]);
    icons[i]->SetActiveIfChanged(true);
    popList.Add(icons[i]);
  }
  const float share = static_cast<float>(events.Count()) / static_cast<float>(total);
  row->SetSizeDelta({share * GetRectTransform()->Size().x, row->SizeDelta().y});
}

CoroutineHandle UnlockChangeBar::StartPop() {
  return RevealOneByOne(popList, GameUtils::GetUiTweenConfig()->revealInterval);
}

void FlagChangeLine::SetText(Ref<UiTextVariant> variant) { label->SetText(variant->text); }

void FlagChangeLine::SetText(const std::string& text) { label->SetText(text); }

void FlagChangeList::HideLines() {
  for (const Ref<FlagChangeLine> line : lines) line->SetActiveIfChanged(false);
}

void FlagChangeList::Show() {
  HideLines();
  SetActiveIfChanged(false);
  used = 0;
  const Ref<CommandOutcome> outcome = CommandQueue::CurrentOutcome();
  if (!outcome) return;
  for (const auto& [key, before] : outcome->textFlags) {
    const bool now = CurrentSave()->profile->Get(key) == GameUtils::kTrue;
    const Ref<UiTextVariant> variant = now != before ? UiTextTable::GetVariant(key, now) : nullptr;
    if (!variant || used == lines.Count()) continue;
    lines[used]->SetActiveIfChanged(true);
    lines[used++]->SetText(variant);
  }
  // A die is left behind only when the party has no room for it, a relic when the player passes it up, and gear when
  // it is given to no die: their "Left" tags alone did not say why.
  for (const DieEvent& event : outcome->dieEvents) {
    const Ref<DieDefinition> die = DieCatalogue::GetByName(event.dieId);
    if (!die) continue;
    if (event.code == OutcomeEventCode::Skipped) AddNamedLine(kPartyWasFullKey, die->title);
    if (event.code == OutcomeEventCode::Mended) AddNamedLine(kDieMendedKey, die->title);
  }
  for (const RelicEvent& event : outcome->relicEvents) {
    const Ref<RelicDefinition> relic = RelicTable::relics.FirstWith(&RelicDefinition::id, event.relicId);
    if (relic && event.code == OutcomeEventCode::Skipped) AddNamedLine(kRelicPassedKey, relic->title);
  }
  for (const ItemEvent& event : outcome->itemEvents) {
    const Ref<GearDefinition> gear = GearTable::Get(event.itemId);
    if (gear && event.code == OutcomeEventCode::Skipped) AddNamedLine(kGearUnwornKey, gear->title);
  }
  SetActiveIfChanged(used > 0);
}

void FlagChangeList::AddNamedLine(std::string_view key, const std::string& name) {
  const Ref<UiText> text = UiTextTable::Get(key);
  if (!text || used == lines.Count()) return;
  lines[used]->SetActiveIfChanged(true);
  lines[used++]->SetText(fmt::format(fmt::runtime(text->text), name));
}

}  // namespace pebblor
