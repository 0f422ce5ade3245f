/*
 * Puts a challenge's texts and goal on its card and tracks whether that goal is met. Show comes
 * first, because it stores the challenge that the keywords, the counter and condition sections and
 * the goal reports read afterwards. ShowGoal then hides the four sections and sets up the one for
 * the goal's kind. Later checks go to that section and record their result in `met`, which
 * ReportGoalState hands to the owner's handler.
 */
#include "runlogic/ui/screens/goals/challenge_card.h"

#include "engine/core/coroutine.h"
#include "engine/core/korean_particles.h"
#include "engine/core/text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/run/text_cast.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/screens/goals/goal_condition_section.h"
#include "runlogic/ui/screens/goals/goal_sections.h"

namespace pebblor {
namespace {

// Fills in the first marker of kOfferMarkers that occurs in the text and then stops, so a text
// with both {offer1} and {offer3} would keep {offer3}. The marker's place in the array is the
// offer's index: {offer2} asks for offer 1. When there is no such die, the text comes back with
// its marker.
std::string NameOfferedDie(const std::string& text) {
  int index = 0;
  for (std::string_view marker : ChallengeCard::kOfferMarkers) {
    if (HasToken(text, marker)) {
      const Ref<Die> die = EncounterController::Instance()->GetOffer(index);
      return die ? FillToken(text, marker, die->definition->title) : text;
    }
    ++index;
  }
  return text;
}

}  // namespace

void ChallengeCard::Show(Ref<ChallengeDefinition> shown) {
  challenge = shown;
  if (!challenge) return;
  titleLabel->SetText(NameOfferedDie(challenge->displayTitle));
  automaticFrame->SetEnabled(challenge->altLayout);
  plainFrame->SetEnabled(!challenge->altLayout);

  const std::string resolved =
      GameUtils::ReplaceTextTokens(GameUtils::ResolveProgressPlaceholders(challenge->description));
  // The offered die is named after the general tokens are replaced, so a marker that a replacement
  // brings in is still found.
  const std::string description = TextCast::FillPlaceholders(NameOfferedDie(resolved), nullptr, challenge);
  // A challenge without a description goes on to its frames and keywords, and hides the text of the one before it.
  descriptionObject->SetActive(!description.empty());
  descriptionLabel->SetText(description);
  InsertKeywords();
  MarkLayoutDirty();
  RebuildLayout();
}

void ChallengeCard::InsertKeywords() {
  const auto insertIf = [this](bool applies, std::string_view key) {
    const Ref<KeywordDefinition> row = applies ? KeywordTable::Get(key) : nullptr;
    if (row) descriptionLabel->InsertKeyword(row, 0);
  };
  insertIf(challenge->altLayout, "automatic");
  insertIf(challenge->givesUpgradePoint, "winning");
  insertIf(challenge->completesTogether, "linked");
  // With altLayout set, these last two keywords are left out even when their panel flags are on.
  insertIf(challenge->showsPanelA && !challenge->altLayout, "ripple");
  insertIf(challenge->showsPanelB && !challenge->altLayout, "choice");
}

void ChallengeCard::ShowGoal(Ref<GoalDefinition> goal, bool restore) {
  for (Ref<UiPanel> section : List<Ref<UiPanel>>{patternSection, counterSection, progressSection, conditionSection}) {
    section->SetActiveIfChanged(false);
  }
  // This comes before CurrentCount is read below, so a fresh condition starts from the cleared
  // count and a restored one from the count it had.
  if (!restore) conditionSection->Clear();
  if (!goal) return;

  switch (goal->kind) {
    case GoalKind::Pattern:
      GoalTable::PrepareGoal(goal);
      if (goal->IsBoardDerived() && !restore) goal->BuildFromBoard();
      patternSection->SetActiveIfChanged(true);
      patternSection->Setup(goal);
      break;
    case GoalKind::Counter: ShowCounterGoal(goal, restore); break;
    case GoalKind::Progress:
      progressSection->SetActiveIfChanged(true);
      progressSection->Setup(goal);
      break;
    case GoalKind::Condition:
      conditionSection->SetActiveIfChanged(true);
      conditionSection->Setup(challenge, goal, conditionSection->CurrentCount(), restore);
      break;
    case GoalKind::None: break;
  }
}

// A parameter key takes precedence over a fixed target. With neither a key nor a target of at
// least 1, the section stays hidden, as ShowGoal left it. The goal is reported unmet in all three
// cases, even on a restore, so a caller that restores a met goal must set or check it again
// afterwards.
void ChallengeCard::ShowCounterGoal(Ref<GoalDefinition> goal, bool restore) {
  goal->ResolveCounterKind();
  if (!goal->parameterKey.empty()) {
    counterSection->SetupKeyed(challenge, goal->itemKind, goal->glyph, goal->parameterKey);
    counterSection->SetActiveIfChanged(true);
  } else if (goal->target >= 1) {
    counterSection->SetupFixed(challenge, goal->itemKind, goal->glyph, goal->target, restore);
    counterSection->SetActiveIfChanged(true);
  }
  met = false;
  ReportGoalState();
}

void ChallengeCard::Clear() {
  met = false;
  ReportGoalState();
  SetHighlight(false, false);
  descriptionLabel->ClearKeywords();
}

void ChallengeCard::SetHighlight(bool marked, bool completed) {
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  for (Ref<Graphic> graphic : highlightGraphics) {
    graphic->SetEnabled(marked || completed);
    if (marked) graphic->color = palette->challengeCardMarkColor;
    // Completed is applied last, so its colour wins when both are true.
    if (completed) graphic->color = palette->challengeCardCompletedColor;
  }
}

void ChallengeCard::SetCounterValue(int value) {
  counterValue = value;
  counterSection->PlayIdleEffect();
}

void ChallengeCard::NotifyShown(bool shown) { descriptionLabel->NotifyShown(shown); }

bool ChallengeCard::ReportGoalState() {
  onGoalState(met, false, challenge && challenge->altLayout);
  return met;
}

// Only ever raises `met`. The return value is about this step alone: with `met` already true and
// `reached` false, it returns false and `met` stays true.
bool ChallengeCard::MeetIf(bool reached) {
  if (reached) met = true;
  return reached;
}

bool ChallengeCard::CheckPattern() { return met = patternSection->IsPatternOnBoard(); }

bool ChallengeCard::AdvanceCounter(StatusKind kind, bool force) { return MeetIf(counterSection->Advance(kind, force)); }

bool ChallengeCard::CheckCounterReached() { return met = counterSection->IsReached(); }

bool ChallengeCard::RetargetCounter(const std::string& key, int baseTarget) {
  return counterSection->IsConfigured() && counterSection->Retarget(key, baseTarget);
}

bool ChallengeCard::AdvanceProgress() { return MeetIf(progressSection->Advance()); }

bool ChallengeCard::IsProgressOneShort() const { return progressSection->IsOneShort(); }

bool ChallengeCard::CountFixedConditionEvent() { return MeetIf(PeekCondition(goal_events::kItemAdded)); }

// Leaves `met` alone, but the section may still count the event and latch, so two calls with the
// same event can count twice.
bool ChallengeCard::PeekCondition(std::string_view eventName) { return conditionSection->Evaluate(eventName); }

void ChallengeCard::LateRebuild() {
  if (layoutDirty) RebuildLayoutNow();
}

void ChallengeCard::RebuildLayoutNow() {
  layoutDirty = false;
  RebuildLayout();
}

}  // namespace pebblor
