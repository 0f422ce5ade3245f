#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class CodexLauncher;

/// The destination's book, its track view and the HUD's button that opens it.
Ref<CodexLauncher> BuildCodex(ui::Parent canvas);
/// The pages of the places' foes, and the pictures of the book's sections.
void RegisterCodexAssets();

}  // namespace pebblor
