/*
 * Words the log lines of the actions that carry a handler, adding the die or cell concerned
 * through `Mention` where the line names one.
 */
#include "runlogic/actions/handler_actions.h"

#include "runlogic/actions/describe.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/rules/overlays/cell_overlay.h"

namespace pebblor {

std::string AbilityEffectAction::Describe() const { return "Ability" + Mention("of", sourceDie); }

std::string GearEffectAction::Describe() const { return "Gear" + Mention("of", die); }

std::string DieKindEffectAction::Describe() const { return "Trait" + Mention("of", die); }

std::string RelicEffectAction::Describe() const { return "Relic"; }

std::string StatusEffectAction::Describe() const { return "Status"; }

std::string VolleyAction::Describe() const {
  // The title is read only when both the overlay and its definition are set; otherwise the line is
  // the bare word.
  return overlay && overlay->definition ? "Overlay " + overlay->definition->title : "Overlay";
}

std::string BoardObjectAction::Describe() const { return "Board object"; }

std::string BoardSpriteAction::Describe() const { return "Consumable" + Mention("on", cell); }

}  // namespace pebblor
