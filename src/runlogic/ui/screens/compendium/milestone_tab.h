#pragma once

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/compendium/compendium_tab.h"

namespace pebblor {

class GamepadPrompt;
class Image;
class LocalizedLabel;
class MilestoneDefinition;
class Prefab;
class ScrollView;
class ScrollingList;
class SelectionGroup;
class TextLabel;

namespace compendium_texts {
/// A tier's number, on its column and on its jump button.
inline constexpr std::string_view kTierFormat = "CompendiumTier";
}  // namespace compendium_texts

/// Scrolls a horizontal strip with the stick, and shows an arrow at each end beyond which there is more.
class HorizontalStrip {
 public:
  /// Layout units a second at full deflection of the stick.
  static constexpr float kScrollSpeed = 1300;

  /// Nothing when the stick is at rest.
  static void Scroll(Ref<RectTransform> content, Vec2 vector);
  static void ShowArrows(Ref<GameObject> left, Ref<GameObject> right, float position);
};

/// One milestone: what it asks and what it gives.
class MilestoneEntry final : public Component {
 public:
  /// Locked rows of this kind keep their highlight.
  static constexpr int kHighlightedKind = 3;

  Ref<MilestoneDefinition> Row() const { return row; }
  void Bind(Ref<MilestoneDefinition> milestone);
  /// Follows the save; gives whether the row is unlocked.
  bool Refresh();
  void ShowUnlocked();
  void ShowLocked();
  void SetHighlight(bool on) { highlight->SetActive(on); }
  bool IsHighlighted() const { return highlight->ActiveSelf(); }

  Ref<GameObject> unlockedLook;
  Ref<GameObject> lockedLook;
  Ref<Image> categoryIcon;
  Ref<TextLabel> text1;
  Ref<TextLabel> text2;
  Ref<TextLabel> text3;
  Ref<Image> secondCategoryIcon;
  Ref<TextLabel> text4;
  Ref<GameObject> highlight;

 private:
  Ref<MilestoneDefinition> row;
};

/// One tier's column of the milestone track, with how many of its milestones are reached.
class MilestoneTierGroup final : public UiPanel {
 public:
  static constexpr std::string_view kCountFormat = "CompendiumTierCount";

  void Populate(int tier);
  /// Marks the next milestone to reach, going on from the entry before this tier's first; gives the last entry's state.
  bool SetPreviousUnlocked(bool value);
  void DestroyEntries();

  Ref<LocalizedLabel> tierLabel;
  Ref<TextLabel> countText;
  Ref<Prefab> entryPrefab;
  List<Ref<MilestoneEntry>> entries;

 private:
  bool previousUnlocked = false;
};

/// The share of milestones reached, and a bar of six tier segments; its jump buttons lead to the tiers.
class MilestoneProgressPanel final : public Component {
 public:
  static constexpr std::string_view kPercentFormat = "0";
  static constexpr std::string_view kPercentSuffix = "CompendiumPercent";
  static constexpr int kTiers = 6;

  void InitLabels();
  void Refresh();
  void SetContent(Ref<RectTransform> rect);
  void SetItems(const List<Ref<UiPanel>>& panels);
  Ref<SelectionGroup> Group() const;

  List<Ref<LocalizedLabel>> tierLabels;
  Ref<Image> fill;
  Ref<TextLabel> percentText;
  Ref<ScrollingList> tierList;
};

/// The strip of tier columns.
class MilestoneTrack final : public UiPanel {
 public:
  void Init();
  void RefreshTiers();
  void OnScrollChanged(Vec2 position);
  void RefreshNextMarkers();
  void ResetScroll();
  void Scroll(Vec2 vector) { HorizontalStrip::Scroll(content, vector); }

  Ref<ScrollView> scrollView;
  Ref<RectTransform> content;
  Ref<GameObject> leftArrow;
  Ref<GameObject> rightArrow;
  List<Ref<MilestoneTierGroup>> tiers;
  Ref<MilestoneProgressPanel> progressPanel;
};

/// Every listed milestone by tier, and how far the player has come.
class CompendiumMilestoneTab final : public CompendiumTab {
 public:
  void Init() override;
  void OnShown() override;
  void Hide() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  bool SectionFocus() const { return sectionFocus; }
  bool CancelStaysInTab() const override { return sectionFocus; }

  Ref<MilestoneProgressPanel> progressPanel;
  Ref<MilestoneTrack> track;
  Ref<GamepadPrompt> sectionPrompt;

 private:
  bool sectionFocus = false;
};

/// The input of a tab whose strip scrolls with the stick and whose jump buttons the section input focuses.
bool StripTabInput(bool& sectionFocus, Ref<SelectionGroup> jumps, Callback<void(Vec2)> scroll, InputActionId id,
                   Vec2 value, bool pressed);

}  // namespace pebblor
