#pragma once

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class PathStopButton;
class PlaceDefinition;
enum class AssetKind;

/// The sections of a destination's reference book.
enum class CodexCategory { None = 0, FirstChoice = 4, SecondChoice = 5, Briefing = 7, Foe = 8, Twists = 9 };  // UNBUILT

/// Opens the destination's reference book, which also holds its path track.
class CodexLauncher : public CachedBehaviour {
 public:
  void Open() {}                                                       // UNBUILT
  void SelectCategory(CodexCategory category) {}                       // UNBUILT
  void Init() {}                                                       // UNBUILT
  void Close() {}                                                      // UNBUILT
  void ForceClose() {}                                                 // UNBUILT
  void PressButton() {}                                                // UNBUILT
  bool IsOpen() const { return false; }                                // UNBUILT
  bool IsLocked() const { return false; }                              // UNBUILT
  void ShowPageFor(Ref<PlaceDefinition> place, AssetKind kind) {}      // UNBUILT
  void SetPromptIconEnabled(bool enable) {}                            // UNBUILT
  void SetOpenedCallback(Callback<void()> callback) {}                 // UNBUILT
  void SetPendingCategory(CodexCategory category) {}                   // UNBUILT
  void SetStopHandler(Callback<void(Ref<PathStopButton>)> handler) {}  // UNBUILT
  void RefreshPage() {}                                                // UNBUILT

  Event<void(bool open)> openChanged;
};

}  // namespace pebblor
