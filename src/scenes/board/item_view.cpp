/*
 * Builds the object that shows an item on a cell, with five visuals under one model, a target for
 * the pointer and an effect for its appearance. VisualBuilder makes the visuals one after another
 * and collects their glyphs, so that showShape can later change the picture on all of them
 * together. From then on each visual's VisualTrim carries its colour, flag and value over to the
 * parts that the visual does not drive.
 */
#include "scenes/board/item_view.h"

#include "engine/animation/feedback_player.h"
#include "engine/graphics/material.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer_trigger.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/board/cell/cell_item_visuals.h"
#include "scenes/board/board_art.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr const char* kItemShader = "item";
constexpr float kItemSize = 0.062f;
constexpr Vec3 kGlyphPlace{0, 0.022f, 0.004f};
constexpr int kPipCount = 4;

Glyph GlyphOf(StatusKind kind) {
  // Indexed by the number of the StatusKind, so the order has to follow that enumeration: the
  // value 3 gives Moss. A new kind needs its entry here, or the index runs past the end.
  constexpr Glyph kGlyphs[] = {Glyph::Question, Glyph::Ember, Glyph::Dew, Glyph::Moss,
                               Glyph::Spark,    Glyph::Tar,   Glyph::Ash};
  return kGlyphs[static_cast<int>(kind)];
}

/// Keeps what a visual does not drive itself in step with it.
class VisualTrim final : public Component {
 public:
  // Each part is optional and skipped while unset, but visual has to be set, as Begin does.
  void LateUpdate() override {
    if (glyph) {
      glyph->GetMaterial()->SetMainColor(visual->colour);
      // The property runs against the flag: 0 while it is set, 1 while it is not.
      glyph->GetMaterial()->SetFloat(CellItemVisual::kFlagProperty, visual->flag ? 0.0f : 1.0f);
    }
    for (Ref<Renderer> renderer : fading) renderer->GetMaterial()->SetFloat(property::kOpacity, visual->value);
    if (number) number->color.a = visual->value;
  }

  Ref<CellItemVisual> visual;
  Ref<Renderer> glyph;
  List<Ref<Renderer>> fading;
  Ref<TextLabel> number;
};

/// Builds the five visuals, and remembers their glyphs.
class VisualBuilder {
 public:
  explicit VisualBuilder(Ref<Transform> parent) : parent(parent) {}

  Ref<CellItemVisual> Plain() { return Begin<SingleRendererVisual>("Plain"); }

  Ref<CellItemVisual> Persistent() {
    const auto visual = Begin<GlowVisual>("Persistent");
    trim->fading.Add(AddFlatSprite("Ring", visual->GetTransform(), DecalSprite(Decal::Ring), Vec2(0.054f),
                                   theme::kKeyword, {0, 0.003f, 0}));
    return visual;
  }

  Ref<CellItemVisual> Timed() {
    constexpr float kPipPitch = 0.0145f;
    const auto visual = Begin<PipRowVisual>("Timed");
    // Only this visual hands its glyph to the trim for colour and flag. It is listed as fading
    // too, so its opacity follows the value.
    trim->glyph = glyphs.Last();
    trim->fading.Add(glyphs.Last());
    for (int i = 0; i < kPipCount; ++i) {
      const Vec3 place{(static_cast<float>(i) - 1) * kPipPitch, 0.009f, -0.03f};
      const auto pip =
          AddStandingSprite("Pip", visual->GetTransform(), DecalSprite(Decal::Disc), 0.018f, Color::kWhite, place);
      pip->SetMaterial(New<Material>(kItemShader, BlendMode::Alpha));
      visual->pips.Add(pip);
    }
    return visual;
  }

  Ref<CellItemVisual> Held() {
    const auto visual = Begin<CountTextVisual>("Held");
    visual->countText = ui::WorldText(AddPoint("Count", visual->GetTransform(), {0.01f, 0.034f, -0.022f}), 0.028f);
    trim->number = visual->countText;
    return visual;
  }

  Ref<CellItemVisual> Spent() {
    const auto visual = Begin<WhiteVisual>("Spent");
    // Painted once and for good: this visual's trim is given no glyph, so nothing there overwrites
    // the colour.
    glyphs.Last()->color = theme::kAsh.WithAlpha(0.75f);
    return visual;
  }

  List<Ref<SpriteRenderer>> glyphs;

 private:
  template <class Visual>
  Ref<Visual> Begin(std::string name) {
    // Has to run first in each of the methods above, since they go on to use the trim and the last
    // glyph that it leaves behind.
    const Ref<GameObject> object = GameObject::Create(std::move(name), parent);
    const Ref<Visual> visual = object->AddComponent<Visual>();
    glyphs.Add(AddStandingSprite("Glyph", object->GetTransform(), nullptr, kItemSize, Color::kWhite, kGlyphPlace));
    // A material for each glyph, as the trim writes colour and opacity into it.
    glyphs.Last()->SetMaterial(New<Material>(kItemShader, BlendMode::Alpha));
    // Visuals without a member called renderer skip this line at compile time.
    if constexpr (requires { visual->renderer; }) visual->renderer = glyphs.Last();
    trim = object->AddComponent<VisualTrim>();
    trim->visual = visual;
    return visual;
  }

  Ref<Transform> parent;
  // Belongs to the visual begun last; the next Begin replaces it.
  Ref<VisualTrim> trim;
};

/// An item can be hovered for its tooltip, but a press on it is meant for the cell.
void AddPointerTarget(Ref<CellItemView> view) {
  const Ref<SphereCollider> collider = view->GetGameObject()->AddComponent<SphereCollider>();
  collider->center = kGlyphPlace;
  // 0.062 * 0.4 = 0.0248, a little less than half the glyph's size.
  collider->radius = kItemSize * 0.4f;
  view->GetGameObject()->AddComponent<PressTrigger>()->onDown.Add(
      {view, [view](PointerEvent& event) {
         // The cell is looked up from the anchor at the time of the press. Without an anchor the
         // press is dropped.
         if (view->anchor) view->anchor->GetComponentInParent<Cell>()->OnPointerDown(event);
       }});
}

}  // namespace

Ref<CellItemView> BuildItemView(Ref<Transform> parent) {
  const Ref<GameObject> object = GameObject::Create("Item", parent);
  const Ref<CellItemView> view = object->AddComponent<CellItemView>();
  const Ref<Transform> model = AddPoint("Model", object->GetTransform());

  VisualBuilder visuals(model);
  view->plainVisual = visuals.Plain();
  view->persistentVisual = visuals.Persistent();
  view->timedVisual = visuals.Timed();
  view->heldVisual = visuals.Held();
  view->spentVisual = visuals.Spent();
  view->SetVisual(ItemViewState::Plain);
  // The glyphs start without a sprite and get one here. The list is captured by value because the
  // builder is gone once this function returns.
  view->showShape = Unowned([glyphs = visuals.glyphs](StatusKind kind) {
    for (Ref<SpriteRenderer> glyph : glyphs) glyph->sprite = GlyphSprite(GlyphOf(kind));
  });

  view->appearEffect = object->AddComponent<FeedbackPlayer>();
  // Punches the model rather than the whole item, so the collider, which sits on the parent
  // object, keeps its size.
  view->appearEffect->AddPunchScale(model, 0.35f, 0.3f, 0.16f);
  AddPointerTarget(view);
  return view;
}

}  // namespace pebblor
