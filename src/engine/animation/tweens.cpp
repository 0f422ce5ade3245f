#include "engine/animation/tweens.h"

#include "engine/animation/value_tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace pebblor {
namespace {

/// Oldest first. Ended and nested ones drop out at the next update.
List<Ref<Tween>> running;

const OnReset endTweens([] {
  Tweens::KillAll();
  running.Clear();
});

template <class T>
Ref<Tween> Blend(Callback<T()> get, Callback<void(T)> set, T to, float duration) {
  const Unowned shape(
      [to](T start, float progress) { return progress == 1 ? to : LerpUnclamped(start, to, progress); });
  return Tweens::Launch(New<ValueTween<T>>(get, set, shape, duration, Ease::Default));
}

/// Blends a property that the target offers through a getter and a setter.
template <class Target, class T>
Ref<Tween> BlendProperty(Ref<Target> target, T (Target::*get)() const, void (Target::*set)(T), T to, float duration) {
  return Blend<T>({target, get}, {target, set}, to, duration)->SetTarget(target);
}

/// Blends a plain field, which lies within the target.
template <class T>
Ref<Tween> BlendField(Ref<Object> target, T* field, T to, float duration) {
  return Blend<T>({target, [field] { return *field; }}, {target, [field](T value) { *field = value; }}, to, duration)
      ->SetTarget(target);
}

}  // namespace

Ref<Tween> Tweens::Launch(Ref<Tween> tween) {
  running.Add(tween);
  return tween;
}

Ref<Sequence> Tweens::NewSequence() { return Launch(New<Sequence>()).As<Sequence>(); }

Ref<Tween> Tweens::DelayedCall(float delay, Callback<void()> callback) {
  return NewSequence()->AppendInterval(delay)->OnComplete(callback);
}

Ref<Tween> Tweens::Move(Ref<Transform> transform, Vec3 to, float duration) {
  return BlendProperty(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}

Ref<Tween> Tweens::LocalMove(Ref<Transform> transform, Vec3 to, float duration) {
  return BlendProperty(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Ref<Tween> Tweens::Scale(Ref<Transform> transform, Vec3 to, float duration) {
  return BlendProperty(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Ref<Tween> Tweens::Scale(Ref<Transform> transform, float to, float duration) {
  return Scale(transform, Vec3(to), duration);
}

Ref<Tween> Tweens::Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float duration) {
  return BlendProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, duration);
}

Ref<Tween> Tweens::Fade(Ref<CanvasGroup> group, float alpha, float duration) {
  return BlendProperty(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Ref<Tween> Tweens::Fade(Ref<Graphic> graphic, float alpha, float duration) {
  return BlendField(graphic, &graphic->color.a, alpha, duration);
}

Ref<Tween> Tweens::Fade(Ref<SpriteRenderer> renderer, float alpha, float duration) {
  return BlendField(renderer, &renderer->color.a, alpha, duration);
}

Ref<Tween> Tweens::Tint(Ref<Graphic> graphic, Color to, float duration) {
  return BlendField(graphic, &graphic->color, to, duration);
}

Ref<Tween> Tweens::Tint(Ref<SpriteRenderer> renderer, Color to, float duration) {
  return BlendField(renderer, &renderer->color, to, duration);
}

Ref<Tween> Tweens::Fill(Ref<Image> image, float amount, float duration) {
  return BlendProperty(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Ref<Tween> Tweens::Volume(Ref<AudioSource> source, float to, float duration) {
  return BlendProperty(source, &AudioSource::GetVolume, &AudioSource::SetVolume, to, duration);
}

Ref<Tween> Tweens::Float(Callback<float()> get, Callback<void(float)> set, float to, float duration) {
  return Blend(get, set, to, duration);
}

Ref<Tween> Tweens::Float(float from, float to, float duration, Callback<void(float)> set) {
  return Blend<float>(Unowned([from] { return from; }), set, to, duration);
}

Ref<Tween> Tweens::Vector(Callback<Vec3()> get, Callback<void(Vec3)> set, Vec3 to, float duration) {
  return Blend(get, set, to, duration);
}

Ref<Tween> Tweens::Tint(Callback<Color()> get, Callback<void(Color)> set, Color to, float duration) {
  return Blend(get, set, to, duration);
}

int Tweens::Kill(Ref<Object> target, bool complete) {
  if (!target.Exists()) return 0;
  const auto doomed = running.Where([&](Ref<Tween> tween) { return !tween->nested && tween->target == target; });
  for (const Ref<Tween>& tween : doomed) tween->Kill(complete);
  return doomed.Count();
}

void Tweens::KillAll() {
  for (const Ref<Tween>& tween : running) tween->Kill();
}

bool Tweens::IsTweening(Ref<Object> target) {
  return target && running.Any([&](Ref<Tween> tween) { return !tween->nested && tween->target == target; });
}

int Tweens::PlayingCount() {
  return running.CountIf([](Ref<Tween> tween) { return !tween->nested && tween->IsPlaying(); });
}

void Tweens::Update() {
  running.RemoveIf([](const Ref<Tween>& tween) { return tween->nested || !tween->IsActive(); });
  // Those that a callback starts wait for the next frame.
  for (int i = 0, count = running.Count(); i < count && i < running.Count(); ++i) {
    const Ref<Tween> tween = running[i];
    if (!tween->nested) tween->Advance(tween->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  }
}

}  // namespace pebblor
