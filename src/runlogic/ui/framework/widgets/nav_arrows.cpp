/*
 * Ties a map of arrow buttons to one callback and shows those whose directions are asked for.
 */
#include "runlogic/ui/framework/widgets/nav_arrows.h"

#include "runlogic/ui/framework/widgets/ui_button.h"

namespace pebblor {

void NavArrows::Init() {
  for (const auto& [direction, arrow] : arrows) {
    arrow->SetSelected(false);
    // The direction is copied into the handler, as the loop's variable is gone by the time of a
    // click; onArrow is read only then.
    arrow->SetClickHandler({this, [this, pointing = direction] { onArrow(pointing); }});
  }
}

void NavArrows::Show(const List<NavDirection>& directions) {
  for (const auto& [direction, arrow] : arrows) arrow->SetActiveIfChanged(directions.Contains(direction));
}

}  // namespace pebblor
