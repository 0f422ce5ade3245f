/*
 * Keeps the faces of a die as three pairs of parallel lists, base, current and active, with each
 * row beside the ability made from it. Setters write the base or current pair and then call
 * RefreshFaces, which fills the active pair from one of them and hands it to the actor. Face
 * numbers start at 1 and list positions at 0, so methods that take numbers subtract one.
 */
#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/ability.h"
#include "runlogic/rules/ability_factory.h"

namespace pebblor {
namespace {

using Faces = List<Ref<DieFace>>;

// Matches by id, and a null row matches nothing. For faces with ids 4, 7, 4 and a row of id 4 the
// result is 1 and 3.
List<int> NumbersShowing(const Faces& faces, Ref<DieFace> row) {
  List<int> numbers;
  for (int i = 0; row && i < faces.Count(); ++i) {
    if (faces[i] && faces[i]->id == row->id) numbers.Add(i + 1);
  }
  return numbers;
}

FaceCounts CountRows(const Faces& faces) {
  FaceCounts counts;
  for (Ref<DieFace> face : faces) ++counts[face];
  return counts;
}

}  // namespace

Ref<Ability> Die::CreateAbility(Ref<DieFace> row) {
  const Ref<Ability> ability = row ? AbilityFactory::Create(row) : nullptr;
  if (ability) {
    ability->owner = this;
    ability->face = row;
  }
  return ability;
}

// Row and ability must change together, since both lists are read by the same index. Nothing is
// shown until the caller runs RefreshFaces.
void Die::PutCurrentFace(int index, Ref<DieFace> row) {
  currentFaces[index] = row;
  currentAbilities[index] = CreateAbility(row);
}

void Die::PutBaseFace(int index, Ref<DieFace> row) {
  PutCurrentFace(index, row);
  baseFaces[index] = row;
  // Base and current share one ability object, so its state is the same whichever list it is
  // reached through.
  baseAbilities[index] = currentAbilities[index];
}

void Die::InitFacesFromDefinition() { InitFacesFromList(definition->faces); }

void Die::InitFacesFromList(const Faces& rows) {
  Faces faces;
  List<Ref<Ability>> abilities;
  for (int i = 0; i < rows.Count(); ++i) {
    // A row that yields no ability is left out and the later ones move up: of A, B, C with B
    // failing, C becomes face 2.
    if (const Ref<Ability> ability = CreateAbility(rows[i])) {
      faces.Add(rows[i]);
      abilities.Add(ability);
    } else {
      Log::Error("Face {} of the die {} has no ability: {}", i, Key(), rows[i] ? rows[i]->abilityKey : "no row");
    }
  }
  baseFaces = currentFaces = activeFaces = faces;
  baseAbilities = currentAbilities = activeAbilities = abilities;
}

void Die::RebuildCurrentFaces() {
  if (actor) SetCurrentFaces(definition->faces);
}

void Die::RestoreBaseFaces() {
  if (!actor) return;
  // Takes back the existing base abilities instead of creating new ones, so their state is kept.
  currentFaces = baseFaces;
  currentAbilities = baseAbilities;
  RefreshFaces(true);
}

void Die::SetFace(Ref<DieFace> row, int faceNumber) {
  if (!actor) return;
  PutCurrentFace(faceNumber - 1, row);
  RefreshFaces();
}

void Die::SetCurrentFaces(Faces rows) {
  currentFaces = rows;
  currentAbilities = rows.Map([this](Ref<DieFace> row) { return CreateAbility(row); });
  RefreshFaces();
}

void Die::SetAllCurrentFaces(Ref<DieFace> row) { SetCurrentFaces(Faces::Filled(currentFaces.Count(), row)); }

void Die::ReplaceFaces(Ref<DieFace> oldRow, Ref<DieFace> newRow) {
  // The numbers are gathered before the first write, so a face just replaced is not examined
  // again.
  for (int number : FacesShowing(oldRow)) PutCurrentFace(number - 1, newRow);
  RefreshFaces();
}

void Die::ReplaceFacesEverywhere(Ref<DieFace> oldRow, Ref<DieFace> newRow) { SetFacesTo(FacesShowing(oldRow), newRow); }

void Die::SetFacesTo(const List<int>& faceNumbers, Ref<DieFace> row) {
  for (int number : faceNumbers) PutBaseFace(number - 1, row);
  RefreshFaces();
}

void Die::SetAllFaces(Ref<DieFace> row) { SetFaces(Faces::Filled(currentFaces.Count(), row)); }

void Die::SetFaces(Faces rows) {
  for (int i = 0; i < rows.Count(); ++i) PutBaseFace(i, rows[i]);
  RefreshFaces();
}

void Die::RefreshFaces(bool fromBase, bool firstShow) {
  if (!actor) return;
  const Faces& faces = fromBase ? baseFaces : currentFaces;
  const List<Ref<Ability>>& abilities = fromBase ? baseAbilities : currentAbilities;
  activeFaces.Clear();
  activeAbilities.Clear();
  for (int i = 0; i < faces.Count(); ++i) {
    // A missing row drops its ability too, which keeps the two active lists parallel.
    if (!faces[i]) {
      Log::Error("The die {} has no row for face {}", Key(), i);
      continue;
    }
    // A face without an ability keeps its place, or the faces after it would fire the wrong ones.
    activeFaces.Add(faces[i]);
    activeAbilities.Add(abilities[i]);
    if (abilities[i]) {
      abilities[i]->owner = this;
      abilities[i]->face = faces[i];
    } else {
      Log::Error("The die {} has no ability for face {}", Key(), i);
    }
  }

  FaceDisplayData display;
  display.die = this;
  display.firstShow = firstShow;
  display.faces = activeFaces;
  display.icons = activeFaces.Map(
      [this](Ref<DieFace> face) { return AssetLibrary::Instance()->GetSpriteTexture(face->iconName, Key()); });
  actor->ShowFaces(display);
  OnFacesRefreshed();
}

List<int> Die::FacesShowing(Ref<DieFace> row) const { return NumbersShowing(currentFaces, row); }

List<int> Die::FacesWithAbilityRow(Ref<DieFace> row, bool fromBase) const {
  // A null ability maps to a null row, which matches nothing but still takes up its position in
  // the numbering.
  const auto rowOf = [](Ref<Ability> ability) { return ability ? ability->face : nullptr; };
  return NumbersShowing((fromBase ? baseAbilities : currentAbilities).Map(rowOf), row);
}

// This count and the special one never overlap, and together they make up the usable count.
FaceCounts Die::CountActiveFaceRows() const {
  return CountRows(activeFaces.Where([](Ref<DieFace> face) { return !face->isSpecial && !face->flagA; }));
}

FaceCounts Die::CountActiveUsableFaceRows() const {
  return CountRows(activeFaces.Where([](Ref<DieFace> face) { return !face->flagA; }));
}

FaceCounts Die::CountActiveSpecialFaceRows() const {
  return CountRows(activeFaces.Where([](Ref<DieFace> face) { return face->isSpecial && !face->flagA; }));
}

FaceCounts Die::CountBaseFaceRows() const { return CountRows(baseFaces); }

Ref<DieFace> Die::RandomBaseFaceRow() const {
  // Draws among the distinct rows, so a row on five faces weighs no more than a row on one.
  const Faces drawn = GameUtils::PickDistinct(CountBaseFaceRows().Keys(), 1);
  return drawn.IsEmpty() ? nullptr : drawn.First();
}

List<Ref<Ability>> Die::FaceAbilities() const {
  List<Ref<Ability>> abilities;
  for (const auto* list : {&baseAbilities, &currentAbilities, &activeAbilities}) {
    for (Ref<Ability> ability : *list) {
      // The lists share abilities; without this check callers would reset or notify the same one
      // twice.
      if (ability) abilities.AddUnique(ability);
    }
  }
  return abilities;
}

}  // namespace pebblor
