#pragma once

#include <utility>

#include "engine/animation/tween.h"

namespace pebblor {

/// What nearly every tween is: it reads a value at its start, and from then on writes what its shape makes of that
/// value and the progress.
template <class T>
class ValueTween final : public Tween {
 public:
  using Shape = Callback<T(T start, float progress)>;

  ValueTween(Callback<T()> get, Callback<void(T)> set, Shape shape, float duration, Ease ease)
      : Tween(duration, ease), get(std::move(get)), set(std::move(set)), shape(std::move(shape)) {}

 private:
  void Begin() override { start = get(); }
  void Apply(float progress, Callbacks) override { set(shape(start, progress)); }

  void Release() override {
    get = nullptr;
    set = nullptr;
    shape = nullptr;
  }

  Callback<T()> get;
  Callback<void(T)> set;
  Shape shape;
  T start{};
};

}  // namespace pebblor
