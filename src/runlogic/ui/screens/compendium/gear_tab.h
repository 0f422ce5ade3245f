#pragma once

#include "runlogic/ui/screens/compendium/catalogue_tab.h"

namespace pebblor {

class GearDefinition;
class Graphic;
class KeywordLabel;
class KeywordList;
class TextLabel;
enum class GearCategory;

/// A gear in the compendium, known once it has been unlocked or seen.
class GearCatalogueCell final : public CatalogueCell {
 public:
  static bool IsKnown(Ref<GearDefinition> row);

  Ref<Object> Row() const override;
  void Bind(Ref<GearDefinition> row);

  Ref<Image> icon;
  Ref<GearDefinition> gear;
};

/// A section of the gear tab: the plain gear, or one special category.
class GearCatalogueGrid final : public CatalogueGrid {
 public:
  /// The one gear that the compendium leaves out.
  static constexpr std::string_view kUnlistedGearId = "group-option";

  void PopulateAll();
  void Populate(GearCategory category);

  Ref<Image> headerIcon;

 protected:
  void BindCell(Ref<CatalogueCell> cell, Ref<Object> row) override;
};

/// The gear tab's description of the chosen gear, with the die that has worn it most; choosing that die opens the dice
/// tab on it.
class CompendiumGearDetail final : public UiPanel {
 public:
  void Init();
  void SetTooltipStack(Ref<KeywordTooltipStack> stack);
  void SetDieJumpHandler(Callback<void(Ref<CatalogueIconCell>)> action);
  void ShowGear(Ref<GearDefinition> gear);
  void ShowLocked();
  /// Opens the dice tab on the related die, if one is shown.
  void ActivateRelatedDie();
  void HideTooltips();

  Ref<TextLabel> nameLabel;
  Ref<Image> icon;
  Ref<Graphic> graphicA;
  Ref<KeywordList> keywordsA;
  Ref<Graphic> graphicB;
  Ref<KeywordList> keywordsB;
  Ref<KeywordLabel> description;
  Ref<TextLabel> textLabel;
  Ref<CatalogueIconCell> relatedDieCell;
  Ref<GameObject> lockedOverlay;
  Ref<GamepadPrompt> relatedDiePrompt;
};

/// Every gear, in three sections, with the chosen one described beside them.
class CompendiumGearTab final : public CatalogueTab {
 public:
  void Init() override;
  void SetTooltipStack(Ref<KeywordTooltipStack> stack) override { detail->SetTooltipStack(stack); }
  void SetDieJumpHandler(Callback<void(Ref<CatalogueIconCell>)> action) override;
  void SelectByGear(Ref<GearDefinition> gear);

  Ref<CompendiumGearDetail> detail;

 protected:
  void Populate() override;
  void ShowRow(Ref<CatalogueCell> cell) override;
  void HideTooltips() override { detail->HideTooltips(); }
  bool ForwardToDetail(InputActionId id, bool pressed) override;
};

}  // namespace pebblor
