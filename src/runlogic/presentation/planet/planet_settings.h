#pragma once

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/presentation/planet/planet_presets.h"

namespace pebblor {

class Animator;
class AudioSource;
class CommandTemplate;
class HueRandomizer;
class Prefab;
class RunMapNode;

/// A move from one node of the map to another.
struct NodeArrival {
  Ref<RunMapNode> previous;
  Ref<RunMapNode> node;
  /// Null for a move that only returns to the run's script.
  Ref<CommandTemplate> content;
  Callback<void(bool)> continuation;
};

class PlanetRenderer;

/// The planet view of the run scene. It holds the values of the travel tunnel that scenes and animations drive, and
/// hands them to the renderer.
class PlanetSettings : public CachedBehaviour {
 public:
  /// The arrival at a node. The clip of the flight calls OnArrived and AdvancePlanets.
  void Arrive(NodeArrival arrival);
  void OnArrived();
  /// Ends a flight without going on with the run.
  void Stop() { stopped = true; }
  void SpawnPlanet();
  void AdvancePlanets();
  void PromoteNextPlanet();
  void RandomizeSkybox();

  /// Hands over every value but the colours, unless applying is switched off.
  void Apply();
  bool IsApplied() const;
  void SetApplied(bool applied);

  /// Each stores its value and hands it over at once.
  void SetLayerWeight(int layer, float value);
  void SetLayerSpeedX(int layer, float value);
  void SetLayerSpeedY(int layer, float value);
  void SetLayerScale(int layer, float value);
  void SetLayerSharpness(int layer, float value);
  void SetSegments(int value);
  void SetTwist(float value);
  void SetGlobalSpeed(float value);
  void SetSpeedFade(float value);
  void SetRepeatsAlong(float value);
  void SetFade(float value);
  void SetDepth(float value);
  void SetLength(float value);
  void SetFarColor(Color value);
  void SetLayerTint(Color value);

  static constexpr std::string_view kArrivalTrigger = "Arrive";
  /// Set when a dealer waits at the end of the flight.
  static constexpr std::string_view kOfferTrigger = "Offer";

  Ref<Transform> currentAnchor;
  Ref<Transform> nextAnchor;
  Ref<Prefab> planetPrefab;
  Ref<Animator> animator;
  List<Ref<AudioSource>> arrivalSounds;

  Ref<PlanetRenderer> target;
  /// Whether Apply does anything.
  bool applyEnabled = true;
  PlanetLayers layers = kDriftingLayers;
  int segments = 16;
  float twist = 0;
  float globalSpeed = 1;
  float speedFade = 0;
  float repeatsAlong = 1;
  float fade = 1;
  float depth = 0.702f;
  float length = 0;
  Color farColor = Color::kWhite;
  Color layerTint = Color::kWhite;

 private:
  FloatCoroutine ArrivalRoutine(NodeArrival arrival);
  /// Stores a value and hands the same value to the renderer.
  template <class Value>
  void Keep(Value& kept, Value value, void (PlanetRenderer::*hand)(Value));
  void KeepLayer(int layer, float PlanetLayer::* field, float value, void (PlanetRenderer::*hand)(int, float));
  Ref<HueRandomizer> NewPlanet(Ref<Transform> anchor) const;

  Ref<HueRandomizer> currentPlanet;
  Ref<HueRandomizer> nextPlanet;
  bool arrived = false;
  bool stopped = false;
};

}  // namespace pebblor
