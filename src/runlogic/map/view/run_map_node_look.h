#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class CommandTemplate;
class SpriteRenderer;

/// The names of the sprites that tell what a node holds.
namespace node_icons {

inline constexpr std::string_view kDie = "Die";
inline constexpr std::string_view kStory = "Story";
inline constexpr std::string_view kQuiet = "Quiet";
inline constexpr std::string_view kRepair = "Repair";
inline constexpr std::string_view kChain = "Chain";
inline constexpr std::string_view kEvent = "Event";
inline constexpr std::string_view kFight = "Fight";
inline constexpr std::string_view kFinale = "Finale";
inline constexpr std::string_view kShop = "Shop";

/// Empty for a type without an icon.
std::string_view For(CommandType type);

}  // namespace node_icons

/// How a map node looks in one of its states: the icon of its content, which selection and route highlighting tint.
class RunMapNodeLook final : public CachedBehaviour {
 public:
  /// The properties of the icon's material that make it glow among the nodes of its type.
  static constexpr std::string_view kGlowColor = "glowColor";
  static constexpr std::string_view kGlowPace = "glowPace";
  static constexpr std::string_view kGlowStrength = "glowStrength";
  static constexpr std::string_view kGlowWidth = "glowWidth";

  /// Takes the icon's present colour as the one to return to.
  void CaptureBaseColor();
  void Refresh(Ref<CommandTemplate> record, bool wasVisited);
  void SetSelected(bool chosen);
  void SetFaded(bool faded);
  void MarkVisited();
  /// `self` marks the selected node itself, rather than another of its type.
  void SetTypeHighlight(bool on, bool self);

  Ref<Component> selectionMarker;
  Ref<SpriteRenderer> icon;
  Ref<GameObject> fadeObject;
  float typeHighlightAlpha = 0.8f;
  float normalAlpha = 0.4f;
  float fadedAlpha = 0.05f;
  Color baseColor = Color::kBlack;
  CommandType commandType = CommandType::None;
  bool selected = false;
  bool visited = false;

 private:
  void ShowBase(bool faded);
};

}  // namespace pebblor
