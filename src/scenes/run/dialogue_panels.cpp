#include "scenes/run/dialogue_panels.h"

#include "engine/ui/canvas.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr Vec2 kPanelSize{900, 230};
constexpr Vec2 kPanelInset{200, theme::kMargin};

SpeechPanel BuildSpeechPanel(ui::Parent parent, ui::Anchor corner) {
  const auto panel =
      ui::Panel(parent, "Speech").Size(kPanelSize).At(corner, kPanelInset).Gap(theme::kSmallGap).ClickThrough();
  panel.Fader()->SetAlpha(0);
  const SpeechPanel speech{.group = panel.Fader(),
                           .nameLabel = ui::Text(panel, theme::kHeading).Colored(theme::kKeyword),
                           .typewriter = ui::TypedText(panel).Grow()};
  ui::Icon(panel, theme::kSmallIcon, Glyph::ChevronDown).At(ui::Anchor::BottomRight, Vec2(theme::kGap));
  return speech;
}

}  // namespace

Ref<DialogueManager> BuildDialogue(Ref<Transform> parent) {
  const auto canvas = Canvas::CreateOnScreen("Dialogue", parent, theme::kDialogueOrder);
  const auto dialogue = canvas->GetGameObject()->AddComponent<DialogueManager>();
  dialogue->left = BuildSpeechPanel(canvas, ui::Anchor::BottomLeft);
  dialogue->right = BuildSpeechPanel(canvas, ui::Anchor::BottomRight);
  dialogue->voiceSource = AddVoiceSource(canvas->GetGameObject());
  return dialogue;
}

}  // namespace pebblor
