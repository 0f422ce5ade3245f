#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class DieRecruitPanel;
class GearRevealPanel;
class RelicStepPanel;
class SeededChoicePanel;

// The pages on which the hub hands out rewards. All start switched off.

Ref<SeededChoicePanel> BuildSeededChoice(ui::Parent screen);
Ref<DieRecruitPanel> BuildDieRecruit(ui::Parent screen);
Ref<GearRevealPanel> BuildGearReveal(ui::Parent screen);
Ref<RelicStepPanel> BuildRelicStep(ui::Parent screen);

}  // namespace pebblor
