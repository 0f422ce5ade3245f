/*
 * Registers one scene for each gallery page and builds that scene when it is opened. BuildGallery
 * sets up camera, sun, die and canvas, then has the Gallery component make its tabs and show the
 * page asked for. Page numbers index the list from GalleryPages, which is fetched anew in each
 * place, so its order must not vary between calls.
 */
#include "scenes/gallery/gallery.h"

#include "engine/core/text.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"
#include "scenes/gallery/tumbling_die.h"
#include "scenes/widgets/widgets.h"
#include "scenes/world/stage_set.h"

namespace pebblor {
namespace {

/// Shows one page at a time, building it afresh, with a row of tabs below.
class Gallery final : public Component {
 public:
  // Must run before Show, which needs the holder and one ring per page, in page order.
  void Build(ui::Widget<> screen) {
    const auto column = ui::Column(screen).Fill(theme::kMargin).Gap(theme::kLargeGap);
    holder = ui::Empty(column, "Pages").Grow();
    const auto tabs = ui::Grid(column, 0).Named("Tabs").Centered().Gap(20);
    for (int i = 0; i < pages.Count(); ++i) {
      const auto face = ui::ButtonFace(tabs, ui::Look::Secondary, std::string(pages[i].title));
      ui::Icon(face, ui::kButtonGlyphSize, pages[i].glyph);
      ui::Text(face, theme::kStrong, std::string(pages[i].title)).OneLine();
      rings.Add(ui::FocusRing(face));
      // Captures i by value, because the loop is long over when a click comes.
      ui::Clickable(face)->onClick.Add({this, [this, i] { Show(i); }});
    }
  }

  // Also rebuilds the page when its own tab is pressed again. On the first call there is no old
  // page yet.
  void Show(int index) {
    for (int i = 0; i < rings.Count(); ++i) rings[i]->SetActive(i == index);
    stage->SetActive(index == 0);
    Destroy(page);
    BuildThenWake({this, [this, index] {
                     const auto row = ui::Row(holder, "Page").Fill().Centered().Gap(theme::kLargeGap);
                     page = row;
                     pages[index].build(row);
                   }});
  }

  /// What stands behind the first page.
  Ref<GameObject> stage;

 private:
  const List<GalleryPage> pages = GalleryPages();
  Ref<RectTransform> holder;
  Ref<GameObject> page;
  List<Ref<GameObject>> rings;
};

void BuildGallery(int firstPage) {
  constexpr Vec3 kStagePosition{-0.27f, 0.045f, 1};
  BuildCamera();
  BuildSun(kStagePosition, 0.6f);
  const auto screen = ui::Layer(Canvas::CreateOnScreen("Canvas"), "Gallery");
  const auto gallery = screen.Add<Gallery>();
  gallery->stage = BuildTumblingDie(kStagePosition);
  gallery->Build(screen);
  gallery->Show(firstPage);
}

}  // namespace

// The first page gets the bare name; "Spare panels" becomes "gallery-spare-panels". Titles must
// therefore differ from each other even when lowercased.
void RegisterGalleryScenes() {
  const List<GalleryPage> pages = GalleryPages();
  for (int i = 0; i < pages.Count(); ++i) {
    const std::string suffix = i == 0 ? "" : "-" + Replace(ToLower(pages[i].title), " ", "-");
    Scenes::Register(std::string(kGalleryScene) + suffix, Unowned([i] { BuildGallery(i); }));
  }
}

}  // namespace pebblor
