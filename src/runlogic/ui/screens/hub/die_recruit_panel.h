#pragma once

#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/hub/hub_page.h"

namespace pebblor {

class Animator;
class Die;
class DieDefinition;
class DieFace;
class DieSheetPanel;
class GamepadPrompt;
class Image;
class KeywordLabel;
class TextLabel;
class UiButton;

/// The hub's step that introduces a new die. Its button makes the die join; a full party keeps the step open.
class DieRecruitPanel : public HubStepPanel {
 public:
  void Init() override;
  void Show(Ref<Die> recruit);
  void OnContinue();
  /// Welcomes the die that a click under the words has waited for, once the words have gone.
  void Update() override;
  bool Confirm() override { return TryClick(continueButton); }

  Ref<Image> classIcon;
  Ref<Image> portrait;
  Ref<TextLabel> subtitle;
  Ref<TextLabel> title;
  Ref<TextLabel> description;
  Ref<TextLabel> extraDescription;
  /// Stands on the first anchor for a die that lives on the board, and on the second for any other.
  Ref<Transform> placed;
  Ref<Transform> anchorA;
  Ref<Transform> anchorB;
  Ref<UiButton> continueButton;
  Ref<GamepadPrompt> continuePrompt;
  Ref<DieSheetPanel> facePanel;
  Ref<GameObject> body;
  Ref<Animator> animator;

 private:
  void ShowDefinition(Ref<DieDefinition> definition);
  void Welcome();

  Ref<Die> die;
  /// "Welcome aboard" was clicked while words stood over the page; the same click puts them away.
  bool welcomeWaits = false;
};

/// A face, and how many sides of a die carry it.
class FaceCountRow : public UiPanel {
 public:
  void Show(Ref<DieFace> face, int count, Ref<DieDefinition> definition);

  Ref<Image> icon;
  Ref<TextLabel> title;
  Ref<KeywordLabel> description;
  Ref<TextLabel> countText;
};

/// A die's distinct faces with their counts, the special ones first.
class FaceCountList : public UiPanel {
 public:
  void Show(Ref<Die> die);
  void HideRows();

  List<Ref<FaceCountRow>> rows;
};

/// A panel that keeps one object for its owner.
class HolderPanel : public UiPanel {
 public:
  Ref<Object> held;
};

}  // namespace pebblor
