/*
 * Files what the asset library hands out for dice: the prefabs of bodies and speech bubbles, the
 * face icons and the portraits. RegisterBoardAssets passes on the building and drawing functions
 * rather than calling them, and the drawing functions walk the die and face tables when they are
 * run.
 */
#include "engine/core/text.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/ui/screens/dice/speech_bubble.h"
#include "scenes/asset_catalog.h"
#include "scenes/board/board_art.h"
#include "scenes/board/board_prefabs.h"
#include "scenes/board/die_body.h"
#include "scenes/board/die_look.h"
#include "scenes/board/die_panels.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

/// A face's icon is a whole recipe, or just the glyphs for the usual light square.
IconRecipe RecipeOf(const std::string& icon) {
  const bool isWhole = icon.find('#') != std::string::npos;
  // An icon text without a '#' gets the plate and its colour put in front, so the parser receives
  // a whole recipe in both cases.
  return IconRecipe::Parse(isWhole ? icon : "square #" + theme::kPaper.ToHtmlRgb() + " " + icon);
}

List<Ref<Asset>> DrawFaces() {
  OrderedMap<std::string, Ref<Asset>> pictures;
  for (Ref<DieFace> face : DieFaceTable::faces) {
    // The library ignores the spaces in a name that it is asked for.
    std::string name = face->iconName;
    std::erase(name, ' ');
    // Faces that share an icon yield one picture, drawn from the first of them. The key has lost
    // its spaces, but the recipe is read from the untouched name, where spaces part the glyphs.
    if (!name.empty() && !pictures.Contains(name)) pictures.Add(name, ComposeIcon(name, RecipeOf(face->iconName)));
  }
  return pictures.Values();
}

List<Ref<Asset>> DrawPortraits() {
  List<Ref<Asset>> portraits;
  for (Ref<DieDefinition> die : DieCatalogue::definitions) portraits.Add(DrawPortrait(die->name, LookOf(die->name)));
  return portraits;
}

}  // namespace

void RegisterBoardAssets() {
  // The decals go first, so that they are in place before a function handed over below can run.
  RegisterDecals();
  RegisterPrefab(asset_keys::kActor, Die::kBodyPrefab, &BuildDieBody);
  RegisterPrefab(asset_keys::kActor, Die::kSpecialBodyPrefab, &BuildSpecialDieBody);
  RegisterPrefab(asset_keys::kActor, Die::kAlternateBodyPrefab, &BuildAlternateDieBody);
  RegisterPrefab(asset_keys::kOverlay, Die::kBubblePrefab, &BuildSpeechBubble);
  RegisterPrefab(asset_keys::kOverlay, Die::kSecondBubblePrefab, &BuildShoutBubble);
  RegisterAssets(asset_keys::kFace, &DrawFaces);
  RegisterAssets(asset_keys::kIcon, &DrawPortraits);
}

}  // namespace pebblor
