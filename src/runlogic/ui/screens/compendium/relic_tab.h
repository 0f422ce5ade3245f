#pragma once

#include "runlogic/ui/screens/compendium/catalogue_tab.h"

namespace pebblor {

class KeywordLabel;
class RelicDefinition;
class RelicIcon;
class TextLabel;

/// A relic in the compendium. Relics that no pool offers stay hidden until the player has seen them.
class RelicCatalogueCell final : public CatalogueCell {
 public:
  static bool IsDiscovered(Ref<RelicDefinition> row);

  Ref<Object> Row() const override;
  void Reset() override;
  void Bind(Ref<RelicDefinition> row);
  void SetLocked(bool locked);
  void SetHighlight(bool on) { SetMarkerActive(on); }

  Ref<RelicIcon> icon;
  Ref<RelicDefinition> relic;
};

/// The relics of one rarity.
class RelicCatalogueGrid final : public CatalogueGrid {
 public:
  void Populate(int rarity);
  void SetCurrentRelic(Ref<RelicDefinition> relic);

  Ref<Image> header;

 protected:
  void BindCell(Ref<CatalogueCell> cell, Ref<Object> row) override;
};

/// The relic tab's description of the chosen relic.
class RelicDetailPane final : public UiPanel {
 public:
  void ShowRelic(Ref<RelicDefinition> relic);
  void ShowPlaceholder();
  void HideTooltips();

  Ref<TextLabel> title;
  Ref<RelicIcon> icon;
  Ref<KeywordLabel> description;
};

/// Every relic, by rarity, with the chosen one described beside them.
class CompendiumRelicTab final : public CatalogueTab {
 public:
  static constexpr int kRarities = 3;

  void Init() override;
  void SetTooltipStack(Ref<KeywordTooltipStack> stack) override;
  void SelectRelic(Ref<RelicDefinition> relic);

  Ref<RelicDetailPane> detail;

 protected:
  void Populate() override;
  void ShowRow(Ref<CatalogueCell> cell) override;
  void HideTooltips() override { detail->HideTooltips(); }
};

}  // namespace pebblor
