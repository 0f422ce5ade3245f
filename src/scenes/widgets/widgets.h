#pragma once

// The kit that every screen is composed of. Each function builds under a parent and gives a `Widget` (widget.h):
//
//   Ref<ShopSlot> BuildShopSlot(ui::Parent parent) {
//     auto card = ui::Card(parent, "Shop slot").Width(260);
//     auto slot = card.Add<ShopSlot>();
//     slot->icon = ui::Icon(card, theme::kLargeIcon);
//     slot->title = ui::Text(card, theme::kHeading).Centered();
//     slot->rules = ui::RuleText(card).Grow();
//     slot->price = ui::Price(card);
//     slot->button = ui::Pressable(card);
//     return slot;
//   }
//
// Give the outermost panel a width and a place (`At`, `Fill`), and let everything inside it size itself. What the game
// moves by its position must not be in a row or column: pin it with `At`, or put it inside an `Empty` of a fixed size.

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_trigger.h"
#include "scenes/widgets/containers.h"
#include "scenes/widgets/controls.h"
#include "scenes/widgets/displays.h"
#include "scenes/widgets/game_widgets.h"
