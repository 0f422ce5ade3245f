/*
 * Asks the save manager in every Update for a failed save, shows a panel with the text for its
 * reason, and hides the panel once its time is up.
 */
#include "runlogic/ui/framework/widgets/save_failure_notice.h"

#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/framework/widgets/localized_label.h"

namespace pebblor {
namespace {

std::string_view TextKeyFor(FileFailure failure) {
  switch (failure) {
    case FileFailure::NoRoom: return SaveFailureNotice::kNoRoomKey;
    case FileFailure::NoPermission: return SaveFailureNotice::kNoPermissionKey;
    case FileFailure::ReadOnly: return SaveFailureNotice::kReadOnlyKey;
    // Falls through to the general text below, as would a value outside the enumeration.
    case FileFailure::Other: break;
  }
  return SaveFailureNotice::kTextKey;
}

}  // namespace

void SaveFailureNotice::Update() {
  const float now = Time::UnscaledNow();
  if (const std::optional<FileFailure> failure = SaveManager::TakeFailedSave()) {
    // The key is looked up now, so that the words follow a language chosen since the start.
    label->SetKey(TextKeyFor(*failure));
    panel->SetActive(true);
    // A further failure starts the time afresh: with failures at 100 and 104 seconds the panel
    // hides at 114, not 110.
    hideAt = now + kShownSeconds;
  } else if (panel->ActiveSelf() && now >= hideAt) {
    panel->SetActive(false);
  }
}

bool SaveFailureNotice::IsShowing() const { return panel->ActiveSelf(); }

}  // namespace pebblor
