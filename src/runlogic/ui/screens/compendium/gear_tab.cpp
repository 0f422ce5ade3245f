/*
 * Fills the gear tab: three grids of gear cells and a panel that describes the chosen one.
 * Populate draws each grid's rows from the gear table, and binding a cell checks the save to
 * decide whether it is drawn as locked. ShowRow hands the chosen cell's gear to the detail, which
 * writes its full description and then replaces the texts if the gear is not known. Confirm goes
 * through ForwardToDetail to the related die's cell, whose click runs the handler set by
 * SetDieJumpHandler.
 */
#include "runlogic/ui/screens/compendium/gear_tab.h"

#include "engine/core/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_statistics.h"
#include "runlogic/save/sections/item_records.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/screens/compendium/dice_tab.h"

namespace pebblor {
namespace {

constexpr std::string_view kUnknownDescription = "CompendiumUnknownGearText";
constexpr std::string_view kUnknownNote = "CompendiumUnknownGearNote";
/// The colour of the category marks of plain gear.
constexpr std::string_view kPlainColor = "#FFFCF4";
constexpr std::string_view kUniqueKeyword = "UniqueGear";
constexpr std::string_view kBoundKeyword = "BoundGear";

// Matches the category exactly, so None lists the gear without a special category. The one
// unlisted id is dropped here, before any sorting or filling.
List<Ref<GearDefinition>> ListedGear(GearCategory category) {
  return GearTable::definitions.Rows().Where([category](const Ref<GearDefinition>& gear) {
    return gear->category == category && gear->id != GearCatalogueGrid::kUnlistedGearId;
  });
}

}  // namespace

// Either record is enough: gear that was unlocked but never seen counts as known, and so does gear
// that was seen but never unlocked.
bool GearCatalogueCell::IsKnown(Ref<GearDefinition> row) {
  const auto records = CompendiumSave()->itemRecords;
  return records->IsGearUnlocked(row) || records->IsGearSeen(row);
}

Ref<Object> GearCatalogueCell::Row() const { return gear; }

void GearCatalogueCell::Bind(Ref<GearDefinition> row) {
  gear = row;
  icon->sprite = PictureOf(row);
  known = IsKnown(row);
  SetLockedActive(!known);
}

// The casts rely on this grid's cells being GearCatalogueCell and on Fill being given
// GearDefinition rows, as both populate methods do.
void GearCatalogueGrid::BindCell(Ref<CatalogueCell> cell, Ref<Object> row) {
  cell.As<GearCatalogueCell>()->Bind(row.As<GearDefinition>());
}

void GearCatalogueGrid::PopulateAll() {
  headerIcon->sprite = AssetLibrary::Instance()->GetSpriteE(CompendiumDiceTab::kSpecialSectionSprite);
  Fill(SortedRows(ListedGear(GearCategory::None), &GearCatalogueCell::IsKnown));
}

void GearCatalogueGrid::Populate(GearCategory category) {
  headerIcon->sprite = AssetLibrary::Instance()->GetSpriteE(EnumName(category));
  const auto records = CompendiumSave()->itemRecords;
  Fill(SortedRows(ListedGear(category),
                  [&records](const Ref<GearDefinition>& gear) { return records->IsGearSeen(gear); }));
}

void CompendiumGearDetail::Init() {
  relatedDieCell->Reset();
  relatedDiePrompt->SetAction(InputActionId::Confirm);
}

void CompendiumGearDetail::SetTooltipStack(Ref<KeywordTooltipStack> stack) {
  for (const Ref<KeywordPanel>& panel :
       {Ref<KeywordPanel>(description), Ref<KeywordPanel>(keywordsA), Ref<KeywordPanel>(keywordsB)}) {
    panel->SetHandlers(stack->TooltipHandler(), stack->ChangedHandler());
  }
}

void CompendiumGearDetail::SetDieJumpHandler(Callback<void(Ref<CatalogueIconCell>)> action) {
  // The cell's click action takes the base cell type, so the lambda casts it back for the handler.
  // It captures the handler by value because it runs long after this call has returned.
  relatedDieCell->SetClickAction(Unowned([action](Ref<CatalogueCell> cell) { action(cell.As<CatalogueIconCell>()); }));
}

// Writes the gear as if it were known and leaves the locked case to the end, where ShowLocked
// overwrites the name and both texts. The panel is reused from gear to gear, so whatever an
// earlier gear may have switched on has to be reset first.
void CompendiumGearDetail::ShowGear(Ref<GearDefinition> gear) {
  lockedOverlay->SetActive(false);
  keywordsA->Clear();
  keywordsB->Clear();
  keywordsA->HideContainer();
  keywordsB->HideContainer();
  icon->sprite = PictureOf(gear);
  nameLabel->SetText(gear->title);
  description->SetText(gear->GetDescription());
  textLabel->SetText(gear->extraText);
  const Color plain = GameUtils::ParseHtmlColor(kPlainColor);
  graphicA->color = plain;
  graphicB->color = plain;
  const auto palette = GameUtils::GetColorPalette();
  // Unique gear uses mark and list A, Bound gear uses B. For a Bound gear, A keeps the plain
  // colour and its list stays hidden; for plain gear both do.
  if (gear->category == GearCategory::Unique) {
    graphicA->color = palette->GetCategoryColor(gear->category);
    keywordsA->SetKeywords({std::string(kUniqueKeyword)});
    keywordsA->container->SetActive(true);
  } else if (gear->category == GearCategory::Bound) {
    graphicB->color = palette->GetCategoryColor(gear->category);
    keywordsB->SetKeywords({std::string(kBoundKeyword)});
    keywordsB->container->SetActive(true);
  }
  // No die may be found for this gear. The cell and its prompt are then switched off, and the
  // inactive cell is what makes ActivateRelatedDie do nothing.
  const auto die = CompendiumSave()->dieStatistics->FavouriteDieForGear(gear);
  relatedDieCell->SetActiveIfChanged(static_cast<bool>(die));
  relatedDiePrompt->SetIconEnabled(static_cast<bool>(die));
  if (die) {
    relatedDieCell->Bind(die);
    relatedDieCell->SetLockedActive(false);
  }
  if (InputManager::Instance()->GamepadMode()) description->NotifyShown(true);
  // Has to come last: called earlier, its placeholder texts would be overwritten by the real ones,
  // and in gamepad mode the description would be reported as shown again.
  if (!GearCatalogueCell::IsKnown(gear)) ShowLocked();
}

void CompendiumGearDetail::ShowLocked() {
  nameLabel->SetText(CompendiumText(compendium_texts::kUnknownName));
  description->SetText(CompendiumText(kUnknownDescription));
  textLabel->SetText(CompendiumText(kUnknownNote));
  lockedOverlay->SetActive(true);
  description->NotifyShown(false);
}

void CompendiumGearDetail::ActivateRelatedDie() {
  // Checks the whole hierarchy, so the input is also ignored while a parent of the cell is hidden.
  if (relatedDieCell->CachedGameObject()->ActiveInHierarchy()) relatedDieCell->Click();
}

void CompendiumGearDetail::HideTooltips() { description->NotifyShown(false); }

void CompendiumGearTab::Init() {
  detail->Init();
  sectionKeepsInput = true;
  // Must match Populate, which indexes sections 0 to 2.
  InitSections(3);
  RebuildContent();
}

void CompendiumGearTab::SetDieJumpHandler(Callback<void(Ref<CatalogueIconCell>)> action) {
  detail->SetDieJumpHandler(action);
}

void CompendiumGearTab::SelectByGear(Ref<GearDefinition> gear) { SelectRow(gear); }

void CompendiumGearTab::Populate() {
  sections[0].As<GearCatalogueGrid>()->PopulateAll();
  sections[1].As<GearCatalogueGrid>()->Populate(GearCategory::Unique);
  sections[2].As<GearCatalogueGrid>()->Populate(GearCategory::Bound);
}

void CompendiumGearTab::ShowRow(Ref<CatalogueCell> cell) { detail->ShowGear(cell.As<GearCatalogueCell>()->gear); }

bool CompendiumGearTab::ForwardToDetail(InputActionId id, bool) {
  // Confirm counts as handled even when no related die is shown; other inputs are left to the
  // caller.
  if (id != InputActionId::Confirm) return false;
  detail->ActivateRelatedDie();
  return true;
}

}  // namespace pebblor
