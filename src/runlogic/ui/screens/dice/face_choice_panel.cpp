#include "runlogic/ui/screens/dice/face_choice_panel.h"

#include "engine/animation/tweens.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"

namespace pebblor {
namespace {

/// Above this share of the screen's height the fight's cards lie over the panel, and the pointer cannot reach it.
constexpr float kHighestShare = 0.66f;
/// How much nearer the camera than its die a lowered panel hangs, so that the board does not hide it.
constexpr float kLoweredDepth = 0.8f;

}  // namespace

void FaceChoiceButton::Init() {
  SetHighlight(false);
  sealedMarker->SetActive(false);
  prompt->SetAction(InputActionId::Submit);
}

void FaceChoiceButton::Setup(Ref<DieFace> face, Ref<DieDefinition> definition, bool sealed) {
  picture->sprite = AssetLibrary::Instance()->GetSpriteC(face->iconName, definition->name);
  sealedMarker->SetActive(sealed);
  CachedTransform()->SetLocalScale(kOne);
}

void FaceChoiceButton::SetRaised(bool raised) {
  constexpr float kRaisedScale = 1.2f;
  constexpr float kSeconds = 0.2f;
  Tweens::Scale(CachedTransform(), raised ? kRaisedScale : 1, kSeconds);
  canvas->SetSortingOrder(raised ? 1 : 0);
}

void FaceChoiceButton::SetSelected(bool selected) {
  if (selected) handler(this, false);
  SetRaised(selected);
}

void FaceChoiceButton::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Confirm();
}

void FaceChoicePanel::Init() {
  selection = New<SelectionGroup>();
  for (Ref<FaceChoiceButton> button : buttons) {
    button->Init();
    button->SetHandler({this, &FaceChoicePanel::Select});
    selection->Add(button);
  }
  leftPrompt->SetAction(InputActionId::Left);
  rightPrompt->SetAction(InputActionId::Right);
}

void FaceChoicePanel::Open(Ref<DieActor> rolling, Ref<RollRecord> roll, Callback<void(Ref<RollRecord>)> continuation) {
  actor = rolling;
  record = roll;
  currentIndex = 0;
  PreviewFace(0);
  ResetButtons();
  onChosen = continuation;
  current = nullptr;
  SetActiveIfChanged(true);

  selection->ClearSelection();
  selection->ForgetSelection();
  if (InputManager::Instance()->GamepadMode()) selection->Select(0);

  const Ref<Die> die = actor->die;
  for (int i = 0; i < die->activeFaces.Count(); ++i) {
    buttons[i]->Setup(die->activeFaces[i], die->definition, die->sealedFaces.Contains(i + 1));
  }
  InputManager::Instance()->AddListener(this);
  RunManager::Instance()->OpenHudRequest(die);
}

void FaceChoicePanel::Select(Ref<FaceChoiceButton> button, bool confirm) {
  SetDimAll(true);
  if (current) current->SetHighlight(false);
  current = button;
  current->SetHighlight(true);
  current->SetDim(false);
  currentIndex = buttons.IndexOf(button);
  if (confirm) ConfirmCurrent();
}

void FaceChoicePanel::ConfirmCurrent() {
  record->value = currentIndex + 1;
  record->animatedThrow = false;
  Cancel();
  onChosen(record);
  PlayEffect(sounds::kChoose);
}

void FaceChoicePanel::Cancel() {
  SetActiveIfChanged(false);
  InputManager::Instance()->RemoveListener(this);
  RunManager::Instance()->HudNavigatorBack();
}

void FaceChoicePanel::OnDestroy() {
  if (InputManager::HasInstance()) InputManager::Instance()->RemoveListener(this);
}

void FaceChoicePanel::PreviewFace(int index) {
  actor->ShowRolledFace(index + 1, record);
  actor->TurnToSide(Side::Right);
}

void FaceChoicePanel::ResetButtons() {
  for (Ref<FaceChoiceButton> button : buttons) {
    button->SetDim(false);
    button->SetRaised(false);
    button->SetHighlight(false);
  }
}

void FaceChoicePanel::SetDimAll(bool on) {
  for (Ref<FaceChoiceButton> button : buttons) button->SetDim(on);
}

void FaceChoicePanel::LateUpdate() {
  // The panel hangs above its die, or, where that would put it under the cards at the top of the screen, as far below
  // it. The die may still be on its way to its cell when the panel opens.
  const Ref<Camera> camera = Camera::Main();
  if (!anchor || !anchor->Parent() || !camera) return;
  if (!restingOffset) restingOffset = anchor->LocalPosition();
  anchor->SetLocalPosition(*restingOffset);
  const Vec3 above = camera->WorldToScreenPoint(anchor->Position());
  if (above.y <= kHighestShare * static_cast<float>(Screen::Height())) return;
  const Vec3 die = anchor->Parent()->Position();
  const float belowHeight = 2 * camera->WorldToScreenPoint(die).y - above.y;
  const Ray ray = camera->ScreenPointToRay({above.x, belowHeight});
  anchor->SetPosition(ray.GetPoint(glm::length(die - ray.origin) * kLoweredDepth));
}

bool FaceChoicePanel::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  if (pressed && id == InputActionId::Left) selection->Navigate(NavDirection::Left);
  if (pressed && id == InputActionId::Right) selection->Navigate(NavDirection::Right);
  // A release reaches the focused face too, which it only makes current: only a press confirms.
  if (id == InputActionId::Submit) selection->Submit(pressed);
  return id != InputActionId::Back && id != InputActionId::Pause;
}

}  // namespace pebblor
