#pragma once

#include "engine/core/list.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class GameObject;
class Image;
class RelicDefinition;

/// A relic's picture, with the pip of its tier and three markers for the panel that shows it.
class RelicIcon : public UiPanel {
 public:
  void Show(Ref<RelicDefinition> relic);
  void Hide();
  /// Switches markers A and C off.
  void HideExtras();
  void SetMarkerA(bool on);
  void SetMarkerB(bool on);
  void SetMarkerC(bool on);

  Ref<Image> icon;
  /// One for each tier, from 1.
  List<Ref<GameObject>> tierPips;
  Ref<GameObject> markerA;  ///< Chosen.
  Ref<GameObject> markerB;  ///< Focused.
  Ref<GameObject> markerC;  ///< To be given up.
};

}  // namespace pebblor
