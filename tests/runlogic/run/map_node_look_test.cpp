/*
 * Builds map nodes and checks how their look shows content, fading, selection and type highlights.
 * The states share the icon's colour, so the tests apply them in overlapping order to see which
 * one wins and what remains once a state is lifted.
 */
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_node_look.h"
#include "scenes/map/map_markers.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using MapNodeLooks = Fight;

/// The unvisited look of a new node, showing a node of this type.
Ref<RunMapNodeLook> LookOf(CommandType type, bool visited) {
  const Ref<RunMapNode> node = BuildMapNode(GameObject::Create("Map")->GetTransform());
  const Ref<RunMapNodeLook> look = node->unvisitedLook;
  // Captured before the refresh, since refreshing as visited lowers the icon's alpha, and the
  // faded value would then pass for the base.
  look->CaptureBaseColor();
  const Ref<CommandTemplate> record = CommandTemplate::CreateBlank();
  record->type = type;
  look->Refresh(record, visited);
  return look;
}

TEST_F(MapNodeLooks, ALookShowsTheIconOfItsContentAndFadesOnceVisited) {
  using enum CommandType;
  struct Case {
    CommandType type;
    bool visited;
    bool icon;
  };
  // The type decides whether there is an icon and the visit decides the fading, so a visited node
  // without an icon still shows its fade object.
  const Case cases[] = {
      {FightNode, false, true}, {GearNode, false, true},      {TierFightNode, false, false},
      {SupplyNode, true, true}, {UnlockNotices, true, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.type));
    const Ref<RunMapNodeLook> look = LookOf(each.type, each.visited);
    EXPECT_EQ(look->icon->IsEnabled(), each.icon);
    EXPECT_EQ(look->fadeObject->ActiveSelf(), each.visited);
    EXPECT_EQ(look->icon->color.a, each.visited ? look->fadedAlpha : look->baseColor.a);
  }
  // Different types may share one picture.
  EXPECT_EQ(LookOf(GearNode, false)->icon->sprite, LookOf(FightNode, false)->icon->sprite);
}

TEST_F(MapNodeLooks, SelectionOutranksFadingAndATypeHighlightIsUndoneInFull) {
  const Ref<RunMapNodeLook> look = LookOf(CommandType::FightNode, false);
  const Color base = look->baseColor;

  // Selection blackens the icon, and lifting the fade in this state must not bring the base colour
  // back.
  look->SetSelected(true);
  look->SetFaded(false);
  EXPECT_EQ(look->icon->color, Color::kBlack) << "a chosen node stays dark";
  EXPECT_FALSE(look->fadeObject->ActiveSelf());
  look->SetSelected(false);

  // The first flag switches the highlight on and the second marks the chosen node, which gets no
  // glow.
  look->SetTypeHighlight(true, true);
  EXPECT_EQ(look->icon->color, Color::kBlack) << "the chosen node itself is only darkened";
  look->SetTypeHighlight(true, false);
  EXPECT_EQ(look->icon->color.a, look->typeHighlightAlpha);
  EXPECT_EQ(look->icon->GetMaterial()->GetColor(RunMapNodeLook::kGlowColor), Color::kWhite);
  // Colour, glow colour and glow pace must all return; a leftover in the material would keep the
  // icon glowing.
  look->SetTypeHighlight(false, false);
  EXPECT_EQ(look->icon->color, base);
  EXPECT_EQ(look->icon->GetMaterial()->GetColor(RunMapNodeLook::kGlowColor), Color::kBlack);
  EXPECT_EQ(look->icon->GetMaterial()->GetFloat(RunMapNodeLook::kGlowPace), 0);

  look->SetFaded(true);
  EXPECT_TRUE(look->fadeObject->ActiveSelf());
  EXPECT_EQ(look->icon->color.a, look->fadedAlpha);
}

}  // namespace
}  // namespace pebblor
