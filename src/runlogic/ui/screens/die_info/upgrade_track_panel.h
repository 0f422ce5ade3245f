#pragma once

#include <string_view>

#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"

namespace pebblor {

class Die;
class DieDefinition;
class GameObject;
class Image;
class LocalizedLabel;

/// One upgrade on a die's track.
class UpgradeTrackRow : public UiPanel {
 public:
  /// `open` tells that the die can still take it.
  void Setup(int number, bool open);
  void SetKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);

  Ref<GameObject> openMarker;
  Ref<Image> picture;
  Ref<KeywordList> keywords;
};

/// The upgrades that a kind of die has or, once a die has taken one, that one. A click looks the die up.
class UpgradeTrackPanel : public UiPanel, public IPointerClickHandler {
 public:
  static constexpr std::string_view kHeadingKey = "UpgradeTrack";
  static constexpr std::string_view kGeodeHeadingKey = "GeodeUpgradeHeading";

  void Hide();
  void HideAll();
  void SetKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  void ShowForDie(Ref<Die> die);
  void ShowForDefinition(Ref<DieDefinition> shown);
  void OnPointerClick(PointerEvent& event) override;

  Ref<GameObject> root;
  Ref<GameObject> normalHeader;
  Ref<GameObject> specialHeader;
  Ref<GameObject> takenMarker;
  Ref<GameObject> specialTakenMarker;
  Ref<GameObject> takenList;
  Ref<GameObject> openList;
  Ref<LocalizedLabel> titleLabel;
  /// As many as any die has upgrades.
  List<Ref<UpgradeTrackRow>> rows;

 private:
  /// False when there is no track to show.
  bool ShowHeading(Ref<DieDefinition> shown, bool upgradesEnabled);
  /// A level of 0 shows every row.
  void ShowRows(int level, bool open);

  Ref<DieDefinition> definition;
};

}  // namespace pebblor
