/*
 * Fills the dice tab's sections from the die catalogue and settles which dice count as known.
 * Populate hands each class to the grid at the same position and the last grid to the special
 * dice; a grid picks its rows, sorts them and binds them to cells. A chosen cell passes its die to
 * the detail panel, which also gets the two upgrade inputs. Progress is read from the current save
 * while the sections are being filled.
 */
#include "runlogic/ui/screens/compendium/dice_tab.h"

#include "engine/core/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/ui/screens/compendium/die_detail.h"

namespace pebblor {
namespace {

/// Followed by a class's name, the key of its section's header.
constexpr std::string_view kClassHeaderPrefix = "CompendiumClass";

bool IsSpecial(const Ref<DieDefinition>& die) { return die->isSpecial || die->isHidden; }

}  // namespace

bool CatalogueIconCell::IsKnownBySight(Ref<DieDefinition> row, bool withSecondName) {
  return IsSpecial(row) || row->name == kSeenDieA || (withSecondName && row->name == kSeenDieB);
}

// Picks the record that counts for this die. With DieKind002 seen but not unlocked the answer is
// true; for an ordinary die in the same state it is false.
bool CatalogueIconCell::IsKnown(Ref<DieDefinition> row, bool withSecondName) {
  const auto records = CompendiumSave()->dieRecords;
  return IsKnownBySight(row, withSecondName) ? records->IsSeen(row) : records->IsUnlocked(row);
}

Ref<Object> CatalogueIconCell::Row() const { return die; }

void CatalogueIconCell::Reset() {
  CatalogueCell::Reset();
  focusHighlight->SetActive(false);
}

void CatalogueIconCell::Bind(Ref<DieDefinition> row) {
  die = row;
  icon->sprite = AssetLibrary::Instance()->GetSpriteOrDefault(row->name);
  known = IsKnown(row, true);
  SetLockedActive(!known);
}

void CatalogueIconCell::Click() {
  // Submit arrives here from code and not from a pointer, so this check keeps a hidden cell from
  // being chosen.
  if (CachedGameObject()->ActiveInHierarchy()) CatalogueCell::Click();
}

void CatalogueIconCell::SetSelected(bool selected) {
  if (focusMode) {
    focusHighlight->SetActive(selected);
  } else {
    CatalogueCell::SetSelected(selected);
  }
}

void CatalogueIconCell::Submit(bool) {
  if (focusMode) Click();
}

void DieCatalogueGrid::BindCell(Ref<CatalogueCell> cell, Ref<Object> row) {
  cell.As<CatalogueIconCell>()->Bind(row.As<DieDefinition>());
}

void DieCatalogueGrid::PopulateByClass(DieClass dieClass) {
  // One name serves both lookups: for Amber the sprite is "Amber" and the text key
  // "CompendiumClassAmber".
  const std::string name(EnumName(dieClass));
  headerIcon->sprite = AssetLibrary::Instance()->GetSpriteD(name);
  const auto header = UiTextTable::Get(std::string(kClassHeaderPrefix) + name);
  headerLabel->SetText(header ? header->text : std::string());
  const auto records = CompendiumSave()->dieRecords;
  const auto rows = DieCatalogue::definitions.Rows().Where(
      [dieClass](const Ref<DieDefinition>& die) { return die->dieClass == dieClass && !die->isSpecial; });
  Fill(SortedRows(
      rows, [&records](const Ref<DieDefinition>& die) { return records->IsUnlocked(die) || records->IsSeen(die); }));
}

void DieCatalogueGrid::PopulateSpecial() {
  headerIcon->sprite = AssetLibrary::Instance()->GetSpriteD(CompendiumDiceTab::kSpecialSectionSprite);
  headerLabel->SetText({});
  const auto records = CompendiumSave()->dieRecords;
  const auto rows = DieCatalogue::definitions.Rows().Where(&IsSpecial);
  Fill(SortedRows(rows, [&records](const Ref<DieDefinition>& die) { return records->IsSeen(die); }));
}

const List<DieClass>& CompendiumDiceTab::SectionClasses() {
  static const List<DieClass> classes{DieClass::Flint,  DieClass::Slate, DieClass::Amber,
                                      DieClass::Quartz, DieClass::Geode, DieClass::None};
  return classes;
}

void CompendiumDiceTab::Init() {
  InitSections(5);
  detail->Init();
  RebuildContent();
}

void CompendiumDiceTab::SelectByDie(Ref<DieDefinition> row) { SelectRow(row); }

void CompendiumDiceTab::Populate() {
  const auto& classes = SectionClasses();
  // Sections are paired with classes by position: with six classes, sections 0 to 5 take them and
  // the special dice need a seventh. Changing the class list therefore means changing the grids
  // too.
  for (int i = 0; i < classes.Count(); ++i) sections[i].As<DieCatalogueGrid>()->PopulateByClass(classes[i]);
  sections.Last().As<DieCatalogueGrid>()->PopulateSpecial();
}

void CompendiumDiceTab::SetTooltipStack(Ref<KeywordTooltipStack> stack) { detail->SetTooltipStack(stack); }

void CompendiumDiceTab::ShowRow(Ref<CatalogueCell> cell) { detail->ShowDetail(cell.As<CatalogueIconCell>()->die); }

void CompendiumDiceTab::HideTooltips() { detail->HideTooltips(); }

// Both inputs count as handled on release as well, although the detail panel acts on the press
// alone.
bool CompendiumDiceTab::ForwardToDetail(InputActionId id, bool pressed) {
  if (id != InputActionId::Inspect && id != InputActionId::Confirm) return false;
  detail->OnInput(id, pressed);
  return true;
}

}  // namespace pebblor
