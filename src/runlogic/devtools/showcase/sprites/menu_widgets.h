#pragma once

#include <string>

#include "engine/scene/transform.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/devtools/showcase/sprites/effect_catalog_menu.h"

namespace pebblor {

/// Moves a graphic's scale, and its colour towards white of that alpha, by these shares of the way.
void EaseLook(Graphic& graphic, Vec3 scale, float scaleShare, float alpha, float colorShare);

/// A graphic of the effect catalogue that answers the pointer.
class CatalogButton : public Component,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerClickHandler {
 public:
  void Start() override;
  void OnPointerEnter(PointerEvent&) override { hovered = true; }
  void OnPointerExit(PointerEvent&) override { hovered = false; }

 protected:
  Ref<Graphic> graphic;
  bool hovered = false;
};

/// A line of the list of categories, or of the list of effects: it has only that one name set.
class MenuEntryButton final : public CatalogButton {
 public:
  void Start() override;
  void Update() override;
  void OnPointerClick(PointerEvent& event) override;

  void EndAppear() { waiting = false; }
  void BeginRemoval() { removing = true; }

  std::string category;
  std::string variant;

 private:
  bool IsSelected() const;
  void SlideAway();

  bool waiting = true;
  bool removing = false;
};

/// Switches the catalogue to a render mode.
class ModeButton final : public CatalogButton {
 public:
  void Update() override;
  void OnPointerClick(PointerEvent& event) override;

  std::string mode{effect_catalog::kStandardMode};
};

/// Grows and shrinks its element to reach the last entry of a list.
class ListAutoHeight final : public Component {
 public:
  static constexpr float kRowHeight = 27;

  void Update() override;

  Ref<Transform> content;
};

}  // namespace pebblor
