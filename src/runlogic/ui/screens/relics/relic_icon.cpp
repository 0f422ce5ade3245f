/*
 * Draws one relic's picture and tier, and switches the markers that the surrounding panel
 * controls. Showing or hiding a relic leaves the markers as they are.
 */
#include "runlogic/ui/screens/relics/relic_icon.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/ui/framework/pictures.h"

namespace pebblor {

void RelicIcon::Show(Ref<RelicDefinition> relic) {
  // Tier 2 lights only the pip at index 1; a tier without a pip lights none.
  for (int i = 0; i < tierPips.Count(); ++i) tierPips[i]->SetActive(i + 1 == relic->tier);
  ShowPicture(icon, AssetLibrary::Instance()->GetSpriteM(relic->key));
}

void RelicIcon::Hide() {
  for (const auto& pip : tierPips) pip->SetActive(false);
  icon->SetEnabled(false);
}

void RelicIcon::HideExtras() {
  SetMarkerA(false);
  SetMarkerC(false);
}

void RelicIcon::SetMarkerA(bool on) { markerA->SetActive(on); }

void RelicIcon::SetMarkerB(bool on) { markerB->SetActive(on); }

void RelicIcon::SetMarkerC(bool on) { markerC->SetActive(on); }

}  // namespace pebblor
