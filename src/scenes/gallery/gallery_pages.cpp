/*
 * Gathers the pages defined across several scene folders into the one list that both the tabs and
 * the scene names come from.
 */
#include "scenes/events/event_screens.h"
#include "scenes/gallery/gallery.h"
#include "scenes/gallery/kit_pages.h"
#include "scenes/hub/offer_gallery.h"
#include "scenes/menus/menu_gallery.h"
#include "scenes/shops/choice_props.h"
#include "scenes/shops/scene_props.h"
#include "scenes/shops/spare_panels.h"

namespace pebblor {

// The first entry is special: it opens under the plain scene name and has the tumbling die behind
// it. Changing any other title also changes the name of its scene.
List<GalleryPage> GalleryPages() {
  return {
      {"Welcome", Glyph::Pebble, BuildWelcomePage},      {"Controls", Glyph::Gear, BuildControlsPage},
      {"Glyphs", Glyph::Sparkle, BuildGlyphsPage},       {"Spare panels", Glyph::Stack, BuildSparePanelsPage},
      {"Offer cards", Glyph::Gift, BuildOfferCardsPage}, {"Menus", Glyph::Menu, BuildMenusPage},
      {"Stories", Glyph::Book, BuildStoriesPage},        {"Event places", Glyph::Lantern, BuildEventPlacesPage},
      {"Goals and picks", Glyph::Potion, BuildPickPage}, {"Small props", Glyph::Dot, BuildSmallPropsPage},
      {"Scene props", Glyph::Gift, BuildScenePropsPage}, {"Scene choices", Glyph::Die, BuildSceneChoicesPage},
  };
}

}  // namespace pebblor
