#include "scenes/gallery/gallery.h"
#include "scenes/gallery/kit_pages.h"
#include "scenes/shops/spare_panels.h"
#include "scenes/menus/menu_gallery.h"

namespace pebblor {

List<GalleryPage> GalleryPages() {
  return {
      {"Welcome", Glyph::Pebble, BuildWelcomePage},
      {"Controls", Glyph::Gear, BuildControlsPage},
      {"Glyphs", Glyph::Sparkle, BuildGlyphsPage},
      {"Spare panels", Glyph::Stack, BuildSparePanelsPage},
      {"Menus", Glyph::Menu, BuildMenusPage},
  };
}

}  // namespace pebblor
