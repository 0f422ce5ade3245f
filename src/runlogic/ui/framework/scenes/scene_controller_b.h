#pragma once

#include "runlogic/framework/singleton.h"

namespace pebblor {

class RecordSet;

/// Runs the place scene of kind `AssetKind::SceneB`.
class SceneControllerB : public Singleton<SceneControllerB> {
 public:
  void Setup(Ref<RecordSet> savedState) {}        // UNBUILT
  void OpenPathTrack() {}                         // UNBUILT
  Ref<RecordSet> SaveState() { return nullptr; }  // UNBUILT
};

}  // namespace pebblor
