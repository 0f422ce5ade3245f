#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class ChoiceProp;
class ClassPickProp;
class ConsumableChoiceProp;
class FreeConsumableRow;
class DieInspectorLauncher;
class GearChoiceProp;
class PartyDieList;

// The props that set a run's choices out in a scene. Each row has `count` items, placed by the prop around its anchor.

/// Each item shows a die once its owner fills it in.
ui::Widget<ChoiceProp> BuildDieChoiceProp(ui::Parent parent, int count);
ui::Widget<GearChoiceProp> BuildGearChoiceProp(ui::Parent parent, int count);
ui::Widget<ConsumableChoiceProp> BuildConsumableChoiceProp(ui::Parent parent, int count);
ui::Widget<FreeConsumableRow> BuildFreeConsumableRow(ui::Parent parent, int count);
ui::Widget<ClassPickProp> BuildClassPickProp(ui::Parent parent);
ui::Widget<PartyDieList> BuildPartyDieList(ui::Parent parent, int count);
/// The inspector with its two overlays on `screen`, and the launcher that opens it.
ui::Widget<DieInspectorLauncher> BuildDieInspector(ui::Parent screen);

/// A gallery page with the choice props.
void BuildSceneChoicesPage(ui::Widget<> page);

}  // namespace pebblor
