/*
 * Presents a recruit and adds it to the party once the player continues. Show fills the page and
 * remembers the die; OnContinue then either welcomes it at once or, while dialogue is showing,
 * sets welcomeWaits so that Update does it later. The step reports itself done only when the
 * inventory accepts the die. The face list below is separate and fills a fixed pool of rows with a
 * die's distinct faces.
 */
#include "runlogic/ui/screens/hub/die_recruit_panel.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_channel.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/die_info/die_sheet_panel.h"

namespace pebblor {

void DieRecruitPanel::Init() {
  continueButton->SetClickHandler({this, &DieRecruitPanel::OnContinue});
  continueButton->AddClickHandler([] { PlayEffect(sounds::kClick); });
  facePanel->Init();
  tooltips->Init();
  facePanel->BindKeywordHandlers(tooltips->TooltipHandler(), tooltips->ChangedHandler());
  if (continuePrompt) continuePrompt->SetAction(InputActionId::Confirm);
}

void DieRecruitPanel::Show(Ref<Die> recruit) {
  body->SetActive(true);
  tooltips->Reset();
  die = recruit;
  // A click still waiting from an earlier recruit must not add this one, because Welcome takes
  // whatever die is stored.
  welcomeWaits = false;
  continueButton->SetActiveIfChanged(true);
  ShowDefinition(die->definition);
  AudioManager::Instance()->PlaySound(AudioChannel::Voice, AssetLibrary::Instance()->GetClip27(die->definition->name));
  RebuildLayout();
  animator->SetBool(kShownParameter, true);
  // The input mode is read once per Show, so a change of device while the page is open does not
  // alter the pinning here.
  tooltips->SetPinned(InputManager::Instance()->GamepadMode());
}

void DieRecruitPanel::ShowDefinition(Ref<DieDefinition> definition) {
  portrait->sprite = PictureOf(definition);
  if (definition->dieClass == DieClass::None) {
    classIcon->SetEnabled(false);
  } else {
    ShowPicture(classIcon, PictureOf(definition->dieClass));
  }
  subtitle->SetText(definition->subtitle);
  title->SetText(definition->title);
  description->SetText(definition->description);
  extraDescription->SetText(definition->extraDescription);
  facePanel->ShowRecord(definition, true);
  // Local positions are copied, so the moved object and both anchors have to share a parent space
  // to line up.
  placed->SetLocalPosition((definition->isSpecial ? anchorA : anchorB)->LocalPosition());
}

void DieRecruitPanel::OnContinue() {
  // This comes before the dialogue test, so a press that the tutorial forbids is not remembered
  // for later either.
  if (!TutorialAllowsPress(continueButton)) return;
  // The click that reaches the button under the words puts the words away too: asking for it again would leave the
  // player clicking a button that seems to answer nothing.
  if (GameManager::Instance()->dialogueShowing) {
    welcomeWaits = true;
    return;
  }
  Welcome();
}

void DieRecruitPanel::Update() {
  if (!welcomeWaits || GameManager::Instance()->dialogueShowing) return;
  // The flag is cleared first so that one click makes one attempt. If it stayed set after a
  // refusal, Update would try again every frame.
  welcomeWaits = false;
  Welcome();
}

void DieRecruitPanel::Welcome() {
  const bool added = DiceInventory::Instance()->AddDie(die);
  tooltips->Reset();
  // A refused die stays stored and the step stays open, so another press can try again.
  if (added) onDone();
}

void FaceCountRow::Show(Ref<DieFace> face, int count, Ref<DieDefinition> definition) {
  icon->sprite = AssetLibrary::Instance()->GetSpriteC(face->iconName, definition->name);
  countText->SetText(fmt::format("×{}", count));
  title->SetText(face->title);
  description->SetText(face->description);
  RebuildLayout();
}

void FaceCountList::Show(Ref<Die> die) {
  // Rows left from a longer list would otherwise remain: after a die with five distinct faces, one
  // with three must not show rows 3 and 4. The pool needs a row for each distinct face.
  HideRows();
  const Ref<DieDefinition> definition = die->definition;
  List<FaceCount> counts = definition->CountSpecialFaces();
  counts.AddRange(definition->CountPlainFaces());
  for (int i = 0; i < counts.Count(); ++i) {
    rows[i]->Show(counts[i].face, counts[i].count, definition);
    rows[i]->SetActiveIfChanged(true);
  }
  // Each row has laid itself out in its own Show by now, so the list can arrange them at their new
  // sizes.
  RebuildLayout();
}

void FaceCountList::HideRows() {
  for (const Ref<FaceCountRow> row : rows) row->SetActiveIfChanged(false);
}

}  // namespace pebblor
