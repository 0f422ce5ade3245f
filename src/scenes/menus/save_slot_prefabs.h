/*
 * Declares the builder of the save slot list, which starts hidden.
 */
#pragma once

#include "scenes/widgets/widget.h"

namespace pebblor {

class SaveSlotPanel;

Ref<SaveSlotPanel> BuildSaveSlotPanel(ui::Parent parent);

}  // namespace pebblor
