#include <gtest/gtest.h>

#include "engine/ui/text/fonts.h"
#include "scenes/theme.h"

// The game's tests measure and draw their texts in the game's typeface, which the game chooses as it starts.
namespace pebblor {
namespace {

class GameFonts final : public testing::Environment {
 public:
  void SetUp() override { Fonts::Use(theme::kFonts); }
};

[[maybe_unused]] const testing::Environment* const gameFonts = testing::AddGlobalTestEnvironment(new GameFonts);

}  // namespace
}  // namespace pebblor
