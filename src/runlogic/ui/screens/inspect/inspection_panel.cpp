#include "runlogic/ui/screens/inspect/inspection_panel.h"

#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/inspect/inspect_screen.h"

namespace pebblor {

void InspectionPanel::Show(Ref<InspectionRequest> request) {
  SetActiveIfChanged(true);
  const Ref<InspectRequest> run = request->data.As<InspectRequest>();
  const bool won = run && run->won;
  titleLabel->SetKey(won ? kWonKey : kLostKey);
  const bool earned = won && run->level > 0;
  pointsLabel->SetActiveIfChanged(earned);
  if (earned) pointsLabel->SetKeyFormat(kPointsKey, run->level);
}

}  // namespace pebblor
