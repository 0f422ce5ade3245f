#pragma once

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class PathStopButton;

/// The sections of a destination's reference book.
enum class CodexCategory { None = 0, Briefing = 7, Foe = 8, Twists = 9 };  // UNBUILT

/// Opens the destination's reference book, which also holds its path track.
class CodexLauncher : public CachedBehaviour {
 public:
  void Open() {}                                                       // UNBUILT
  void SelectCategory(CodexCategory category) {}                       // UNBUILT
  void SetPendingCategory(CodexCategory category) {}                   // UNBUILT
  void SetStopHandler(Callback<void(Ref<PathStopButton>)> handler) {}  // UNBUILT

  Event<void(bool open)> openChanged;
};

}  // namespace pebblor
