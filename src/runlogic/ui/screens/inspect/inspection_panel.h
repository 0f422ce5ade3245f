#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class GameObject;
class LocalizedLabel;

/// Asks the HUD's bar to show what is being looked at in the speaker's place, or to take it away.
class InspectionRequest : public Object {
 public:
  bool show = false;
  /// What the panel tells of; the finished run's record is the one it knows.
  Ref<Object> data;
  /// Runs once the bar has been told to take the panel away.
  Callback<void()> onCompleted;
};

/// The panel in the speaker's place that tells how the run ended and what it earned.
class InspectionPanel : public UiPanel {
 public:
  static constexpr std::string_view kWonKey = "InspectionWon";
  static constexpr std::string_view kLostKey = "InspectionLost";
  static constexpr std::string_view kPointsKey = "InspectionPoints";
  static constexpr std::string_view kCoinsStayKey = "InspectionCoinsStay";

  void Show(Ref<InspectionRequest> request);

  Ref<LocalizedLabel> titleLabel;
  Ref<LocalizedLabel> pointsLabel;
  /// Beside the title: a trophy only for a run that was won.
  Ref<GameObject> wonIcon;
  Ref<GameObject> lostIcon;
};

}  // namespace pebblor
