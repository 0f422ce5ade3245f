/*
 * Shows and hides a panel with the animation its kind asks for, and lays it out on request.
 * SetShown records the flag and hands over to Animate, which switches the object at once, leaves
 * it alone, or builds one sequence from the fade and scale parts. The shared tween config supplies
 * their durations and eases.
 */
#include "runlogic/ui/framework/ui_panel.h"

#include "engine/animation/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "runlogic/data/config/ui_configs.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

void UiPanel::SetShown(bool show) {
  shownFlag = show;
  Animate(show);
}

void UiPanel::Animate(bool show) {
  using enum UiPanelAnimation;
  if (animationKind == SwitchActive) return SetActiveIfChanged(show);
  if (animationKind == None) return;

  // A hide still under way would otherwise reach its last step and switch off a panel that has
  // since been shown again.
  if (showSequence) showSequence->Kill();
  if (show) SetActiveIfChanged(true);
  showSequence = Tweens::NewSequence();
  showSequence->SetTarget(this);
  if (animationKind == Fade) JoinFade(show, GameUtils::GetUiTweenConfig()->fadeDuration);
  if (animationKind == FadeAndScale) {
    // An interrupted hide can leave the alpha partway, so this kind starts from clear; plain Fade
    // goes on from the alpha it has.
    if (show) canvasGroup->SetAlpha(0);
    JoinFade(show, GameUtils::GetUiTweenConfig()->scaleDuration);
  }
  if (animationKind != Fade) JoinScale(show);
  // The joined parts run together, and the appended callback waits for them to end.
  if (!show) showSequence->AppendCallback({this, [this] { SetActiveIfChanged(false); }});
}

void UiPanel::JoinFade(bool show, float duration) {
  const auto config = GameUtils::GetUiTweenConfig();
  showSequence->Join(Tweens::Fade(canvasGroup, show ? 1 : 0, duration)->SetEase(config->fadeEase));
}

void UiPanel::JoinScale(bool show) {
  const auto config = GameUtils::GetUiTweenConfig();
  if (show) GetRectTransform()->SetLocalScale(kZero);
  showSequence->Join(Tweens::Scale(GetRectTransform(), show ? kOne : kZero, config->scaleDuration)
                         ->SetEase(show ? config->scaleInEase : config->scaleOutEase));
}

Ref<RectTransform> UiPanel::GetRectTransform() const { return CachedTransform().As<RectTransform>(); }

Vec2 UiPanel::TransformPoint(Vec2 point) const { return Vec2(GetRectTransform()->TransformPoint(Vec3(point, 0))); }

void UiPanel::RebuildLayout(Ref<RectTransform> root, bool deferred) {
  layoutRoot = root ? root : GetRectTransform();
  if (!deferred && CachedGameObject()->ActiveInHierarchy()) {
    RebuildLayoutNow();
  } else {
    Invoke({this, &UiPanel::RebuildLayoutNow}, 0);
  }
}

void UiPanel::RebuildLayoutNow() {
  if (layoutRoot) Layout::Rebuild(layoutRoot);
}

}  // namespace pebblor
