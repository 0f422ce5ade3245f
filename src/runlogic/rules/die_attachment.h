#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "runlogic/actions/action_reactor.h"

namespace pebblor {

class Die;
class DieFace;
class EffectAction;

/// A behaviour that works for one die. The abilities that make one give it no owner and do not register it, so as
/// things stand it stays idle.
class DieAttachment : public Component, public IActionReactor {
 public:
  int Priority() override { return kLatePriority; }
  virtual int KindCode() const { return 0; }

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
class EffectBlockAttachment final : public DieAttachment {
 public:
  static constexpr std::string_view kKey = "EffectBlock";

  int KindCode() const override { return 2; }
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;
  bool Targets(Ref<EffectAction> effect) const;
};

/// Makes die attachments, each on an object of its own.
class DieAttachmentFactory {
 public:
  /// An unknown name gives a plain attachment without a host, which tests false.
  static Ref<DieAttachment> Create(std::string_view name);
};

}  // namespace pebblor
