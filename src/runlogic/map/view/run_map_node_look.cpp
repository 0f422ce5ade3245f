#include "runlogic/map/view/run_map_node_look.h"

#include "engine/graphics/sprite_renderer.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/framework/assets/asset_library.h"

namespace pebblor {
namespace {

constexpr Color kSelectedColor = Color::kBlack;

struct Glow {
  Color color = Color::kBlack;
  float pace = 0;
  float strength = 0;
  float width = 0;
};

constexpr Glow kSameTypeGlow{.color = Color::kWhite, .pace = 3, .strength = 1, .width = 0.05f};

void SetGlow(Material& material, const Glow& glow) {
  material.SetColor(RunMapNodeLook::kGlowColor, glow.color);
  material.SetFloat(RunMapNodeLook::kGlowPace, glow.pace);
  material.SetFloat(RunMapNodeLook::kGlowStrength, glow.strength);
  material.SetFloat(RunMapNodeLook::kGlowWidth, glow.width);
}

}  // namespace

std::string_view node_icons::For(CommandType type) {
  using enum CommandType;
  switch (type) {
    case EncounterNode:
    case Kind19:
    case PlainEncounterNode: return kDie;
    case StoryNode: return kStory;
    case Kind36: return kQuiet;
    case RepairNode: return kRepair;
    case PlaceEncounterNode: return kChain;
    case EventNode: return kEvent;
    case FightNode:
    case GearNode: return kFight;
    case Kind26:
    case BattleNode: return kFinale;
    case SupplyNode: return kShop;
    default: return {};
  }
}

void RunMapNodeLook::CaptureBaseColor() {
  baseColor = icon->color;
  if (fadeObject) fadeObject->SetActive(false);
}

void RunMapNodeLook::Refresh(Ref<CommandTemplate> record, bool wasVisited) {
  if (!icon) return;
  commandType = record->type;
  const std::string_view iconName = node_icons::For(commandType);
  icon->SetEnabled(!iconName.empty());
  if (!iconName.empty()) icon->sprite = AssetLibrary::Instance()->GetSpriteG(iconName);
  fadeObject->SetActive(wasVisited);
  if (wasVisited) baseColor.a = fadedAlpha;
  icon->color = baseColor;
}

void RunMapNodeLook::SetSelected(bool chosen) {
  if (!selectionMarker) return;
  selectionMarker->GetGameObject()->SetActive(chosen);
  if (!icon) return;
  selected = chosen;
  icon->color = selected ? kSelectedColor : baseColor;
}

void RunMapNodeLook::SetFaded(bool faded) {
  if (!icon) return;
  if (selected) {
    icon->color = kSelectedColor;
  } else {
    ShowBase(faded);
  }
}

void RunMapNodeLook::MarkVisited() {
  if (!icon) return;
  visited = true;
  ShowBase(/*faded=*/true);
}

void RunMapNodeLook::SetTypeHighlight(bool on, bool self) {
  if (!icon) return;
  if (self) {
    icon->color = kSelectedColor;
  } else if (on) {
    icon->color.a = typeHighlightAlpha;
    SetGlow(*icon->GetMaterial(), kSameTypeGlow);
  } else {
    icon->color = baseColor;
    SetGlow(*icon->GetMaterial(), {});
  }
}

void RunMapNodeLook::ShowBase(bool faded) {
  fadeObject->SetActive(faded);
  baseColor.a = faded ? fadedAlpha : normalAlpha;
  icon->color = baseColor;
}

}  // namespace pebblor
