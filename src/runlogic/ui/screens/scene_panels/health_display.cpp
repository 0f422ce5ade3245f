/*
 * Shows a maximum and a current value on two labels and moves a gauge's marker to a spot in a
 * rectangle. SetValues compares its arguments with those of the call before, so the sounds and
 * feedbacks mark changes, not the values themselves. After Reset the gauge stays hidden until
 * ShowGauge turns it on and puts its marker home.
 */
#include "runlogic/ui/screens/scene_panels/health_display.h"

#include "engine/animation/feedback_player.h"
#include "engine/animation/tweens.h"
#include "engine/core/text.h"
#include "engine/scene/transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"

namespace pebblor {
namespace {

void PlayDisplaySound(std::string_view name) {
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, AssetLibrary::Instance()->GetRandomSound(name), 1,
                                      HealthDisplay::kSoundPitch);
}

}  // namespace

void HealthGauge::Reset() {
  Home();
  moveFeedback->Stop();
}

void HealthGauge::Home() { marker->SetPosition(home->Position()); }

void HealthGauge::MoveTo(int a, int b) {
  // Here a counts from 1 and b from 0. With 2 columns, a = 2 gives (2 - 1) / 2 = 0.5 of the width;
  // with 60 rows, b = 15 gives 0.25 of the height. Values outside the grid are not clamped.
  const float across = static_cast<float>(a - 1) / static_cast<float>(columns);
  const float up = static_cast<float>(b) / static_cast<float>(rows);
  const Vec3 start = startCorner->LocalPosition();
  const Vec3 end = endCorner->LocalPosition();
  const Vec3 target{start.x + across * (end.x - start.x), start.y + up * (end.y - start.y), 0};
  Tweens::NewSequence()->Append(Tweens::LocalMove(marker, target, kMoveSeconds));
  moveFeedback->Play();
}

void HealthDisplay::SetValues(int maximum, int current) {
  const auto palette = GameUtils::GetColorPalette();
  // Each call starts from the normal colour, so a warning from an earlier call does not carry
  // over.
  currentText->color = palette->healthNumberColor;
  if (maximum > lastMaximum) {
    riseFeedback->Play();
    PlayDisplaySound(kRiseSound);
  }
  if (current < lastCurrent) {
    if (maximum * 0.5f > current) currentText->color = palette->healthWarningColor;
    dropFeedback->Play();
    PlayDisplaySound(kDropSound);
  }
  lastMaximum = maximum;
  lastCurrent = current;
  maximumText->SetText(ToText(maximum));
  currentText->SetText(ToText(current));
}

void HealthDisplay::Reset() {
  SetValues(0, 0);
  gauge->Reset();
  gauge->SetActiveIfChanged(false);
}

void HealthDisplay::ShowGauge() {
  gauge->SetActiveIfChanged(true);
  gauge->Home();
}

}  // namespace pebblor
