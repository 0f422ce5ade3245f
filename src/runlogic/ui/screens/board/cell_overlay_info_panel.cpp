#include "runlogic/ui/screens/board/cell_overlay_info_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/rules/overlays/cell_overlay.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"

namespace pebblor {

void CellOverlayInfoPanel::Show(Ref<CellOverlay> overlay) {
  if (!overlay) return;
  const Ref<CellEffectDefinition> definition = overlay->definition;
  icon->sprite = AssetLibrary::Instance()->GetSpriteN(definition->key);
  titleLabel->SetText(definition->title);
  descriptionLabel->SetText(overlay->GetText());
  // It shows only while the pointer or the pad's focus is on the cell, which leaves the words themselves out of reach:
  // the notes on their symbols (the ⊗ of a seal) come with them.
  descriptionLabel->NotifyShown(true);
}

void CellOverlayInfoPanel::SetActiveIfChanged(bool shown) {
  UiPanel::SetActiveIfChanged(shown);
  if (!shown) descriptionLabel->NotifyShown(false);
}

}  // namespace pebblor
