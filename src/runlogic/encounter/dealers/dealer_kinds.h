#pragma once

#include <string_view>

#include "engine/core/list.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/rules/dialogue_character.h"

namespace pebblor {

class AudioSource;
class ChallengeDefinition;
class CountdownProp;
class Die;
class SpeechPage;
class SpeechRequest;

/// A dealer with an entrance and an exit. It greets when the first clip calls `IntroFinished`, and leaves when the
/// second calls `OutroFinished`.
class AnimatedDealer : public DialogueCharacter {
 public:
  static constexpr std::string_view kOutroTrigger = "Outro";

  void Setup(Ref<CharacterOffer> offer) override { data = offer; }
  void ApplyDeal(Ref<CharacterDeal> deal) override;
  void FinishAndAdvance() override { PlayOutro(); }

  virtual void IntroFinished() { Speak(); }
  virtual void OutroFinished() { Finish(true); }

 protected:
  void PlayOutro();
};

/// Deals and leaves.
class DealerKind1 final : public AnimatedDealer {};
/// Deals and leaves, as `DealerKind1` does.
class DealerKind7 final : public AnimatedDealer {};

/// Stays through a fight that its deal starts, until the screen sends it away.
class DealerKind2 : public AnimatedDealer {
 public:
  void ApplyDeal(Ref<CharacterDeal> deal) override;
  void SpareHook() override { PlayOutro(); }
};
/// Stays through a fight, as `DealerKind2` does.
class DealerKind6 final : public DealerKind2 {};

/// Runs the cup game for profile points. Its model moves with whoever is speaking, and it has a parting line.
class DealerKind3 final : public AnimatedDealer {
 public:
  static constexpr std::string_view kTalkParameter = "Speaker";
  static constexpr std::string_view kTalkTrigger = "Talk";
  /// A parting line's key is the prefix, one of the two moods, and 1 or 2.
  static constexpr std::string_view kPartingPrefix = "CupParting";
  static constexpr std::string_view kFirstMood = "Lost";
  static constexpr std::string_view kSecondMood = "Won";

  void OnEnable() override { FollowSpeech(); }
  void OnDisable() override { IgnoreSpeech(); }

  void Setup(Ref<CharacterOffer> offer) override;
  void ApplyDeal(Ref<CharacterDeal> deal) override;
  void SpareHook() override { SayPartingLine(); }
  void IntroFinished() override;
  void OutroFinished() override;
  void SayPartingLine();

  bool useSecondLines = false;

 private:
  void FollowSpeech();
  void IgnoreSpeech();
  void OnSpeakerPage(Ref<SpeechPage> page);
  void OnSpeechEnded(Ref<SpeechRequest> request);
};

/// Passes the animation events of a `DealerKind3`'s model on to it.
class DealerAnimationRelay final : public CachedBehaviour {
 public:
  void IntroFinished() { dealer->IntroFinished(); }
  void OutroFinished() { dealer->OutroFinished(); }

  Ref<DealerKind3> dealer;
};

/// A humming swarm, each member at its own pace, which flurries when it gives profile points away.
class DealerKind4 final : public AnimatedDealer {
 public:
  void Setup(Ref<CharacterOffer> offer) override;
  void ShowDeal(Ref<CharacterDeal> deal) override;
  void ApplyDeal(Ref<CharacterDeal> deal) override;

  List<Ref<Animator>> animators;
  Ref<AudioSource> ambience;
};

/// Comes and goes without a show. If its deal is a fight, it vanishes with the fight's end.
class DealerKind5 final : public DialogueCharacter {
 public:
  void OnEnable() override { FollowEncounter(); }
  void OnDisable() override { IgnoreEncounter(); }

  void ApplyDeal(Ref<CharacterDeal> deal) override;
  void OnFinishing() override { IgnoreEncounter(); }

 private:
  void FollowEncounter();
  void IgnoreEncounter();
  void OnEncounterFinished(Ref<ChallengeDefinition> result);
};

/// Guards a treasure. Its deals may wake it, and start a fight against the clock, at whose end it seals dice.
class DealerKind8 final : public AnimatedDealer {
 public:
  static constexpr std::string_view kWakeState = "Wake";
  /// The fight in which a single die is at stake, and the one in which all are.
  static constexpr std::string_view kMildEncounter = "guardian-mild";
  static constexpr std::string_view kHarshEncounter = "guardian-harsh";
  static constexpr std::string_view kCountdownPrefab = "Countdown";
  static constexpr std::string_view kCountdownAnchor = "Scene panel anchor";

  void OnDestroy() override;

  void Setup(Ref<CharacterOffer> offer) override;
  void ApplyDeal(Ref<CharacterDeal> deal) override;
  void SpareHook() override;
  void OnFinishing() override;

  Ref<Animator> introAnimator;
  Ref<CountdownProp> countdown;
  bool applied = false;  ///< The time ran out, and the dice were struck.
  bool ended = false;

 private:
  void Wake(bool mild);
  FloatCoroutine PlayIntro(bool mild);
  void StartChallenge(bool mild);
  void SpawnCountdown(bool mild);
  void CommandAllDice();
  void CommandRandomDie();
  void Strike(const List<Ref<Die>>& dice);
  void OnQueueIdle();
  void IgnoreQueue();
  /// A run lost during the challenge, as when its coins run out, ends the challenge with it: no fight is left for the
  /// clock to end, and striking the dice then would open the guardian again over the run's result.
  void OnRunEnded(bool won, bool wasRequested);
  void FollowRun(bool follow);
};

}  // namespace pebblor
