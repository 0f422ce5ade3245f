/*
 * Shows a story in two stages, told apart by followUpMode. Open types out the intro and lists the
 * choices, which the controller accepts once OnIntroTyped has run. ShowFollowUp then keeps the
 * chosen row, types out the result and hands input to the continue button, whose click runs Close
 * and, at its end, the done handler. The two typewriters share one speed, and the choice handler
 * is merely passed on. SetHandlers must have been called before the player can choose or close.
 */
#include "runlogic/ui/screens/events/offer_flow_panel.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/typewriter.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/text_cast.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/scrolling_list.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/events/choice_row.h"
#include "runlogic/ui/screens/events/offer_flow_controller.h"
#include "runlogic/ui/screens/events/offer_screen.h"
#include "runlogic/ui/screens/rewards/item_detail_panels.h"

namespace pebblor {

void OfferFlowPanel::PlayContinueClick() { PlayEffect(sounds::kClick); }

void OfferFlowPanel::PlayContinueSelect() { PlayEffect(sounds::kSelect, kSelectVolume); }

void OfferFlowPanel::Init() {
  // The stack goes in before the controller initialises its cards, so they have it from the start.
  controller->SetTooltipStack(tooltipStack);
  controller->Init();
  introTypewriter->GetLabel()->SetText({});
  followUpTypewriter->GetLabel()->SetText({});
  continueButton->SetClickHandler({this, &OfferFlowPanel::Close});
  // Added beside Close rather than set, so that the click both ends the story and makes its sound.
  continueButton->AddClickHandler(Unowned(&OfferFlowPanel::PlayContinueClick));
  continueButton->AddSelectHandler(Unowned(&OfferFlowPanel::PlayContinueSelect));
  scrollingList->content = content;
}

void OfferFlowPanel::Open(Ref<OfferRequest> request) {
  const Ref<StoryEventPool> pool = request->pool;
  followUpMode = false;
  // Locks the choices again for the new story, as the last one left this at 1.
  controller->SetIntroShown(0);
  tooltipStack->Refresh();
  portrait->sprite = AssetLibrary::Instance()->GetSprite31(pool->pictureKey);
  followUpArea->GetGameObject()->SetActive(false);
  TextCast::Shuffle();
  introTypewriter->SetHiddenText(BuildIntroText(pool->text));
  followUpTypewriter->GetLabel()->SetText({});
  introTypewriter->StartShowing();
  // The panel is opened again for each story. Without the clearing, the third story would call the
  // handler three times.
  introTypewriter->onTextShown.Clear();
  introTypewriter->onTextShown.Add({this, &OfferFlowPanel::OnIntroTyped});
  ApplyTypingSpeed();
  controller->SetActiveIfChanged(true);
  controller->ShowEvent(pool);
  // Laid out only after the controller has filled its rows, as their number and size differ from
  // story to story.
  RebuildLayout(content);
  animator->SetBool(kShownParameter, true);
}

void OfferFlowPanel::SetHandlers(ChoiceHandler choice, Callback<void()> done) {
  onChoice = choice;
  controller->SetHandlers({this, &OfferFlowPanel::ForwardChoice}, {this, &OfferFlowPanel::ScrollTo});
  onDone = done;
}

std::string OfferFlowPanel::BuildIntroText(std::string_view text) {
  std::string result;
  // Each piece is filled on its own and followed by a separator, the last one included, so two
  // pieces come out with two separators.
  for (const std::string& line : Split(text, ChoiceRow::kLineSeparator)) {
    result += ChoiceRow::FillDieAndCoins(line);
    result += ChoiceRow::kLineSeparator;
  }
  return result;
}

void OfferFlowPanel::ShowFollowUp(Ref<StoryEventText> entry, Ref<StoryEvent> chosen) {
  followUpMode = true;
  followUpArea->GetGameObject()->SetActive(true);
  controller->KeepChosenRow();
  // The button starts unselected, so a pad press still meant for the choice cannot end the story
  // at once.
  continueButton->SetSelected(false);
  SetContinueSelected(false);
  if (entry) {
    // A rolled value of 4 turns "{count} coins" into "4 coins".
    followUpTypewriter->SetHiddenText(Replace(entry->text, kCounterMarker, ToText(chosen->rolledValue)));
    followUpTypewriter->StartShowing();
    ApplyTypingSpeed();
  } else {
    // A choice without a text still opens the follow-up, with nothing to type, and the story waits
    // for the continue button as usual.
    followUpTypewriter->SetHiddenText({});
  }
  RebuildLayout(followUpArea->GetGameObject()->GetTransform().As<RectTransform>());
  RebuildLayout(content);
}

void OfferFlowPanel::Close() {
  introTypewriter->SetHiddenText({});
  followUpTypewriter->SetHiddenText({});
  tooltipStack->Clear();
  tooltipStack->Refresh();
  followUpMode = false;
  continueButton->SetSelected(false);
  SetContinueSelected(false);
  const Ref<SelectionGroup> selection = controller->GetSelection();
  selection->ClearSelection();
  selection->ForgetSelection();
  // Called last, because the owner may move the run on from here. By then the texts, the tooltips,
  // the mode and the focus of this story are already gone.
  onDone();
}

void OfferFlowPanel::SetContinueSelected(bool selected) {
  // Kept apart from the button's own state because HandleInput reads it to decide whether Submit
  // counts.
  continueSelected = selected;
  if (continuePrompt) continuePrompt->SetAction(selected ? InputActionId::Submit : InputActionId::Down);
}

void OfferFlowPanel::RefreshAvailability() { controller->RefreshAvailability(); }

void OfferFlowPanel::RebuildContent() { RebuildLayout(content); }

void OfferFlowPanel::ScrollTo(Ref<RectTransform> element) { scrollingList->ScrollTo(element); }

void OfferFlowPanel::ApplyTypingSpeed() {
  // Applied whenever a text starts, so a change of language takes effect with the next one. Index
  // 1 types at 8, the others at 5.
  const float speed = GameManager::Instance()->languageIndex == 1 ? kDenseTypingSpeed : kTypingSpeed;
  introTypewriter->speed = followUpTypewriter->speed = speed;
}

void OfferFlowPanel::OnIntroTyped() { controller->SetIntroShown(1); }

void OfferFlowPanel::ForwardChoice(Ref<StoryEvent> choice) { onChoice(choice); }

void OfferFlowPanel::Scroll(Vec2 value) {
  if (value == Vec2{}) return;
  const Vec2 position = content->AnchoredPosition();
  // Scaled by the frame time, so the pace does not depend on the frame rate: a full push of 1 over
  // a frame of 0.02 seconds moves the content by 10. The sign lowers the content when the stick
  // points up.
  content->SetAnchoredPosition({position.x, position.y - value.y * kScrollSpeed * Time::DeltaTime()});
}

bool OfferFlowPanel::HandleInput(InputActionId id, Vec2 value, bool pressed, float) {
  using enum InputActionId;
  // The stick is handled before the check for a press, because it reports a direction and must
  // work in both stages.
  if (id == PrimaryStick) {
    Scroll(value);
    return true;
  }
  if (!pressed) return false;
  // The choices get no input in this stage. Down scrolls to the continue button and selects it,
  // and Submit clicks it only after that.
  if (followUpMode) {
    if (id == Down) {
      ScrollTo(continueButton->GetRectTransform());
      continueButton->SetSelected(true);
      SetContinueSelected(true);
      return true;
    }
    if (id == Submit && continueSelected) continueButton->Click();
    return false;
  }
  const Ref<SelectionGroup> selection = controller->GetSelection();
  switch (id) {
    case Up: selection->Navigate(NavDirection::Up); return true;
    case Down: selection->Navigate(NavDirection::Down); return true;
    case Submit: selection->Submit(pressed); return true;
    default: return false;
  }
}

}  // namespace pebblor
