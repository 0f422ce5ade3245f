/*
 * Switches the marker, width and highlight behaviour of a menu row together, and turns a press
 * into a button click.
 */
#include "runlogic/ui/screens/title/menu_row.h"

#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/widgets/ui_button.h"

namespace pebblor {
namespace {

constexpr float kHighlightInset = 15;

}  // namespace

void MenuRow::Highlight() {
  SetSelected(true);
  PlayEffect(sounds::kHover);
}

void MenuRow::SetSelected(bool selected) {
  marker->GetGameObject()->SetActive(selected);
  stretch->SetSizeDelta({selected ? -kHighlightInset : 0, 0});
  highlightBehaviour->SetEnabled(selected);
}

void MenuRowButton::Submit(bool pressed) {
  // Releases are dropped, so one press and release clicks once; a row hidden by a parent ignores
  // presses too.
  if (pressed && CachedGameObject()->ActiveInHierarchy()) button->Click();
}

}  // namespace pebblor
