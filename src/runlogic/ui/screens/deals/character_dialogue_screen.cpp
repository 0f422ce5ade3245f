#include "runlogic/ui/screens/deals/character_dialogue_screen.h"

#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/encounter/dealers/dealer_keys.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/following.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/presentation/audio/audio_channel.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/rules/dialogue_character.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/screens/deals/deal_panel.h"

namespace pebblor {
namespace {

constexpr float kEntranceSoundDelay = 0.5f;

struct Entrance {
  std::string_view key;
  /// Empty for a dealer that makes its own noise.
  std::string_view sound;
};

constexpr Entrance kEntrances[] = {
    {dealer_keys::kPedlar, sounds::kPopup},
    {dealer_keys::kDuellist, sounds::kPopup},
    {dealer_keys::kJuggler, {}},
    {dealer_keys::kFireflies, {}},
    {dealer_keys::kEcho, {}},
    {dealer_keys::kSmith, sounds::kRise},
    {dealer_keys::kStargazer, sounds::kRise},
    {dealer_keys::kGuardian, sounds::kRise},
};

Entrance EntranceOf(std::string_view key) {
  for (const Entrance& entrance : kEntrances) {
    if (entrance.key == key) return entrance;
  }
  return {dealer_keys::kDefault, sounds::kRise};
}

}  // namespace

void CharacterDialogueScreen::Init() {
  // Followed from here to the scene's end rather than while enabled: the navigator never switches a screen's object
  // off, it only changes what the screen shows.
  Follow(true);
  choicePanel->Init();
  choicePanel->SetActiveIfChanged(false);
}

void CharacterDialogueScreen::OnDestroy() {
  if (RunManager::HasInstance()) Follow(false);
}

void CharacterDialogueScreen::Follow(bool follow) {
  const Ref<RunManager> run = RunManager::Instance();
  SetFollowing(run->characterDialogueEndRequested, follow, {this, &CharacterDialogueScreen::OnStepRequested});
  SetFollowing(run->characterLineRequested, follow, {this, &CharacterDialogueScreen::OnChoicesOffered});
}

void CharacterDialogueScreen::Setup(Ref<ScreenRequest> newRequest) {
  request = newRequest.As<CharacterDialogueRequest>();
  stepped = false;
  if (request) Replay();
}

void CharacterDialogueScreen::Replay() {
  if (request->speaker) {
    CommandQueue::CreateCommand(CommandType::CharacterVisit, RunManager::Instance()->level, {});
    ShowCharacter();
  } else if (character) {
    character->SpareHook();
  }
}

void CharacterDialogueScreen::OnShown() {
  if (!request || request->speaker || character) return;
  // The dealer has already gone, as after a duel, so nobody is left to hand the run on.
  CommandQueue::SetDialogueBypass();
  CommandQueue::Advance();
}

void CharacterDialogueScreen::ShowCharacter() {
  // The dealer's arrival is heard over whatever else is playing.
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, AssetLibrary::Instance()->GetRandomSound(sounds::kOpen), 1,
                                      1, SoundPriority::High);
  const Entrance entrance = EntranceOf(request->speaker->profile->key);
  character = Instantiate<DialogueCharacter>(AssetLibrary::Instance()->GetPrefab25(entrance.key));
  character->GetTransform()->SetPositionAndRotation(anchor->Position(), anchor->Rotation());
  // Every figure is handed its offer, not only those that speak on arrival: the others deal from it later.
  character->Setup(request->speaker);
  if (!entrance.sound.empty()) Invoke({this, [entrance] { PlayEffect(entrance.sound); }}, kEntranceSoundDelay);
}

void CharacterDialogueScreen::OnChoicesOffered(Ref<CharacterRequest> choices) { choicePanel->Show(choices); }

void CharacterDialogueScreen::OnStepRequested(Ref<CharacterDeal> deal) {
  if (stepped) return;
  stepped = true;
  DialogueManager::Instance()->RequestNext();
  character->ShowDeal(deal);
}

void CharacterDialogueScreen::Hide() {
  if (const auto hud = Hud()) hud->SetCameraFlag(false);
  choicePanel->SetActiveIfChanged(false);
  stepped = false;
}

bool CharacterDialogueScreen::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  return choicePanel->HandleInput(id, value, pressed, amount);
}

}  // namespace pebblor
