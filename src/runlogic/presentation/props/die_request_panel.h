#pragma once

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class DieClassLabel;
class LinkedIconTitlePanel;
class Object;

/// The class of the die that a request shows, once the request fills it in.
class DieRequestExtraPanel : public UiPanel {
 public:
  void Reset();
  /// Shows the class of the die; anything else leaves the panel empty.
  void Fill(Ref<Object> shown);

  Ref<DieClassLabel> classLabel;
};

/// Opens on the dice inventory's request to show a die, fills in on its second request and closes on the third. It
/// stays on an object that is always active, so that it keeps listening while its body is hidden. Nothing in the game
/// makes that first request, so the panel opens only from the gallery's button.
class DieRequestPanel : public CachedBehaviour {
 public:
  void Start() override;
  void SetShown(bool shown) override;
  bool IsShown() const;
  void OnEnable() override;
  void OnDisable() override;

  void OnShowRequested(Ref<Object> shown);
  void OnFillRequested(Ref<Object> shown);
  void OnCloseRequested();

  /// What shows and hides.
  Ref<UiPanel> body;
  Ref<LinkedIconTitlePanel> diePanel;
  Ref<DieRequestExtraPanel> extraPanel;
};

}  // namespace pebblor
