#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class Archive;

/// The tutorials' one-time hints that have been shown.
class HintFlags final : public Object {
 public:
  void SetHint1() { hint1 = true; }
  void SetHint2() { hint2 = true; }
  void SetHint3() { hint3 = true; }
  void SetHint4() { hint4 = true; }
  void ClearHints2To4() { hint2 = hint3 = hint4 = false; }
  void Serialize(Archive& archive);

  /// The first-run tutorial's hint about relics.
  bool hint1 = false;
  bool hint2 = false;
  /// The scene tutorial's hint.
  bool hint3 = false;
  bool hint4 = false;
};

}  // namespace pebblor
