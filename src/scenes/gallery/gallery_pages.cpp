#include "scenes/gallery/gallery.h"
#include "scenes/gallery/kit_pages.h"

namespace pebblor {

List<GalleryPage> GalleryPages() {
  return {
      {"Welcome", Glyph::Pebble, BuildWelcomePage},
      {"Controls", Glyph::Gear, BuildControlsPage},
      {"Glyphs", Glyph::Sparkle, BuildGlyphsPage},
  };
}

}  // namespace pebblor
