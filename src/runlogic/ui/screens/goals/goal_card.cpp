/*
 * Shows a modifier's title, description and goal, and keeps the goal's met state with its check
 * mark. The Show methods go through ShowTexts, which resets the sections and the met state before
 * anything new appears, and a goal then gets the section for its kind. The check and advance
 * methods only change `met`; UpdateGoalMet compares it with `metShown` and brings the mark up to
 * date.
 */
#include "runlogic/ui/screens/goals/goal_card.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/modifier.h"
#include "runlogic/ui/screens/goals/challenge_card.h"
#include "runlogic/ui/screens/goals/goal_condition_section.h"
#include "runlogic/ui/screens/goals/goal_sections.h"

namespace pebblor {

void GoalCard::ApplyColours() {
  HideGoalSections();
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  descriptionLabel->text->color = palette->goalDescriptionColor;
  descriptionLabel->SetKeywordColor(palette->goalDescriptionDefaultColor);
}

void GoalCard::BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  descriptionLabel->SetHandlers(tooltip, changed);
}

void GoalCard::ShowDefinition(Ref<ModifierDefinition> definition) {
  ShowWithIcons(definition, definition->description);
}

void GoalCard::ShowModifier(Ref<Modifier> modifier) {
  shownModifier = modifier;
  ShowWithIcons(modifier->definition, modifier->Description());
}

void GoalCard::ShowGoalHolder(Ref<Modifier> holder) {
  shownModifier = holder;
  ShowTexts(holder->definition, holder->DescriptionAlt());
  if (holder->definition->goal) ShowGoalSection(holder->definition->goal);
  ShowMarkerAndLayOut(holder->definition);
  UpdateGoalMet();
}

void GoalCard::RefreshDescription() {
  if (shownModifier) descriptionLabel->SetText(shownModifier->DescriptionAlt());
}

void GoalCard::ShowTexts(Ref<ModifierDefinition> definition, const std::string& description) {
  HideGoalSections();
  ClearMet();
  conditionSection->Clear();
  titleLabel->SetText(definition->title);
  descriptionLabel->SetText(description);
}

void GoalCard::ShowWithIcons(Ref<ModifierDefinition> definition, const std::string& description) {
  ShowTexts(definition, description);
  // ShowTexts has just hidden the goal area through ClearMet, so it has to be switched on after
  // that call.
  goalArea->SetActive(true);
  if (!definition->goal) return;
  PlaceIcons(definition);
  SetFrameVisible(false);
  attachment = nullptr;
  ShowGoalSection(definition->goal);
  ShowMarkerAndLayOut(definition);
}

// Only the pattern and progress sections are set up here. A counter or condition section is just
// made visible.
void GoalCard::ShowGoalSection(Ref<GoalDefinition> goal) {
  patternSection->SetActiveIfChanged(goal->kind == GoalKind::Pattern);
  counterSection->SetActiveIfChanged(goal->kind == GoalKind::Counter);
  progressSection->SetActiveIfChanged(goal->kind == GoalKind::Progress);
  conditionSection->SetActiveIfChanged(goal->kind == GoalKind::Condition);
  if (goal->kind == GoalKind::Pattern) {
    GoalTable::PrepareGoal(goal);
    patternSection->Setup(goal);
  } else if (goal->kind == GoalKind::Progress) {
    progressSection->Setup(goal);
  }
}

void GoalCard::ShowMarkerAndLayOut(Ref<ModifierDefinition> definition) {
  markerObject->SetActive(definition->flagB);
  RebuildLayout();
}

// A value of 2 switches on icons 0 and 1 and gives them the poses in iconAnchors[1]. A value below
// 1 hides the icons, and one beyond the anchor lists leaves the poses as they were. There must be
// at least as many icons as poses in the chosen list, since both are read with the same index.
void GoalCard::PlaceIcons(Ref<ModifierDefinition> definition) {
  const int count = definition->value;
  for (int i = 0; i < icons.Count(); ++i) icons[i]->SetActive(i < count);
  if (count < 1 || count > iconAnchors.Count()) return;
  const List<Ref<Transform>>& anchors = iconAnchors[count - 1];
  for (int i = 0; i < anchors.Count(); ++i) {
    icons[i]->GetTransform()->SetPositionAndRotation(anchors[i]->Position(), anchors[i]->Rotation());
  }
}

void GoalCard::HideGoalSections() {
  for (const auto section : List<Ref<UiPanel>>{patternSection, counterSection, progressSection, conditionSection}) {
    section->SetActiveIfChanged(false);
  }
}

void GoalCard::HideIcons() {
  for (const Ref<GameObject> icon : icons) icon->SetActive(false);
}

void GoalCard::ClearMet() {
  met = metShown = false;
  checkMark->SetActive(false);
  markerObject->SetActive(false);
  goalArea->SetActive(false);
}

// The sound plays only on the change from unmet to met, because `metShown` holds what was shown
// last. A goal that is lost and met again, with an update in between, sounds again.
bool GoalCard::UpdateGoalMet() {
  checkMark->SetActive(met);
  if (met && !metShown) PlayEffect(sounds::kGoalMet);
  return metShown = met;
}

bool GoalCard::CheckPattern() { return met = patternSection->IsPatternOnBoard(); }

bool GoalCard::CheckCondition(std::string_view eventName) { return met = conditionSection->Evaluate(eventName); }

bool GoalCard::AdvanceCounter(StatusKind kind) {
  // The section is advanced before `met` is looked at, so it is told of further events even after
  // the goal is met. The result is for this step, while `met` stays true once set.
  const bool reached = counterSection->Advance(kind, false);
  met = met || reached;
  return reached;
}

bool GoalCard::AdvanceProgress() {
  const bool reached = progressSection->Advance();
  met = met || reached;
  return reached;
}

}  // namespace pebblor
