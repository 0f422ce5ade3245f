#pragma once

#include <string_view>

#include "engine/core/coroutine.h"
#include "engine/ui/image.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/screens/die_info/die_sheet_panel.h"
#include "runlogic/ui/screens/die_info/face_list.h"
#include "runlogic/ui/screens/relics/relic_icon.h"
#include "runlogic/ui/screens/relics/relic_row_panel.h"
#include "scenes/art/glyphs.h"
#include "scenes/theme.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {

class DieInfoOverlay;

/// The die overlay stands at the right edge of the screen, this wide. Screens that use it keep clear of it.
inline constexpr float kDieInfoWidth = 500;

/// How a die sheet shows the trait: at once, or typed out when the tutorial asks for it.
enum class TraitText { Shown, Typed };

/// Closed. Its owner calls `Init`.
Ref<DieInfoOverlay> BuildDieInfoOverlay(ui::Parent screen, TraitText traitText = TraitText::Shown);
/// The same, which turns a page as it opens and closes.
Ref<DieInfoOverlay> BuildPagedDieInfoOverlay(ui::Parent screen, TraitText traitText = TraitText::Shown);
/// A column for a cream surface.
ui::Widget<DieSheetPanel> BuildDieSheet(ui::Parent parent, bool withGear, TraitText traitText = TraitText::Shown);
ui::Widget<KeywordListPanel> BuildFaceList(ui::Parent parent);
/// The trait's title and rules, in a well.
Ref<DieSheetHeader> BuildTraitHeader(ui::Parent parent);
ui::Widget<FaceRowList> BuildFaceRowList(ui::Parent parent);
/// The gear that a die carries: its icon, its name and its rules, for a cream surface.
Ref<GearInfoPanel> BuildGearInfoPanel(ui::Parent parent);

/// A column of tooltips that the pointer passes through. Pin it with `At`.
ui::Widget<KeywordTooltipStack> BuildTooltipStack(ui::Parent parent);
ui::Widget<KeywordTooltipBox> BuildTooltipBox(ui::Parent parent);

ui::Widget<RelicIcon> BuildRelicIcon(ui::Parent parent, float size = theme::kLargeIcon);
ui::Widget<RelicRowPanel> BuildRelicRow(ui::Parent parent);

/// A small glyph on a coloured disc, in white: a marker on the corner of something.
ui::Widget<Image> BuildMark(ui::Parent parent, Glyph glyph, Color color, float size = theme::kSmallIcon);
/// A word of the interface texts on a coloured pill.
ui::Widget<Image> BuildTag(ui::Parent parent, std::string_view key, Color color);

/// Adds a component to a widget, and makes that the handle's.
template <class C>
ui::Widget<C> With(const ui::Element& widget) {
  return {widget.Frame()->GetGameObject()->AddComponent<C>(), widget.Frame(), widget.Inside()};
}

/// Files the pictures of the die classes, the upgrade numbers and the gear categories.
void RegisterDieInfoAssets();

}  // namespace pebblor
