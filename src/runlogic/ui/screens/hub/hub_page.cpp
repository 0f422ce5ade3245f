/*
 * Gives the hub's panels shared helpers for pressing a button from code, linking a label's
 * keywords to a tooltip stack, and colouring a name through markup.
 */
#include "runlogic/ui/screens/hub/hub_page.h"

#include <fmt/format.h>

#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/ui_button.h"

namespace pebblor {
namespace {

constexpr std::string_view kHighlightColour = "#8A2410";

}  // namespace

bool HubPage::TryClick(Ref<UiButton> button) {
  if (!button->CanClick()) return false;
  // Going through the button runs the same handlers as a real click.
  button->Click();
  return true;
}

void ExplainKeywordsIn(Ref<KeywordTooltipStack> stack, Ref<KeywordPanel> label) {
  label->SetHandlers(stack->TooltipHandler(), stack->ChangedHandler());
}

std::string HighlightedName(std::string_view name) {
  return fmt::format("<color={}>{}</color>", kHighlightColour, name);
}

}  // namespace pebblor
