#pragma once

#include <string_view>

#include "runlogic/actions/action_reactor.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class CharacterAction;
class CharacterModel;

/// A die body that shows a fixed set of faces, and on which the fight's die commands and character throws are played.
/// No fight of ours puts such a body beside the board, so it stands only on the board showcase.
class DiePreviewModel : public CachedBehaviour, public IActionReactor {
 public:
  /// The faces, in the order first, second three times, third twice.
  static constexpr std::string_view kFirstFace = "plain-ember";
  static constexpr std::string_view kSecondFace = "plain-dew";
  static constexpr std::string_view kThirdFace = "plain-moss";

  void Start() override;
  void OnDestroy() override;
  void BuildFaces();

  int Priority() override { return kLatePriority; }
  /// Die commands are played on the preview.
  bool AcceptsPre(Ref<GameAction> action) override;
  FloatCoroutine PreReact(Ref<GameAction> action) override;
  /// Throws aimed at the preview are played on it, and the queue waits until the throw is over. Battle characters
  /// answer the actions aimed at them themselves, so the preview takes only those aimed at its own model.
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;

  Ref<CharacterModel> model;

 private:
  FloatCoroutine Throw(Ref<CharacterAction> action);
};

}  // namespace pebblor
