#pragma once

#include "runlogic/board/die/die.h"
#include "runlogic/board/side.h"

namespace pebblor {

/// Its faces launch it the way it looks. For the tutorial, its next rolls and turnings can be laid down in advance.
class DieKind072 final : public Die {
 public:
  /// Appends the five rolls and turnings of the lesson.
  void LoadScript();
  /// The next side to look toward; `None` once the script has run out.
  Side TakeQueuedValue() { return scriptedSides.IsEmpty() ? Side::None : scriptedSides.RemoveAt(0); }

  List<int> GetAllowedFaces(Ref<RollRecord> record) override;
  void ClearFaceOverrides() override;
  bool ReadyHookAlways() override { return scriptFlag; }
  void OnReturningToLineup() override { scriptFlag = true; }
  void OnTurnStarted() override { scriptFlag = false; }

  bool scriptFlag = false;  ///< It came back in this turn, and is eager to go again.
  List<Side> scriptedSides;
  List<Ref<DieFace>> scriptedFaces;

 private:
  List<int> TakeScriptedFaces();
};

}  // namespace pebblor
