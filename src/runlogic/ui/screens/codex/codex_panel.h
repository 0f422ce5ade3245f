#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/codex/codex_category.h"

namespace pebblor {

class CodexArticlePage;
class CodexChoicePage;
class CodexEntryButton;
class CodexExtraPage;
class CodexPathPage;
class CodexTwistPage;
class Component;
class GamepadPrompt;
class Graphic;
class PlaceDefinition;
class SelectionGroup;
class TextLabel;
class Transform;
class UiButton;

/// An entry asks to be the chosen one.
using CodexEntryChosenHandler = Callback<void(Ref<CodexEntryButton>, CodexCategory)>;

/// One line of the book's contents. Its focus chooses it.
class CodexEntryButton : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  static constexpr float kSmallScale = 0.9f;

  int Index() const { return index; }
  CodexCategory Category() const { return category; }
  void SetChosenHandler(CodexEntryChosenHandler handler) { chosenHandler = handler; }
  void Fill(Ref<PlaceDefinition> place, CodexCategory shown, int position, int value);
  void SetHighlighted(bool on);
  void Shrink();
  void ResetScale();
  void Choose();

  void OnPointerClick(PointerEvent& event) override;
  void SetSelected(bool selected) override;
  void Submit(bool) override {}

  /// Enabled while the entry is the chosen one.
  Ref<Component> highlight;
  Ref<Graphic> frame;
  Ref<TextLabel> label;

 private:
  int index = 0;
  CodexCategory category = CodexCategory::None;
  CodexEntryChosenHandler chosenHandler;
};

/// The reference book of the run's destination: a heading, the list of its sections as they apply to the place and the
/// state of the run, and the page of the chosen section.
class CodexPanel : public UiPanel {
 public:
  void Init();
  void SetCloseAction(Callback<void()> action);
  void AttachExtraPage(Ref<CodexExtraPage> page);
  void Open(Ref<PlaceDefinition> shown, int kind);
  void Rebuild();
  void Refresh() { Rebuild(); }
  void SelectCategory(CodexCategory category);
  void SelectCurrentOrDefault();
  void ShowPrevious();
  void ShowNext();
  void PressClose();
  Ref<CodexEntryButton> CurrentEntry() const { return currentEntry; }
  int LastIndex() const { return lastIndex; }

  /// Every input stops here while the book is open.
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<TextLabel> titleLabel;
  Ref<TextLabel> introLabel;
  List<Ref<CodexEntryButton>> entries;
  Ref<Transform> extraPageAnchor;
  Ref<CodexTwistPage> twistPage;
  Ref<CodexArticlePage> articlePage;
  Ref<CodexChoicePage> choicePage;
  Ref<CodexPathPage> pathPage;
  Ref<CodexExtraPage> extraPage;
  Ref<UiButton> closeButton;
  Ref<GamepadPrompt> closePrompt;

 private:
  void BuildEntries(Ref<PlaceDefinition> shown, int kind);
  void ResetEntries();
  Ref<CodexEntryButton> FindEntry(CodexCategory category) const;
  void ChooseEntry(Ref<CodexEntryButton> entry, CodexCategory category);
  void ShowPage(CodexCategory category, int index);
  void ShowOnly(Ref<UiPanel> page);
  void RefreshChoiceMarks();

  Ref<PlaceDefinition> place;
  int sceneKind = 0;
  Ref<CodexEntryButton> currentEntry;
  int lastIndex = 0;
  Ref<SelectionGroup> selection;
};

}  // namespace pebblor
