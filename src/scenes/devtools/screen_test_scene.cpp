#include "scenes/devtools/screen_test_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/devtools/screen_test/screen_test_navigator.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/shared/tutorial_card_screen.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/widgets/widgets.h"
#include "scenes/world/stage_set.h"

namespace pebblor {
namespace {

constexpr float kCardWidth = 640;

/// Opens the die card on the first die that can join a party, which has both pages.
void ShowFirstDieCard(Ref<DieInfoOverlay> overlay) {
  const auto die = DieCatalogue::definitions.Rows().Find(
      [](const Ref<DieDefinition>& row) { return !row->isSpecial && !row->isHidden; });
  if (!die) return;
  overlay->ShowRecord(die);
  overlay->Open(/*showCloseButton=*/true);
}

/// The quiet screen that the placement scene opens after its fight: it only shows what lies on it, and a button that
/// brings up the die card.
Ref<HudScreen16> BuildQuietScreen(ui::Parent parent, Ref<Button>& cardButton) {
  const auto card = ui::Card(parent, "Quiet screen").Width(kCardWidth).At(ui::Anchor::Center).Gap(theme::kSmallGap);
  const auto screen = card.Add<HudScreen16>();
  ui::Text(card, theme::kHeading, "A screen on its own").Centered();
  ui::Text(card, theme::kBody, "Tab turns the page of the die card.").Centered();
  cardButton = ui::PlainButton(card, "Show a die's card", ui::Look::Primary).Get();
  return screen;
}

}  // namespace

void BuildScreenTestScene() {
  BuildCamera();
  const auto canvas = Canvas::CreateOnScreen("Canvas");
  const auto content = ui::Layer(canvas, "Content");
  ui::NightSky(content).Fill();
  const auto navigator = canvas->GetGameObject()->AddComponent<ScreenTestNavigator>();
  navigator->content = content;
  Ref<Button> cardButton;
  navigator->screen = BuildQuietScreen(content, cardButton);
  const auto overlay = BuildDieInfoOverlay(canvas);
  navigator->dieOverlay = overlay;
  cardButton->onClick.Add(Unowned([overlay] { ShowFirstDieCard(overlay); }));
}

}  // namespace pebblor
