#pragma once

#include <string_view>

#include "engine/core/list.h"
#include "scenes/art/glyphs.h"
#include "scenes/widgets/widget.h"

namespace pebblor {

inline constexpr std::string_view kGalleryScene = "gallery";

/// A tab of the gallery.
struct GalleryPage {
  std::string_view title;
  Glyph glyph;
  /// Fills the page, which is a row as large as the room beside the tabs.
  void (*build)(ui::Widget<> page);
};

/// In the order of their tabs. To show more, add a line to the list in gallery_pages.cpp.
List<GalleryPage> GalleryPages();

/// Registers "gallery", and a scene such as "gallery-glyphs" that opens on each further page.
void RegisterGalleryScenes();

}  // namespace pebblor
