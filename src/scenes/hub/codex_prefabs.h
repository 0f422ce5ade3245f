#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class CodexLauncher;

/// The destination's book, its track view and the HUD's button that opens it. The button, with the encounter's twists
/// beside it, joins a row of buttons.
Ref<CodexLauncher> BuildCodex(ui::Parent canvas, ui::Parent buttonRow);
/// The pages of the places' foes, and the pictures of the book's sections.
void RegisterCodexAssets();

}  // namespace pebblor
