#pragma once

#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class DieDefinition;
class DieSheetHeader;
class GamepadPrompt;
class Graphic;
class Image;
class KeywordListPanel;
class KeywordTooltipStack;
class LocalizedLabel;
class PlaceDefinition;
class TextLabel;
struct FaceCount;

/// One of the buttons that show a die as one of its upgrades would make it.
class UpgradeLevelButton final : public UiPanel, public IPointerClickHandler {
 public:
  int Index() const { return index; }
  void SetIndex(int number) { index = number; }
  void SetClickAction(Callback<void(Ref<UpgradeLevelButton>)> action) { clickAction = action; }
  void SetPromptAction(InputActionId action);
  void Reset();
  void SetSelected(bool selected);
  void SetLocked(bool lock);
  bool IsLocked() const { return locked; }
  void OnPointerClick(PointerEvent& event) override;
  void Click();

  Ref<GameObject> selectedMarker;
  Ref<GameObject> lockObject;
  Ref<GameObject> idleMarker;
  Ref<GamepadPrompt> prompt;

 private:
  bool locked = false;
  int index = 0;
  Callback<void(Ref<UpgradeLevelButton>)> clickAction;
};

/// The row of upgrade buttons. A die that has never joined the party shows them locked.
class DieUpgradeSelector final : public UiPanel {
 public:
  /// The die whose upgrades wait for a perk.
  static constexpr std::string_view kPerkGatedDie = "DieKind005";
  /// The perk that lets upgrades be bought.
  static constexpr std::string_view kUpgradePerk = "UpgradesEnabled";
  /// Dimmed graphics keep this much of their opacity.
  static constexpr float kDimmedAlpha = 0.3f;

  void Init();
  void Show(Ref<DieDefinition> die);
  void Reset();
  void ShowAllLocked();
  void SetAvailable(bool available);
  void OnButtonClicked(Ref<UpgradeLevelButton> button);
  /// Acts as a click of the button, if it may be clicked.
  void ClickButton(int index);

  List<Ref<UpgradeLevelButton>> buttons;
  Ref<LocalizedLabel> classLabel;
  Ref<Graphic> graphicA;
  Ref<Graphic> graphicB;
  Ref<Component> extraA;
  Ref<Component> extraB;
  /// Called with the upgrade's number, or 0 for the plain die.
  Callback<void(int)> onLevelChosen;

 private:
  static void SetAlpha(Ref<Graphic> graphic, float alpha);
  Ref<UpgradeLevelButton> currentButton;
};

/// How often the player has won with a die at each of the three great places.
class DieProgressPanel final : public UiPanel {
 public:
  void Init();
  void Show(Ref<DieDefinition> die);

  List<Ref<Image>> bars;
  Ref<LocalizedLabel> totalLabel;
  Ref<TextLabel> breakdownLabel;
  Ref<TextLabel> listLabelA;
  Ref<TextLabel> listLabelB;
  List<Ref<PlaceDefinition>> places;

 private:
  static void ShowPlaceList(Ref<TextLabel> label, std::string_view key, const List<Ref<PlaceDefinition>>& list);
};

/// The dice tab's description of the chosen die: names, trait, faces, upgrades and wins. A die that the player does
/// not know keeps only its picture.
class CompendiumDieDetail final : public UiPanel {
 public:
  void Init();
  void SetTooltipStack(Ref<KeywordTooltipStack> stack);
  void ShowDetail(Ref<DieDefinition> row);
  void ShowLocked();
  void OnUpgradeChosen(int level);
  /// The two upgrade buttons that the gamepad presses.
  bool OnInput(InputActionId id, bool pressed);
  void HideTooltips();

  Ref<TextLabel> nameLabel;
  Ref<TextLabel> titleLabel;
  Ref<Image> icon;
  Ref<GameObject> lockedOverlay;
  Ref<Image> classIcon;
  Ref<DieSheetHeader> traitHeader;
  Ref<KeywordListPanel> faceList;
  Ref<RectTransform> layoutRoot;
  Ref<TextLabel> textA;
  Ref<TextLabel> textB;
  Ref<KeywordListPanel> linkedFaceList;
  Ref<DieUpgradeSelector> upgrades;
  Ref<DieProgressPanel> progress;
  Ref<DieDefinition> die;
  Ref<KeywordTooltipStack> tooltips;

 private:
  void ShowLinkedFaces(const List<Ref<class DieFace>>& faces);
  /// With a gamepad there is no pointer to hover the keywords, so they are all explained.
  void ExplainForGamepad();
};

}  // namespace pebblor
