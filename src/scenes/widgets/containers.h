#pragma once

#include <string>

#include "engine/ui/scroll_view.h"
#include "scenes/widgets/widget.h"

namespace pebblor::ui {

// Containers that paint nothing.

/// Covers its parent and lays nothing out: pin its children with `At` or `Fill`. The root of a screen.
Widget<> Layer(Parent parent, std::string name);
/// An element without layout or size, for anchors and for children that the game places.
Widget<> Empty(Parent parent, std::string name = "Empty");
/// Children side by side, from the left, centred in height.
Widget<> Row(Parent parent, std::string name = "Row");
/// Children from the top, stretched to its width unless they have one of their own.
Widget<> Column(Parent parent, std::string name = "Column");
/// With 0 columns, as many as fit. Without a cell size, cells are as wide as the widest child.
Widget<> Grid(Parent parent, int columns, Vec2 cellSize = {0, 0});
/// Children on top of each other, stretched like those of a column: pages, or the states of one thing.
Widget<> Stack(Parent parent, std::string name = "Stack");
/// Takes the spare room of a row or column.
Widget<> Spacer(Parent parent);

/// A column that scrolls. It takes the spare height of its parent, so give one of them a height.
Widget<ScrollView> ScrollColumn(Parent parent, std::string name = "Scroll column");
/// The same, as tall as its content up to `tallest`, so that a short text leaves no empty room below it. It scrolls
/// only what is taller.
Widget<ScrollView> FittedScrollColumn(Parent parent, float tallest, std::string name = "Scroll column");
/// Makes `sign`, which stands at the foot of the scroll column's frame, show while more of the content waits below
/// what the column shows, in the band that the column leaves above its foot to end between lines, and on into the
/// margin below it where the band is narrower; `within`, the column ends its lines above the sign instead.
void SignMoreBelow(Widget<ScrollView> view, const Element& sign, bool within = false);
/// Keeps a heading of a scroll column's content with what it heads: where the view would end below the heading but
/// above the first of what follows it, it ends above the heading, rather than leave it alone at the foot.
void KeepWithWhatFollows(const Element& heading);
/// Lets a scroll column's content reach the column's right edge while all of it fits, and moves its right edge clear of
/// the bar while the bar shows, so that no line runs against the bar.
void FlushUntilItScrolls(Widget<ScrollView> view);
/// A row that scrolls, with a height of its own.
Widget<ScrollView> ScrollRow(Parent parent, float height, std::string name = "Scroll row");

// Surfaces. They stop the pointer, and give the texts on them their ink.

/// A cream column with a shadow: the body of a screen or dialog.
Widget<Image> Panel(Parent parent, std::string name = "Panel");
/// The same in night blue, for the head-up display.
Widget<Image> DarkPanel(Parent parent, std::string name = "Panel");
/// A smaller light column, for one thing on a panel or on its own.
Widget<Image> Card(Parent parent, std::string name = "Card");
/// The same as a row: an entry of a list.
Widget<Image> RowCard(Parent parent, std::string name = "Entry");
/// A sunken column that groups things on a surface.
Widget<Image> Well(Parent parent, std::string name = "Well");
/// A small pill-shaped row, as wide as its content: a counter, a tag.
Widget<Image> Chip(Parent parent, Color color = theme::kTwilight);
/// Dims everything behind its parent's other children. Build it first.
Widget<Image> Backdrop(Parent parent);
/// Hides everything behind under a starry sky. Build it first.
Widget<Image> NightSky(Parent parent);

// Decorations. The pointer passes through them.

/// A plain rounded rectangle, to be given a size.
Widget<Image> Box(Parent parent, Color color, float radius = theme::kCardRadius);
/// A line across a column.
Widget<Image> Divider(Parent parent);
/// A gold frame round its parent, following its corners. It starts hidden.
Widget<Image> FocusRing(Parent parent);
/// Veils its parent, as for something sold or locked. Build it last. It starts hidden.
Widget<Image> Veil(Parent parent);

}  // namespace pebblor::ui
