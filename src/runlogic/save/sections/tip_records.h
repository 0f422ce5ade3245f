#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/ref.h"

namespace pebblor {

class Archive;
class SaveData;
enum class TipId;

/// Which tip is waiting to be shown and which have been, by the names of their kinds. One tip waits at a time, and a
/// shown one never comes again.
class TipRecords final : public Object {
 public:
  /// Switches tips on once the player has met the character who introduces them.
  void AfterLoad(Ref<SaveData> save);
  void Serialize(Archive& archive);

  void QueueTip(TipId kind);
  bool HasNoPendingTip() const { return pending.IsEmpty(); }
  bool IsPending(TipId kind) const;
  bool WasShown(TipId kind) const;
  /// Only a pending tip can become shown.
  void MarkShown(TipId kind);
  /// A lesson has said what the tip says: it counts as shown, whether or not it was pending.
  void MarkTaught(TipId kind);
  void ClearPending() { pending.Clear(); }
  bool RemovePending(TipId kind);
  /// Drops the pending tips whose close condition holds, without marking them shown.
  void DropResolvedTips();

  bool tipsEnabled = false;
  List<std::string> pending;
  List<std::string> shown;
};

}  // namespace pebblor
