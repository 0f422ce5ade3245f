#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace pebblor {

class Animator;
class FeedbackPlayer;
class GameDataRoot;

/// What the loading scene shows. The end of its transition lets the next scene in (SceneLoader::AllowActivation).
class TransitionOverlay : public Component {
 public:
  static constexpr std::string_view kTransitionTrigger = "Transition";
  static constexpr std::string_view kStandardStep = "Standard";
  static constexpr std::string_view kPresentationStep = "Presentation";

  /// Plays the transition once, as soon as the managers have all they need.
  void Update() override;

  /// Whether the transition is the animator's, rather than the feedback player's.
  void SetUseAnimator(bool use);
  void PlayTransition();
  void PlayFeedback();

  /// These hide the three elements and read every table again. The last also prepares for a guided scene. No control
  /// of ours is bound to them: the loading scene carries no menu, and a language chosen in the options takes hold at
  /// the next start, as the options' restart notice says, so nothing in play asks the tables to be read again.
  void ReloadTablesA();
  void ReloadTablesB() { ReloadTablesA(); }
  void ReloadTablesC();

  std::array<Ref<Component>, 3> elements;
  Ref<Animator> animator;
  Ref<FeedbackPlayer> feedbackPlayer;
  std::string nextStepName{kStandardStep};

 private:
  void HideElements();
  void ReloadTables();

  bool done = false;
  Ref<GameDataRoot> dataRoot;
  bool useAnimator = false;
};

}  // namespace pebblor
