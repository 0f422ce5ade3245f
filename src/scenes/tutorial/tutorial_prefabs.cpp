#include "scenes/tutorial/tutorial_prefabs.h"

#include "engine/ui/canvas.h"
#include "runlogic/framework/assets/asset_keys.h"
#include "runlogic/tutorial/guided_step.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/world_marker.h"
#include "scenes/asset_catalog.h"
#include "scenes/menus/pointer_prefabs.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr float kBoxWidth = 640;
/// Above the lineup and the HUD's bottom bar.
constexpr Vec2 kBoxPlace{0, 220};
constexpr int kLinesPerBox = 2;
constexpr std::string_view kHoldKey = "TutorialHoldToGoOn";

Ref<PromptedTextBox> BuildTextBox(ui::Parent parent) {
  const auto column = ui::Column(parent, "Text").Gap(theme::kSmallGap).FillWidth();
  const auto box = column.Add<PromptedTextBox>();
  box->frame = column;
  for (int i = 0; i < kLinesPerBox; ++i) box->labels.Add(ui::Label(column).FillWidth());
  const auto hints = ui::Row(column, "Hint").Gap(theme::kSmallGap);
  box->keyboardObject = ui::Label(hints, kHoldKey, theme::kCaption).Named("Keyboard hint");
  box->prompt = ui::Prompt(hints, InputActionId::Submit);
  return box;
}

Ref<PromptedMessagePanel> BuildMessage(ui::Parent parent, int number) {
  const auto card = ui::Card(parent, "Message " + std::to_string(number))
                        .Width(kBoxWidth)
                        .At(ui::Anchor::Bottom, kBoxPlace)
                        .Pad(theme::kLargeGap)
                        .Gap(theme::kSmallGap);
  const auto panel = card.Add<PromptedMessagePanel>();
  panel->textBoxes.Add(BuildTextBox(card));
  const auto button = ui::HoldToConfirm(card, kHoldKey);
  panel->confirmButton = button;
  card.Hidden();
  return panel;
}

}  // namespace

Ref<RunTutorialOverlay> BuildRunTutorialOverlay(ui::Parent parent) {
  const auto layer = ui::Layer(parent, "Run tutorial messages");
  const auto overlay = layer.Add<RunTutorialOverlay>();
  for (int number = 1; number <= RunTutorialOverlay::kPanelCount; ++number) {
    overlay->panels[number - 1] = BuildMessage(layer, number);
  }
  return overlay;
}

void RegisterTutorialPrefabs() {
  RegisterPrefab(asset_keys::kOverlay, guided_step::kMarkerPrefab, BuildWorldMarker);
  RegisterPrefab(asset_keys::kOverlay, RunTutorial::kOverlayPrefab, BuildRunTutorialOverlay);
}

Ref<RectTransform> BuildTutorialCanvas(Ref<Transform> parent) {
  const auto canvas = Canvas::CreateOnScreen(std::string(RunTutorial::kCanvasRootName), parent, theme::kTutorialOrder);
  const auto layer = ui::Layer(canvas, "Tutorial layer");
  BuildDirectionHint(layer);
  return canvas->GetComponent<RectTransform>();
}

}  // namespace pebblor
