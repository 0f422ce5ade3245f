#pragma once

#include <string>
#include <string_view>

#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Die;
class DieDefinition;
class GearDefinition;
class KeywordPanel;
class KeywordTooltipStack;
class RectTransform;
class RelicDefinition;
class UiButton;

/// A step is done, or the report is closed.
using HubVoidHandler = Callback<void()>;
/// A die was clicked, to be shown on the overlay's first or second page. No die closes the overlay.
using HubToggleHandler = Callback<void(Ref<DieDefinition>, bool firstTab)>;
/// A gear was clicked. The die is its wearer, if it has one.
using HubPairHandler = Callback<void(Ref<GearDefinition>, Ref<DieDefinition>)>;
/// A relic was clicked, with what happened to it.
using HubResultHandler = Callback<void(Ref<RelicDefinition>, OutcomeEventCode)>;
/// An entry has taken the focus, and should be scrolled into view.
using HubEntryHandler = Callback<void(Ref<RectTransform>)>;
/// Shows a die in the overlay; none closes it.
using HubDieHandler = Callback<void(Ref<Die>)>;

/// A panel of the hub screen, which hears the Confirm input apart from the others.
class HubPage : public UiPanel {
 public:
  /// Presses the page's main button. True means that the input is used up.
  virtual bool Confirm() = 0;

 protected:
  /// False when the button cannot be clicked now.
  static bool TryClick(Ref<UiButton> button);
};

/// One of the steps in which the hub hands out rewards. The hub fills in both members before `Init`.
class HubStepPanel : public HubPage {
 public:
  virtual void Init() = 0;

  Ref<KeywordTooltipStack> tooltips;
  HubVoidHandler onDone;
};

/// Has a label explain its keywords in a stack while it is pointed at.
void ExplainKeywordsIn(Ref<KeywordTooltipStack> stack, Ref<KeywordPanel> label);
/// A name in colour, for the caption of a button that takes or gives up what it names.
std::string HighlightedName(std::string_view name);

}  // namespace pebblor
