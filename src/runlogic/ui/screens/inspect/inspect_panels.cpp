/*
 * Fills the cards for dice, gears and milestones, and runs the meter that counts a run's points.
 * The Show methods carry texts, pictures and colours from a definition to the widgets, and
 * InspectInfoPanel also remembers its milestone and switches between two states.
 * ProgressMeterPanel::Show draws the starting count and launches CountUp, a coroutine that moves
 * the bar step by step and ends by calling onCounted, which has to be set beforehand.
 */
#include "runlogic/ui/screens/inspect/inspect_panels.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/cell/cell_item_visuals.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/hub/gear_reveal_panel.h"
#include "runlogic/ui/screens/hub/hub_page.h"

namespace pebblor {
namespace {

constexpr std::string_view kNameSeparator = ", ";
constexpr std::string_view kCountingColour = "#FBF1DC";
constexpr std::string_view kCompleteColour = "#FFC445";
constexpr float kPauseBeforeCounting = 1;
constexpr float kStepSeconds = 0.2f;
constexpr float kPauseWhenFull = 2;
constexpr float kTickVolume = 0.8f;

// The sprite is looked up by the enumerator's name, so renaming a category also changes the asset
// it needs. The icons are disabled for None and for a category without a sprite.
void ShowCategory(const List<Ref<Image>>& icons, MilestoneCategory category) {
  const Ref<Sprite> sprite = AssetLibrary::Instance()->GetSpriteK(EnumName(category));
  for (const Ref<Image> icon : icons) {
    icon->sprite = sprite;
    icon->SetEnabled(category != MilestoneCategory::None && sprite);
  }
}

// Serves each row type that has a title, here gears and dice; rows titled A and B give "A, B".
template <class Row>
std::string JoinedTitles(const List<Ref<Row>>& rows) {
  return Join(rows.Map([](Ref<Row> row) { return row->title; }), kNameSeparator);
}

}  // namespace

void InspectTitlePanel::Show(Ref<DieDefinition> die) {
  subtitleText->SetText(die->subtitle);
  nameText->SetText(die->title);
  description->SetText(die->description);
  icon->sprite = PictureOf(die);
  classIcon->sprite = PictureOf(die->dieClass);
}

void InspectTitlePanel::Pop() { animator->SetTrigger(kPopTrigger); }

void InspectHeaderPanel::Show(Ref<GearDefinition> gear) {
  nameText->SetText(gear->title);
  description->SetText(gear->GetDescription());
  icon->sprite = secondIcon->sprite = PictureOf(gear);
  specialMarker->SetActive(gear->pickFlag);
  nameText->color = gear->pickFlag ? specialNameColour : normalNameColour;
}

void InspectHeaderPanel::BindKeywordHandlers(Ref<KeywordTooltipStack> stack) { ExplainKeywordsIn(stack, description); }

void InspectHeaderPanel::Pop() { animator->SetTrigger(kPopTrigger); }

void InspectInfoPanel::Show(Ref<MilestoneDefinition> milestone) {
  shownMilestone = milestone;
  ShowCategory(firstCategoryIcons, milestone->category);
  ShowCategory(secondCategoryIcons, milestone->secondCategory);
  titleText->SetText(milestone->title);
  firstText->SetText(milestone->firstText);
  // The titles of unlocked gears displace the milestone's own second text, which shows only when
  // there are none.
  secondText->SetText(milestone->unlockedGear.IsEmpty() ? milestone->secondText
                                                        : JoinedTitles(milestone->unlockedGear));
  extraText->SetText(milestone->thirdText);
  badgeAnimator->GetGameObject()->SetActive(milestone->flag);
}

// Sets just the first icons, the title and the second text. The other texts and the remembered
// milestone stay, which is why InspectableObject::ShowDice clears the panel first.
void InspectInfoPanel::ShowCategoryIcons(const List<Ref<DieDefinition>>& dice) {
  ShowCategory(firstCategoryIcons, MilestoneCategory::Dice);
  titleText->SetText(UiTextTable::Get(kNewDiceKey)->text);
  secondText->SetText(JoinedTitles(dice));
}

// Both states end up hidden, so the card stays blank until ShowFirstState or ShowAlternate is
// called, and GetMilestone returns null until the next Show.
void InspectInfoPanel::Clear() {
  for (const Ref<TextLabel>& text : {titleText, firstText, secondText, extraText}) text->SetText({});
  ShowStates(false, false);
  shownMilestone = nullptr;
}

void InspectInfoPanel::ShowStates(bool first, bool second) {
  firstState->SetActive(first);
  secondState->SetActive(second);
}

void InspectInfoPanel::Pop() { badgeAnimator->SetTrigger(kPopTrigger); }

void ProgressMeterPanel::Show(Ref<InspectProgress> progress) {
  ShowValue(progress->count);
  // The count would otherwise climb by the run's points with no word of where they came from.
  if (runGainLabel) {
    runGainLabel->SetActiveIfChanged(progress->pending > 0);
    // With 15 points before the run and 8 from it, 23 passes the goal of 20 and the label takes
    // the text for a filled bar; with 15 and 4, 19 falls short.
    const bool fills = progress->count + progress->pending >= InspectProgress::kGoal;
    runGainLabel->SetKeyFormat(fills ? kRunGainFillsKey : kRunGainKey, progress->pending);
  }
  SetComplete(false);
  CoroutineScheduler::RunCoroutine(CountUp(progress));
}

void ProgressMeterPanel::SetComplete(bool complete) {
  for (const Ref<GameObject> object : completeObjects) object->SetActive(complete);
  valueText->color = GameUtils::ParseHtmlColor(complete ? kCompleteColour : kCountingColour);
}

void ProgressMeterPanel::ShowValue(int value) {
  // The cast keeps this from being an integer division, which would leave the bar empty below the
  // goal: 15 of 20 has to give 0.75.
  fill->SetFillAmount(static_cast<float>(value) / InspectProgress::kGoal);
  valueText->SetText(fmt::format("{} / {}", value, InspectProgress::kGoal));
}

// From 15 with 8 pending it shows 16 to 20, holds the full bar, drops to 0 and ends at 3, the
// remainder that InspectRequest::CreditRun has put in the save. Only the local value moves; the
// progress object keeps its count.
FloatCoroutine ProgressMeterPanel::CountUp(Ref<InspectProgress> progress) {
  // A run without points skips all the waits and goes straight to the callback.
  if (progress->pending > 0) {
    co_yield CoroutineScheduler::WaitForSeconds(kPauseBeforeCounting);
    int value = progress->count;
    // The widgets may be gone after a wait, so fill is tested again before each step.
    for (int point = 0; point < progress->pending && fill; ++point) {
      ShowValue(++value);
      stepFeedback->Play();
      if (value == InspectProgress::kGoal) {
        SetComplete(true);
        PlayEffect(sounds::kUnlock);
        co_yield CoroutineScheduler::WaitForSeconds(kPauseWhenFull);
        // The lines below touch the widgets before the loop condition is tested again, so this
        // wait needs a check of its own.
        if (!fill) co_return;
        value = 0;
        SetComplete(false);
        ShowValue(value);
      } else {
        PlayEffect(sounds::kTick, kTickVolume);
      }
      co_yield CoroutineScheduler::WaitForSeconds(kStepSeconds);
    }
    co_yield CoroutineScheduler::WaitForSeconds(kStepSeconds);
  }
  // The scene may have been left meanwhile.
  if (fill) progress->onCounted();
}

}  // namespace pebblor
