#include "scenes/art/pad_prompts.h"

#include "engine/core/enum_names.h"
#include "engine/input/devices.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "scenes/asset_catalog.h"
#include "scenes/input_bindings.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

/// Face buttons and the pad are round, shoulders square, triggers shields and stick presses hexagons.
IconRecipe PictureOf(GamepadButton button) {
  using enum GamepadButton;
  const auto on = [](Plate plate, Glyph glyph) { return IconRecipe{plate, theme::kTwilight, {glyph}}; };
  switch (button) {
    case South: return on(Plate::Circle, Glyph::PadSouth);
    case East: return on(Plate::Circle, Glyph::PadEast);
    case West: return on(Plate::Circle, Glyph::PadWest);
    case North: return on(Plate::Circle, Glyph::PadNorth);
    case DpadUp: return on(Plate::Circle, Glyph::ArrowUp);
    case DpadDown: return on(Plate::Circle, Glyph::ArrowDown);
    case DpadLeft: return on(Plate::Circle, Glyph::ArrowLeft);
    case DpadRight: return on(Plate::Circle, Glyph::ArrowRight);
    case LeftShoulder: return on(Plate::Square, Glyph::ChevronLeft);
    case RightShoulder: return on(Plate::Square, Glyph::ChevronRight);
    case LeftTrigger: return on(Plate::Shield, Glyph::ChevronLeft);
    case RightTrigger: return on(Plate::Shield, Glyph::ChevronRight);
    case LeftStickPress: return on(Plate::Hexagon, Glyph::ChevronLeft);
    case RightStickPress: return on(Plate::Hexagon, Glyph::ChevronRight);
    case Start: return on(Plate::Circle, Glyph::Menu);
    default: return on(Plate::Circle, Glyph::Copy);
  }
}

List<Ref<Asset>> MakePrompts() {
  List<Ref<Asset>> prompts;
  for (const InputActionId action : EnumValues<InputActionId>()) {
    if (const auto button = GamepadButtonOf(action)) {
      prompts.Add(ComposeIcon(std::string(GamepadPrompt::kSpritePrefix) + EnumName(action), PictureOf(*button)));
    }
  }
  return prompts;
}

}  // namespace

void RegisterPadPrompts() { RegisterAssets(asset_keys::kPrompt, &MakePrompts); }

}  // namespace pebblor
