#pragma once

#include <string>

#include "engine/core/curve.h"
#include "engine/scene/transform.h"

namespace pebblor {

class Light;
class Material;

/// The base of the showcases' effects: something that is prepared, played and stopped.
class ShowcaseEffect : public Component {
 public:
  void Start() override;

  virtual void Prepare() {}
  virtual void Play() { playing = true; }
  virtual void Stop() { playing = false; }
  /// What it works on, for the kinds that work on something other than their own object.
  virtual void SetTarget(Ref<Transform> target) {}
  /// Plays after the start delay.
  void PlayDelayed();

  bool prepareOnStart = true;
  bool playOnStart = false;
  float startDelay = 0;
  bool playing = false;
};

/// A value over time: a curve, stretched and scaled.
struct CurveTrack {
  float Evaluate(float seconds);

  Curve curve = Curve::EaseInOut(0, 0, 1, 1);
  float valueScale = 1;
  float duration = 1;
  /// Set once it has been asked for a time past its last key.
  bool finished = false;
};

/// An effect whose value follows a track from the moment it is played.
class TrackEffect : public ShowcaseEffect {
 public:
  void Play() override;

  CurveTrack track;
  /// The end is the curve's own, in seconds, whatever the track's duration.
  bool stopAtEnd = true;

 protected:
  virtual void Show(float value) = 0;
  float Elapsed() const;

 private:
  float startTime = 0;
};

/// Drives the intensity of the light beside it, whose object is on only while it plays.
class CurveLight final : public TrackEffect {
 public:
  void Prepare() override;
  void Play() override;
  void Stop() override;
  void Update() override;

 private:
  void Show(float value) override;

  Ref<Light> light;
};

/// Drives its object's scale.
class CurveScale final : public TrackEffect {
 public:
  void Update() override;

 private:
  void Show(float value) override { GetTransform()->SetLocalScale(Vec3(value)); }
};

enum class MaterialCurveKind { Float = 0, ColorAlpha = 1, None = 2 };

struct MaterialCurveBinding {
  CurveTrack track;
  std::string propertyName;
  MaterialCurveKind kind = MaterialCurveKind::Float;
};

/// Drives properties of all the materials of an object tree, until it is stopped.
class CurveMaterial final : public ShowcaseEffect {
 public:
  void Prepare() override;
  void Play() override;
  void SetTarget(Ref<Transform> target) override { root = target; }
  void Update() override;
  void ApplyAt(float seconds);

  List<MaterialCurveBinding> bindings;
  /// Its own transform, unless the scene names one.
  Ref<Transform> root;
  bool includeInactive = true;

 private:
  List<Ref<Material>> materials;
  float startTime = 0;
};

}  // namespace pebblor
