/*
 * Fills the asset catalog with the rules' icons from tables: round plates for cell overlays,
 * hexagonal ones for statuses. A row pairs a key with a colour and its glyphs, and a loop hands
 * the rows over one by one. The statuses that belong to an item kind are not written out but
 * derived from a short list of kinds. RegisterRuleAssets is the way in, and it also sets off the
 * registration of the markers and the board objects.
 */
#include "scenes/rules/rule_assets.h"

#include "runlogic/rules/overlays/overlay_keys.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "scenes/art/glyphs.h"
#include "scenes/asset_catalog.h"
#include "scenes/rules/board_object_prefabs.h"
#include "scenes/rules/rule_markers.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

using enum Glyph;

// The tables share these colours, so a changed value recolours the rows that name it, overlays and
// statuses alike. kFrost serves the ice overlay alone.
constexpr Color kBoon = Color::Hex(0xD5EFC9);
constexpr Color kBane = Color::Hex(0xF8CFC8);
constexpr Color kRule = theme::kMist;
constexpr Color kFrost = Color::Hex(0xCFEAFB);

struct NamedIcon {
  // A view does not own its text, so the string behind it has to live at least until the row has
  // been registered.
  std::string_view name;
  Color color;
  List<Glyph> glyphs;
};

struct ItemGlyph {
  StatusKind kind;
  Glyph glyph;
};

// A row added here gives three more status icons through the loop in RegisterStatusIcons. The bare
// names are glyphs; the kinds stay qualified because both enums have an Ember.
constexpr ItemGlyph kItemGlyphs[] = {{StatusKind::Ember, Ember}, {StatusKind::Dew, Dew}, {StatusKind::Moss, Moss},
                                     {StatusKind::Spark, Spark}, {StatusKind::Tar, Tar}, {StatusKind::Ash, Ash}};

void RegisterOverlayIcons() {
  using namespace OverlayKey;
  const NamedIcon icons[] = {
      {kFence, kBane, {Ban}},
      {kFog, kRule, {Cloud}},
      {kPrism, kRule, {Gem}},
      {kSpring, kBoon, {Reroll}},
      {kIce, kFrost, {Snow}},
      {kHourglass, theme::kSand, {Hourglass}},
      {kPit, theme::kTar, {Spiral}},
      {kBullseye, theme::kGold, {Target}},
      {kForge, theme::kTwilight, {Hammer, Spark}},
      {kTarSeep, kBane, {Tar}},
      {kNameplate, theme::kSand, {Pin}},
      {kEmberWell, kBoon, {Ember, ChevronUp}},
      {kDewWell, kBoon, {Dew, ChevronUp}},
      {kMossWell, kBoon, {Moss, ChevronUp}},
      {kSparkWell, kBoon, {Spark, ChevronUp}},
      {kSnare, kBane, {Chain}},
  };
  for (const NamedIcon& icon : icons)
    RegisterIcon(asset_keys::kCellIcon, icon.name, {Plate::Circle, icon.color, icon.glyphs});
}

// The table and the loop over the item kinds both pass through here, so the plate and the asset
// family of a status are set in one place.
void RegisterStatusIcon(const NamedIcon& icon) {
  RegisterIcon(asset_keys::kStatusIcon, icon.name, {Plate::Hexagon, icon.color, icon.glyphs});
}

void RegisterStatusIcons() {
  using namespace StatusKey;
  // Related statuses share their first glyph and differ in the second: the tracked ones show
  // Trophy with One, Two or Minus.
  const NamedIcon icons[] = {
      {kDieKindFlag, kBoon, {Eye}},
      {kEffectLabel, kBane, {Moon}},
      {kEncounterCoinRoll, kRule, {Coin, Question}},
      {kClearSpriteObjects, kBane, {Potion, Cross}},
      {kRollMultiTarget, kRule, {Magnet}},
      {kTrackedPlusOne, kBoon, {Trophy, One}},
      {kTrackedPlusTwo, kBoon, {Trophy, Two}},
      {kTrackedLessOne, kBane, {Trophy, Minus}},
      {kEncounterTotal, kBane, {Flag, Plus}},
      {kEncounterTally, kBane, {Coin, Clock}},
      {kAuxSignalCommand, kRule, {Bell, Cross}},
      {kMirrorEffect, kBoon, {Copy, ArrowVertical}},
      {kCellOverlayField, kBoon, {Target}},
      {kRollEffect, kBoon, {Toss, Infinity}},
      {kDieOverlay, kBane, {Pin, Die}},
      {kConfiguredOverlay, kBoon, {Cell, ChevronUp}},
      {kLineupFirstFlag, kBoon, {Toss, One}},
      {kLineupSecondFlag, kBoon, {Toss, Flag}},
      {kNextRoll, kBoon, {Toss}},
      {kEffectKindSwap, kRule, {Swap, Dew, Ember}},
      {kMatchingRoll, kBane, {Seal, Clock}},
      {kUpgradeSuppression, kBane, {Upgrade, Ban}},
      {kTurnFlag, kRule, {Flag}},
      {kRollLimit, kBane, {Toss, Coin}},
      {kPlainWarning, kBane, {Exclaim}},
      {kPlainReminder, kRule, {Info}},
      {kRandomKind, kBane, {Shuffle}},
      {kExtraRoll, kBoon, {Reroll}},
      {kKindOneBonus, kBoon, {Reroll, Pebble}},
      {kTurnRollBonus, kBoon, {Reroll, Infinity}},
      {kFlaggedRollBonus, kBoon, {Reroll, Lock}},
      {kRollCounter, kBoon, {Spark, Stack}},
      {kNextTurnBoard, kBoon, {Hourglass}},
      {kTurnBoardEffects, kRule, {Cloud, ArrowDown}},
  };
  for (const NamedIcon& icon : icons) RegisterStatusIcon(icon);

  // Six kinds with three icons each make eighteen. Dew gets Dew with Toss, Dew with Infinity and
  // Dew with Hourglass in kBoon; Tar and Ash get the same second glyphs in kBane. Those second
  // glyphs also appear in the table's rows for the plain statuses, so change both together.
  for (const auto& [kind, glyph] : kItemGlyphs) {
    const Color color = kind == StatusKind::Tar || kind == StatusKind::Ash ? kBane : kBoon;
    RegisterStatusIcon({ForKind(kNextRoll, kind), color, {glyph, Toss}});
    RegisterStatusIcon({ForKind(kRollEffect, kind), color, {glyph, Infinity}});
    RegisterStatusIcon({ForKind(kNextTurnBoard, kind), color, {glyph, Hourglass}});
  }
}

}  // namespace

void RegisterRuleAssets() {
  RegisterOverlayIcons();
  RegisterStatusIcons();
  RegisterRuleMarkers();
  RegisterBoardObjects();
}

}  // namespace pebblor
