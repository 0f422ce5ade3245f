#pragma once

namespace pebblor {

/// The clocks of the frame loop, in seconds. They move only when a frame begins, so a frame happens at one instant.
class Time {
 public:
  /// A frame of the headless clock.
  static constexpr float kNominalFrame = 1.0f / 60.0f;
  static constexpr float kFixedStep = 0.02f;
  /// After a stall the game goes on from where it was, rather than leaping ahead.
  static constexpr float kLongestFrame = 1.0f / 3.0f;

  /// The length of this frame, times the scale. During a fixed step, the length of that step.
  static float DeltaTime();
  static float UnscaledDeltaTime();

  /// Scaled time since start-up.
  static float Now();
  static float UnscaledNow();
  /// The scaled time of the latest fixed step.
  static float FixedNow();
  /// Time since start-up, with stalls counted in full.
  static float RealNow();
  static int FrameCount();

  /// 0 stops the game; 1 is its normal pace. A change shows from the next frame.
  static float Scale();
  static void SetScale(float scale);

  /// For the frame loop: begins a frame that comes `realSeconds` after the last.
  static void BeginFrame(float realSeconds);
  /// For the frame loop: begins the next fixed step that is due, or answers false.
  static bool BeginFixedStep();
};

}  // namespace pebblor
