#include "runlogic/ui/screens/party/gear_assign_screen.h"

#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/framework/tip_director.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/rules/gear.h"
#include "runlogic/ui/screens/hub/hub_panel.h"
#include "runlogic/ui/screens/party/gear_assign_panel.h"

namespace pebblor {

void GearAssignScreen::Init() {
  ChoiceScreen::Init();
  panel->Init();
  panel->SetCallbacks({this, &GearAssignScreen::OnHoverDie}, {this, &GearAssignScreen::OnDieChosen},
                      {this, &GearAssignScreen::OnDecline});
  Hide();
}

void GearAssignScreen::Setup(Ref<ScreenRequest> given) {
  if (!given.Is<GearAssignRequest>()) return;
  request = given.As<GearAssignRequest>();
  questionOpen = true;
  Resume();
  panel->Show(request->gear);
  SpeakTip();
}

void GearAssignScreen::SpeakTip() {
  // That a die wears one piece and a new one replaces the old helps while the die is picked; once the gear was given
  // it came too late, on the next screen, and took the click meant for it.
  const TipDirector::Context context{{std::string(HubPanel::kTipMomentKey), std::string(kTipMoment)}};
  const Ref<TipDefinition> tip = TipDirector::Instance()->FindTip(context).row;
  if (!tip || !tip->tutorialText) return;
  const auto speech = New<SpeechRequest>(tip->SpokenText());
  if (!speech->PrepareAndCheck()) return;
  TipDirector::Instance()->QueueTip(tip);
  DialogueManager::Instance()->Enqueue(speech);
}

void GearAssignScreen::Hide() { panel->SetActiveIfChanged(false); }

Ref<UiPanel> GearAssignScreen::InputPanel() const { return panel; }

void GearAssignScreen::Resume() { panel->SetActiveIfChanged(true); }

void GearAssignScreen::OnHoverDie(Ref<DieEntryCard> card) { PreviewDie(card ? card->die : nullptr); }

void GearAssignScreen::OnDieChosen(Ref<Die> die) {
  if (!questionOpen) return;
  PlayEffect(sounds::kClick);
  request->gear->AttachTo(die, /*silent=*/false);
  SettleAndReturn(request->returnScreen);
}

void GearAssignScreen::OnDecline() {
  if (const Ref<Gear> gear = request->gear) {
    gear->RemoveVisuals();
    CommandQueue::LogItemEvent(gear->definition->key, {}, OutcomeEventCode::Skipped);
  }
  // Giving the gear up sounds the screen's second fixed sound, so that the press is heard like the choice of a die.
  PlayEffect(sounds::kDecline);
  SettleAndReturn(request->returnScreen);
}

}  // namespace pebblor
