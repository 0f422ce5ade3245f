/*
 * Shows what an encounter gives: one die, a choice of dice, gear, coins, codex entries or an empty
 * carousel. Show clears the panel, picks one of these from the record in a fixed order of
 * precedence, and returns a flag for the caller. The Show helpers for dice, entries, coins and the
 * empty carousel also record a mode, which later decides whether the confirm prompt appears and
 * whether a claimed offer can be brought to the front. Input reaches the carousel only while it is
 * shown.
 */
#include "runlogic/ui/screens/rewards/encounter_reward_panel.h"

#include "engine/animation/feedback_player.h"
#include "engine/core/enum_names.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/encounter/dealers/dealer_kinds.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/small_widgets.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/shared/display_panels.h"

namespace pebblor {
namespace {

// The result has the first choice before the second and leaves out a choice without a codex entry,
// so it holds two, one or no entries. Without a current place it is empty.
List<Ref<CodexEntry>> ChoicesOfPlace() {
  List<Ref<CodexEntry>> entries;
  const Ref<PlaceDefinition> place = RunManager::Instance()->CurrentPlace();
  if (!place) return entries;
  for (const CodexCategory category : {CodexCategory::FirstChoice, CodexCategory::SecondChoice}) {
    if (const auto entry = CodexTable::Get(place, EnumName(category))) entries.Add(entry);
  }
  return entries;
}

// A missing encounter counts as no guardian fight, so callers may pass null.
bool IsGuardianFight(Ref<EncounterDefinition> encounter) {
  return encounter && (encounter->id == DealerKind8::kMildEncounter || encounter->id == DealerKind8::kHarshEncounter);
}

}  // namespace

void EncounterRewardPanel::Init() {
  Hide();
  carousel->Init();
  // The effects are stopped here because Hide does not touch them.
  aboveThresholdEffect->Stop();
  otherEffect->Stop();
  previousPrompt->SetAction(InputActionId::Up);
  nextPrompt->SetAction(InputActionId::Down);
  confirmPrompt->SetAction(InputActionId::Submit);
  promptGroup->SetActive(false);
}

void EncounterRewardPanel::Hide() {
  diePortrait->SetEnabled(false);
  rewardIcon->SetEnabled(false);
  countGroup->SetActive(false);
  carousel->SetActiveIfChanged(false);
  // This turns off the icons but not promptGroup, which SetPromptsVisible and Init switch.
  HidePrompts();
}

bool EncounterRewardPanel::Show(Ref<EncounterRecord> record) {
  // The fights of a chain follow each other without a reset.
  Hide();
  carousel->SetArrowsShown(false);
  SetActiveIfChanged(true);
  // The first match wins and the rest of the record is not displayed. A record with gear and 30
  // coins, for example, shows the gear alone.
  if (record->pendingDie) {
    ShowDiePortrait(record->pendingDie);
  } else if (!record->offers.IsEmpty()) {
    ShowDice(record->offers);
  } else if (record->pendingGear) {
    ShowRewardIcon(record->pendingGear);
  } else {
    return ShowWithoutItem(record);
  }
  return true;
}

// Handles what is left once there is no die, offer or gear. Coins come first, then the choices of
// a codex encounter, then the empty carousel for event and story nodes.
bool EncounterRewardPanel::ShowWithoutItem(Ref<EncounterRecord> record) {
  if (record->pendingCoins > 0) {
    ShowCount(record->pendingCoins);
  } else if (record->definition && record->definition->kind == EncounterKind::CodexChoice) {
    ShowEntries(ChoicesOfPlace());
  } else if (record->origin == CommandType::EventNode || record->origin == CommandType::StoryNode) {
    ShowEmpty();
  } else {
    SetActiveIfChanged(false);
    // The panel is already switched off here, so a result of true does not mean that something is
    // visible. It is true if the run has a destination or the fight was a guardian's.
    return RunManager::Instance()->destination || IsGuardianFight(record->definition);
  }
  return true;
}

void EncounterRewardPanel::ShowDiePortrait(Ref<Die> die) {
  ShowPicture(diePortrait, PictureOf(die->definition));
  // The mode is Dice although the carousel stays hidden, which lets SetPromptsVisible show the
  // confirm icon for a single die too.
  mode = CarouselMode::Dice;
}

void EncounterRewardPanel::ShowDice(const List<Ref<Die>>& dice) {
  carousel->SetActiveIfChanged(true);
  carousel->ShowDice(dice);
  mode = CarouselMode::Dice;
}

void EncounterRewardPanel::ShowEntries(const List<Ref<CodexEntry>>& entries) {
  carousel->SetActiveIfChanged(true);
  carousel->ShowEntries(entries);
  mode = CarouselMode::Entries;
}

void EncounterRewardPanel::ShowEmpty() {
  carousel->SetActiveIfChanged(true);
  carousel->ShowEmpty();
  mode = CarouselMode::Empty;
}

void EncounterRewardPanel::ShowRewardIcon(Ref<GearDefinition> gear) { ShowPicture(rewardIcon, PictureOf(gear)); }

void EncounterRewardPanel::ShowCount(int coins) {
  countGroup->SetActive(true);
  countLabel->SetKeyFormat(kCountKey, coins);
  (coins > countThreshold ? aboveThresholdEffect : otherEffect)->Play();
  mode = CarouselMode::None;
}

void EncounterRewardPanel::ShowClaimedOffer(Ref<ChallengeDefinition> claimed) {
  // The mode alone is not enough, since a single portrait also sets Dice without showing the
  // carousel.
  if (!claimed || mode != CarouselMode::Dice || !IsCarouselShown()) return;
  if (const Ref<EffectEntry> choice = claimed->GetEntryByCode(EffectCode::ChooseDieOffer)) {
    // Offers are numbered from one and the carousel counts from zero, so offer 3 is shown at index
    // 2. A claimed challenge without such an entry leaves the carousel where it is.
    carousel->ShowAt(choice->offerNumber - 1);
  }
}

void EncounterRewardPanel::SetPromptsVisible(bool visible) {
  promptGroup->SetActive(visible);
  previousPrompt->SetIconEnabled(visible);
  nextPrompt->SetIconEnabled(visible);
  // Stepping works for whatever the carousel holds, but the confirm icon appears in Dice mode
  // alone. The mode must therefore be set before this call; changing it later does not update the
  // icon.
  confirmPrompt->SetIconEnabled(visible && mode == CarouselMode::Dice);
}

void EncounterRewardPanel::HidePrompts() {
  for (const Ref<GamepadPrompt>& prompt : {previousPrompt, nextPrompt, confirmPrompt}) prompt->SetIconEnabled(false);
}

// Does nothing while the carousel is hidden, so it can be called whatever the panel shows.
void EncounterRewardPanel::Confirm() {
  if (IsCarouselShown()) carousel->Confirm();
}

bool EncounterRewardPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  using enum InputActionId;
  // Releases, and presses while no carousel is shown, are reported as not handled.
  if (!pressed || !IsCarouselShown()) return false;
  // Up and down match the prompts set in Init, and the stick's left and right do the same steps.
  if (id == Up || id == StickLeft) {
    carousel->Previous();
  } else if (id == Down || id == StickRight) {
    carousel->Next();
  } else if (id == InputActionId::Submit) {
    carousel->Confirm();
  } else {
    return false;
  }
  return true;
}

}  // namespace pebblor
