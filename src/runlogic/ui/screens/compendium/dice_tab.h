#pragma once

#include "runlogic/ui/screens/compendium/catalogue_tab.h"

namespace pebblor {

class CompendiumDieDetail;
class DieDefinition;
class TextLabel;
enum class DieClass;

/// A die in the compendium. Dice that are not drawn like the others are known once seen, the rest once unlocked. In
/// focus mode the gamepad's focus only lights it, and submitting it chooses it.
class CatalogueIconCell final : public CatalogueCell {
 public:
  /// Two dice that are known by being seen, though they have a class.
  static constexpr std::string_view kSeenDieA = "DieKind002";
  static constexpr std::string_view kSeenDieB = "DieKind132";

  /// Known by being seen rather than by being unlocked.
  static bool IsKnownBySight(Ref<DieDefinition> row, bool withSecondName);
  static bool IsKnown(Ref<DieDefinition> row, bool withSecondName);

  Ref<Object> Row() const override;
  void Reset() override;
  void Bind(Ref<DieDefinition> row);
  void SetFocusMode(bool on) { focusMode = on; }
  void Click() override;
  void SetSelected(bool selected) override;
  void Submit(bool pressed) override;

  Ref<Image> icon;
  Ref<GameObject> focusHighlight;
  Ref<DieDefinition> die;

 private:
  bool focusMode = false;
};

/// A section of the dice tab: one class of dice, or the special ones.
class DieCatalogueGrid final : public CatalogueGrid {
 public:
  void PopulateByClass(DieClass dieClass);
  void PopulateSpecial();

  Ref<Image> headerIcon;
  Ref<TextLabel> headerLabel;

 protected:
  void BindCell(Ref<CatalogueCell> cell, Ref<Object> row) override;
};

/// Every kind of die, by class, with the chosen one described beside them.
class CompendiumDiceTab final : public CatalogueTab {
 public:
  /// The order of the class sections; the last section holds the special dice.
  static const List<DieClass>& SectionClasses();
  /// Names the sprite of the special section, and of the gear tab's first.
  static constexpr std::string_view kSpecialSectionSprite = "Special";

  void Init() override;
  void SetTooltipStack(Ref<KeywordTooltipStack> stack) override;
  void SelectByDie(Ref<DieDefinition> row);

  Ref<CompendiumDieDetail> detail;

 protected:
  void Populate() override;
  void ShowRow(Ref<CatalogueCell> cell) override;
  void HideTooltips() override;
  bool ForwardToDetail(InputActionId id, bool pressed) override;
};

}  // namespace pebblor
