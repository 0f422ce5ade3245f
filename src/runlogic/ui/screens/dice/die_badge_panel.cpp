/*
 * Gives the badge its die and plays the animator's shown state; SetDie must come before SetShown,
 * which asks the die about its sealed faces at each call.
 */
#include "runlogic/ui/screens/dice/die_badge_panel.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "runlogic/board/die/die.h"
#include "runlogic/framework/assets/asset_library.h"

namespace pebblor {

void DieBadgePanel::SetDie(Ref<Die> newDie) {
  die = newDie;
  picture->sprite = AssetLibrary::Instance()->GetSpriteOrDefault(die->Key());
}

void DieBadgePanel::SetShown(bool shown) {
  animator->SetBool(kShownParameter, shown);
  SetSealedIndicator(die->HasSealedFaces());
}

}  // namespace pebblor
