#pragma once

#include "runlogic/ui/framework/choice_screen.h"
#include "runlogic/ui/screens/repair/kit_overview_request.h"

namespace pebblor {

class ScreenRequest;
class ShopFlowPanel;
class UiPanel;

/// The repair stop. The party's seals are gone by the time it opens; what is left is a small shop.
class KitOverviewScreen : public ChoiceScreen {
 public:
  void Init() override;
  void Setup(Ref<ScreenRequest> given) override;
  void Hide() override;

  Ref<ShopFlowPanel> panel;

 protected:
  Ref<UiPanel> InputPanel() const override;
  void Resume() override;

 private:
  void Continue();
};

}  // namespace pebblor
