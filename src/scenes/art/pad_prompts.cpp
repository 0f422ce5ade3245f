/*
 * Composes a round icon for each input action that has a gamepad button, plus one for tilting the
 * left stick. RegisterPadPrompts only files MakePrompts as a callback; when that runs, it looks up
 * each action's button and takes the picture from PictureOf. The icons are named by action, so two
 * actions on one button get two icons that look alike.
 */
#include "scenes/art/pad_prompts.h"

#include "engine/core/enum_names.h"
#include "engine/input/devices.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "scenes/asset_catalog.h"
#include "scenes/input_bindings.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

IconRecipe PictureOf(GamepadButton button) {
  using enum GamepadButton;
  const auto on = [](Glyph glyph) { return IconRecipe{Plate::Circle, theme::kTwilight, {glyph}}; };
  switch (button) {
    case South: return on(Glyph::PadSouth);
    case East: return on(Glyph::PadEast);
    case West: return on(Glyph::PadWest);
    case North: return on(Glyph::PadNorth);
    case DpadUp: return on(Glyph::ArrowUp);
    case DpadDown: return on(Glyph::ArrowDown);
    case DpadLeft: return on(Glyph::ArrowLeft);
    case DpadRight: return on(Glyph::ArrowRight);
    case LeftShoulder: return on(Glyph::PadLeftShoulder);
    case RightShoulder: return on(Glyph::PadRightShoulder);
    case LeftTrigger: return on(Glyph::PadLeftTrigger);
    case RightTrigger: return on(Glyph::PadRightTrigger);
    case LeftStickPress: return on(Glyph::PadLeftStick);
    case RightStickPress: return on(Glyph::PadRightStick);
    case Start: return on(Glyph::Menu);
    // A button without a case of its own still gets an icon, with this glyph, so it needs a case
    // to be told apart.
    default: return on(Glyph::Copy);
  }
}

List<Ref<Asset>> MakePrompts() {
  List<Ref<Asset>> prompts;
  for (const InputActionId action : EnumValues<InputActionId>()) {
    if (const auto button = GamepadButtonOf(action)) {
      // RegisterAssets puts the family's prefix in front of this name later.
      prompts.Add(ComposeIcon(std::string(GamepadPrompt::kSpritePrefix) + EnumName(action), PictureOf(*button)));
    }
  }
  // The left stick is tilted rather than pressed: its arrows tell the tilt from the press, which has a prompt too.
  const IconRecipe tilt{Plate::Circle, theme::kTwilight, {Glyph::PadLeftStick, Glyph::ArrowSides}};
  prompts.Add(ComposeIcon(std::string(GamepadPrompt::kSpritePrefix) + EnumName(InputActionId::PrimaryStick), tilt));
  return prompts;
}

}  // namespace

void RegisterPadPrompts() { RegisterAssets(asset_keys::kPrompt, &MakePrompts); }

}  // namespace pebblor
