/*
 * Writes the log viewer's pictures as SVG text and turns them into textures. The small helpers
 * each return one SVG element as a string, and DrawLogViewerIcons joins these and hands them to
 * Icon, or asks Swatch for a plain square. Later elements are painted over earlier ones, so the
 * order in which marks are joined matters.
 */
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "runlogic/devtools/log_viewer/log_viewer.h"
#include "scenes/devtools/log_viewer_art.h"

namespace pebblor {
namespace {

// The size of the finished picture only. The marks keep to the 64 by 64 view box in Icon, so
// another size here would scale them without any change to their coordinates.
constexpr int kIconSize = 64;
constexpr int kSwatchSize = 8;

/// A picture of 64 by 64 units from the marks given.
Ref<Texture> Icon(std::string_view name, std::string_view marks) {
  // The marks go into the text unescaped, so they must be complete SVG elements.
  return Texture::FromSvg(
      std::string(name),
      fmt::format(R"(<svg width="{0}" height="{0}" viewBox="0 0 64 64">{1}</svg>)", kIconSize, marks));
}

// There is no view box here, so the rectangle's 8 by 8 units cover the picture exactly.
Ref<Texture> Swatch(std::string_view name, std::string_view colour) {
  return Texture::FromSvg(
      std::string(name),
      fmt::format(R"(<svg width="{0}" height="{0}"><rect width="{0}" height="{0}" fill="{1}"/></svg>)", kSwatchSize,
                  colour));
}

constexpr char kInk[] = "#2d3441";

// With no fill, closed paths stay hollow. The round caps reach half the width past each end, so at
// width 6 a line from 16 to 48 covers 13 to 51.
std::string Stroke(std::string_view path, std::string_view colour = kInk, int width = 6) {
  return fmt::format(
      R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round" stroke-linejoin="round"/>)",
      path, colour, width);
}

std::string Fill(std::string_view path, std::string_view colour = kInk) {
  return fmt::format(R"(<path d="{}" fill="{}"/>)", path, colour);
}

std::string Circle(int x, int y, int radius, std::string_view colour = kInk) {
  return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}"/>)", x, y, radius, colour);
}

// The stroke lies half inside and half outside the radius: a radius of 22 covers 19 to 25, which
// around 32 stays within 7 to 57.
std::string Ring(int x, int y, int radius, std::string_view colour = kInk) {
  return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="none" stroke="{}" stroke-width="6"/>)", x, y, radius,
                     colour);
}

}  // namespace

LogViewerIcons DrawLogViewerIcons() {
  LogViewerIcons icons;
  icons.clearIcon = Icon("Log clear", Stroke("M16 18 H48 M22 18 V52 H42 V18 M27 12 H37"));
  icons.collapseIcon = Icon("Log collapse", Stroke("M12 16 H52 M12 32 H52 M12 48 H52") + Circle(52, 48, 7, "#3b6fb6"));
  // The arc's flags take the long way round, anticlockwise, and leave a gap on the right. The
  // second path has its corner at 48 24, where the arc starts, and so forms the arrowhead.
  icons.clearOnSceneLoadIcon = Icon("Log clear on load", Stroke("M48 24 A18 18 0 1 0 50 38 M48 12 V24 H36"));
  icons.timeIcon = Icon("Log time", Ring(32, 32, 22) + Stroke("M32 18 V32 H44"));
  icons.sceneIcon = Icon("Log scene", Fill("M6 52 L24 22 L36 40 L44 30 L58 52 Z"));
  icons.userIcon = Icon("Log user", Circle(32, 22, 11) + Fill("M12 56 C12 38 52 38 52 56 Z"));
  icons.memoryIcon =
      Icon("Log memory",
           Fill("M18 14 H46 V50 H18 Z") + Stroke("M10 22 H18 M10 32 H18 M10 42 H18 M46 22 H54 M46 32 H54 M46 42 H54"));
  icons.softwareIcon = Icon("Log software", Stroke("M10 14 H54 V50 H10 Z M10 24 H54"));
  icons.dateIcon = Icon("Log date", Stroke("M12 16 H52 V54 H12 Z M12 28 H52 M22 10 V20 M42 10 V20"));
  icons.fpsIcon = Icon("Log frame rate", Fill("M36 6 L14 36 H30 L26 58 L50 26 H34 Z", "#d98a1e"));
  icons.infoIcon = Icon("Log info", Ring(32, 32, 24) + Circle(32, 20, 4) + Stroke("M32 30 V46"));
  icons.saveIcon = Icon("Log save", Stroke("M32 10 V40 M20 28 L32 40 L44 28 M12 50 H52"));
  icons.searchIcon = Icon("Log search", Ring(27, 27, 15) + Stroke("M38 38 L54 54"));
  icons.copyIcon = Icon("Log copy", Stroke("M22 22 H50 V54 H22 Z M14 44 V10 H40"));
  icons.closeIcon = Icon("Log close", Stroke("M16 16 L48 48 M48 16 L16 48", "#b8323a", 8));
  icons.buildInfoIcon =
      Icon("Log build", Stroke("M10 22 L32 10 L54 22 V44 L32 56 L10 44 Z M10 22 L32 34 L54 22 M32 34 V56"));
  icons.systemInfoIcon = Icon("Log device", Stroke("M8 12 H56 V42 H8 Z M24 54 H40 M32 42 V54"));
  icons.graphicsInfoIcon =
      Icon("Log graphics", Fill("M32 8 L56 52 H8 Z", "#3b6fb6") + Fill("M32 26 L44 48 H20 Z", "#e8c34a"));
  icons.backIcon = Icon("Log back", Stroke("M40 12 L20 32 L40 52", kInk, 8));
  // The same path twice, the pale fill first, so that the outline lies whole on top of its edge.
  icons.logIcon = Icon("Log message", Fill("M8 12 H56 V44 H28 L16 56 V44 H8 Z", "#f4f6fa") +
                                          Stroke("M8 12 H56 V44 H28 L16 56 V44 H8 Z", kInk, 4));
  icons.warningIcon =
      Icon("Log warning", Fill("M32 6 L60 56 H4 Z", "#e8b52a") + Stroke("M32 24 V40") + Circle(32, 48, 4));
  icons.errorIcon = Icon("Log error", Circle(32, 32, 26, "#c8343c") + Stroke("M22 22 L42 42 M42 22 L22 42", "#ffffff"));
  icons.buttonTexture = Swatch("Log button", "#d5dae3");
  icons.activeButtonTexture = Swatch("Log button held", "#8fb3e0");
  icons.evenRowTexture = Swatch("Log row", "#eef0f4");
  icons.oddRowTexture = Swatch("Log row between", "#e1e5ec");
  icons.selectedTexture = Swatch("Log row chosen", "#3b6fb6");
  return icons;
}

}  // namespace pebblor
