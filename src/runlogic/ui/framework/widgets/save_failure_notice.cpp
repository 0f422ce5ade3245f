#include "runlogic/ui/framework/widgets/save_failure_notice.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/framework/widgets/localized_label.h"

namespace pebblor {

void SaveFailureNotice::Update() {
  const float now = Time::UnscaledNow();
  if (SaveManager::TakeFailedSave()) {
    // The key is looked up now, so that the words follow a language chosen since the start.
    label->SetKey(kTextKey);
    panel->SetActive(true);
    hideAt = now + kShownSeconds;
  } else if (panel->ActiveSelf() && now >= hideAt) {
    panel->SetActive(false);
  }
}

bool SaveFailureNotice::IsShowing() const { return panel->ActiveSelf(); }

}  // namespace pebblor
