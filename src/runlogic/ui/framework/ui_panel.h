#pragma once

#include "engine/ui/rect_transform.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class CanvasGroup;
class Sequence;

/// How a panel appears and disappears.
enum class UiPanelAnimation { SwitchActive = 0, Fade = 1, FadeAndScale = 2, Scale = 3, None = 4 };

/// The base of nearly every piece of the interface, and a plain panel itself. `SetShown` shows and hides it with its
/// animation; `SetActiveIfChanged` switches it at once, and leaves the shown flag alone.
class UiPanel : public CachedBehaviour {
 public:
  bool IsShown() const { return shownFlag; }
  void SetShown(bool show) override;
  /// A panel that is hiding stays active until its animation ends.
  void Animate(bool show);

  Ref<RectTransform> GetRectTransform() const;
  /// From the panel's own space to the world's.
  Vec2 TransformPoint(Vec2 point) const;

  /// Lays out `root`, or the panel itself: at once if the panel is active and it is not deferred, else a frame later.
  void RebuildLayout(Ref<RectTransform> root = nullptr, bool deferred = false);
  void RebuildLayoutNow();

  UiPanelAnimation animationKind = UiPanelAnimation::SwitchActive;
  /// What the fading kinds fade.
  Ref<CanvasGroup> canvasGroup;

 private:
  void JoinFade(bool show, float duration);
  void JoinScale(bool show);

  Ref<RectTransform> layoutRoot;
  bool shownFlag = true;
  Ref<Sequence> showSequence;
};

}  // namespace pebblor
