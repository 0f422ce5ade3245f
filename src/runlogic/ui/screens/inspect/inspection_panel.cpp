#include "runlogic/ui/screens/inspect/inspection_panel.h"

#include "engine/scene/game_object.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/inspect/inspect_screen.h"

namespace pebblor {

void InspectionPanel::Show(Ref<InspectionRequest> request) {
  SetActiveIfChanged(true);
  const Ref<InspectRequest> run = request->data.As<InspectRequest>();
  const bool won = run && run->won;
  titleLabel->SetKey(won ? kWonKey : kLostKey);
  if (wonIcon) wonIcon->SetActive(won);
  if (lostIcon) lostIcon->SetActive(!won);
  const bool kept = won && run->level > 0;
  pointsLabel->SetActiveIfChanged(kept);
  if (!kept) return;
  // Only the way to the perk shop takes the coins along; a run that ends at the title says that they stay behind.
  if (run->CoinsStayBehind()) {
    pointsLabel->SetKey(kCoinsStayKey);
  } else {
    pointsLabel->SetKeyFormat(kPointsKey, run->level);
  }
}

}  // namespace pebblor
