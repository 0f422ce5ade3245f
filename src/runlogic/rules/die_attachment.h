#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "runlogic/actions/action_reactor.h"

namespace pebblor {

class Die;
class DieFace;
class EffectAction;

/// A behaviour that works for one die. It hangs below the die's object, so it ends with the die, and it answers the
/// action queue for as long as it lives.
class DieAttachment : public Component, public IActionReactor {
 public:
  int Priority() override { return kLatePriority; }
  virtual int KindCode() const { return 0; }

  void OnDestroy() override;

  Ref<Die> owner;
  Ref<DieFace> faceRow;
};

/// Remembers the face that its die shows, and holds the row that would replace it.
class FaceSnapshotAttachment final : public DieAttachment {
 public:
  static constexpr std::string_view kKey = "FaceSnapshot";
  static constexpr std::string_view kFaceKey = "Blank";

  int KindCode() const override { return 1; }
  void Start() override;
  void LoadFaceRow();

  int faceNumber = 0;
};

/// Cancels every Dew that is thrown at its die's cell.
///
/// It answers before the main phase: the thrower places its item in that phase, and reacts earlier than any reactor
/// of the late priority, so a cancel there would come after the Dew had landed.
class EffectBlockAttachment final : public DieAttachment {
 public:
  static constexpr std::string_view kKey = "EffectBlock";

  int KindCode() const override { return 2; }
  bool AcceptsPre(Ref<GameAction> action) override;
  FloatCoroutine PreReact(Ref<GameAction> action) override;
  bool Targets(Ref<EffectAction> effect) const;
};

/// Makes die attachments, each on an object of its own.
class DieAttachmentFactory {
 public:
  /// An unknown name gives a plain attachment without a host, which tests false.
  static Ref<DieAttachment> Create(std::string_view name);
  /// Gives the die the attachment of that name and lets it answer the queue. A die that holds one of that name already
  /// keeps it, since each firing of the same face would otherwise leave one more behind.
  static Ref<DieAttachment> Attach(std::string_view name, Ref<Die> die);
};

}  // namespace pebblor
