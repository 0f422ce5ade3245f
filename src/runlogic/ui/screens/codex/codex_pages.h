#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/codex/codex_category.h"

namespace pebblor {

class EncounterTwist;
class GameObject;
class GamepadPrompt;
class Image;
class PathTrack;
class PlaceDefinition;
class TextLabel;
class Transform;
class UiButton;

/// A card or a link asks for a section of the book.
using CodexCategoryHandler = Callback<void(CodexCategory)>;

/// What every page of the book has: the arrows to the section before and after.
class CodexPage : public UiPanel {
 public:
  void SetArrowActions(Callback<void()> previous, Callback<void()> next);
  void UpdateArrows(int index, int lastIndex);

  Ref<UiButton> previousArrow;
  Ref<UiButton> nextArrow;
  /// Absent on the pages without prompts.
  Ref<GamepadPrompt> previousPrompt;
  Ref<GamepadPrompt> nextPrompt;
};

/// A section told in words, with a picture.
class CodexArticlePage : public CodexPage {
 public:
  void Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex);

  Ref<TextLabel> titleLabel;
  Ref<TextLabel> subtitleLabel;
  Ref<TextLabel> bodyLabel;
  Ref<Image> picture;
};

/// One twist of the level: dark while it is locked, faded while it is not in force.
class CodexTwistRow : public UiPanel {
 public:
  static constexpr Color kLockedColour{0, 0, 0, 0.2f};
  static constexpr float kDimmedAlpha = 0.5f;

  void SetTwist(Ref<EncounterTwist> shown);
  void SetLocked(bool isLocked);
  void ShowLocked();
  void ShowUnlocked();
  /// True when the twist is in force; otherwise an unlocked row is dimmed.
  bool DimIfInactive(const List<Ref<EncounterTwist>>& active);
  void Dim();
  Ref<EncounterTwist> Twist() const { return twist; }
  bool Locked() const { return locked; }

  Ref<Image> icon;
  Ref<TextLabel> nameLabel;
  Ref<TextLabel> descriptionLabel;
  Ref<GameObject> unlockedMarker;

 private:
  Ref<EncounterTwist> twist;
  bool locked = false;
};

/// The twists of the current level, as far as the player has unlocked them.
class CodexTwistPage : public CodexPage {
 public:
  void Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex);

  List<Ref<CodexTwistRow>> rows;
};

/// One of the two options of the choice page. Once the run has taken the other, it is marked and ignores clicks.
class CodexChoiceCard : public UiPanel, public IPointerClickHandler {
 public:
  static constexpr std::string_view kFirstOptionText = "A";
  static constexpr std::string_view kSecondOptionText = "B";

  void SetHandler(CodexCategoryHandler newHandler) { handler = newHandler; }
  void Fill(Ref<PlaceDefinition> place, CodexCategory shown);
  void SetMarked(bool marked);
  CodexCategory Category() const { return category; }
  void OnPointerClick(PointerEvent& event) override;

  Ref<Image> icon;
  Ref<TextLabel> optionLabel;
  Ref<TextLabel> textLabel;
  Ref<GameObject> unavailableMarker;

 private:
  CodexCategory category = CodexCategory::None;
  CodexCategoryHandler handler;
};

/// The choice that the place offers, with its two options side by side.
class CodexChoicePage : public CodexPage {
 public:
  void SetCardHandler(CodexCategoryHandler handler);
  void Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex);
  /// Marks the option that the run can no longer take.
  void RefreshMarks();

  Ref<TextLabel> titleLabel;
  Ref<TextLabel> bodyLabel;
  Ref<CodexChoiceCard> firstCard;
  Ref<CodexChoiceCard> secondCard;
};

/// A copy of the place's path track, to look at.
class CodexPathPage : public CodexPage {
 public:
  void Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex);
  void Build(int sceneKind);

  Ref<TextLabel> titleLabel;
  Ref<Transform> trackAnchor;
  Ref<PathTrack> track;
};

/// The page of the place's foe, whose body is told in parts. The launcher picks the variant for its place.
class CodexExtraPage : public CodexPage {
 public:
  /// What a key of the parted variants ends with.
  static constexpr std::string_view kSuffixA = "Parts";
  static constexpr std::string_view kSuffixB = "Sections";
  /// Where a body is cut into parts.
  static constexpr std::string_view kPartSeparator = "||";

  virtual void Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex);

  Ref<TextLabel> titleLabel;

 protected:
  /// Writes the row's title and returns its body's parts.
  List<std::string> FillTitle(Ref<PlaceDefinition> place, std::string_view key, bool trimBreaks);
};

/// The whole body in one label.
class CodexExtraPageSingle : public CodexExtraPage {
 public:
  void Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex) override;

  Ref<TextLabel> partLabel;
};

/// Three parts in order.
class CodexExtraPageTriple : public CodexExtraPage {
 public:
  void Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex) override;

  Ref<TextLabel> firstLabel;
  Ref<TextLabel> secondLabel;
  Ref<TextLabel> thirdLabel;

 protected:
  void FillParts(Ref<PlaceDefinition> place, CodexCategory category, std::string_view suffix);
};

/// Four parts, the third of which heads the page.
class CodexExtraPageQuad : public CodexExtraPage {
 public:
  void Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex) override;

  Ref<TextLabel> firstLabel;
  Ref<TextLabel> secondLabel;
  Ref<TextLabel> thirdLabel;
  Ref<TextLabel> fourthLabel;

 protected:
  void FillParts(Ref<PlaceDefinition> place, CodexCategory category, std::string_view suffix);
};

/// The triple page under the other key.
class CodexExtraPageTripleAlt : public CodexExtraPageTriple {
 public:
  void Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex) override;
};

/// The quad page under the other key.
class CodexExtraPageQuadAlt : public CodexExtraPageQuad {
 public:
  void Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex) override;
};

/// The book's section names as its table keys know them.
std::string CodexKey(CodexCategory category);
int CodexChoiceValue(std::string_view variable);

}  // namespace pebblor
