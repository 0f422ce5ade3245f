#pragma once

#include <string>
#include <string_view>

#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/hub/hub_page.h"

namespace pebblor {

class ChoiceRow;
class GameObject;
class Graphic;
class KeywordLabel;
class KeywordTooltipStack;
class StoryEvent;
class TextLabel;

/// A row was submitted: (its submit flag, the row).
using ChoiceSubmitHandler = Callback<void(bool, Ref<ChoiceRow>)>;
/// A row gained (true) or lost (false) the highlight.
using ChoiceSelectHandler = Callback<void(bool, Ref<ChoiceRow>)>;

/// The hint under a choice with a condition. Its frame shows only while the row is highlighted.
class TextBubble final : public UiPanel {
 public:
  static constexpr Vec2 kPadding{6, 10};

  void SetText(Ref<StoryEvent> choice);
  void SetFrameShown(bool shown);

  Ref<RectTransform> frame;
  Ref<TextLabel> text;
};

/// Marks a choice that leads on into a fight.
class ChoiceMarker final : public UiPanel {
 public:
  void Show(Ref<StoryEvent> choice);
  void Hide();

  Ref<GameObject> firstImage;
  Ref<GameObject> secondImage;
};

/// One choice of a story: a title, a text that names the party's own dice and gear, and a look that says whether the
/// run can take it now.
class ChoiceRow final : public UiPanel,
                        public ISelectableItem,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerClickHandler {
 public:
  static constexpr float kNormalWidth = 550;
  static constexpr float kNarrowWidth = 520;
  static constexpr std::string_view kLineSeparator = "\n";
  static constexpr std::string_view kOpeningPiece = "{";
  static constexpr std::string_view kClosingPiece = "}";
  /// Stands for the run's coins when the row is shown. The others are the text cast's.
  static constexpr std::string_view kCoinsMarker = "runcoins";
  /// Holds words that are kept only where the die that can wear gear at that place of the cast is a Geode:
  /// "{geodeslot:1:, and is no Geode}". A line that names the die then says nothing of it that it is not.
  static constexpr std::string_view kGeodeClauseMarker = "geodeslot";

  void Show(Ref<StoryEvent> shown);
  void Clear();
  void SetEnabled(bool enable, bool clearBody);
  /// Re-tests whether the run can take the choice. A once-only choice that was taken stays disabled.
  bool RefreshAvailability();
  void SetBodyText(std::string_view text);
  /// Fills the placeholders of the text, one a line.
  static std::string BuildText(std::string_view text, Ref<StoryEvent> choice);
  /// The two placeholders that a story's own text may hold, a die of the cast and the coins, in one line.
  static std::string FillDieAndCoins(std::string line);

  void SetHandlers(ChoiceSubmitHandler submit, ChoiceSelectHandler select);
  void SetTooltipStack(Ref<KeywordTooltipStack> stack) { tooltips = stack; }
  void SetScrollHandler(HubEntryHandler handler) { onScrollTo = handler; }
  void SetSubmitFlag(bool flag) { submitFlag = flag; }
  bool GetSubmitFlag() const { return submitFlag; }
  Ref<StoryEvent> GetEvent() const { return choice; }
  bool IsEnabled() const { return enabled; }

  void Select();
  void Deselect();
  void DoSubmit();
  void SetSelected(bool selected) override;
  void Submit(bool pressed) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;

  Ref<GameObject> frame;
  Ref<Graphic> overlay;
  Ref<TextLabel> title;
  Ref<TextLabel> body;
  /// Sets the body's words as a rule text, whose icons, such as the coin, are explained while the pointer or the pad
  /// is on the row; also on a greyed row, whose words the player may wonder about most.
  Ref<KeywordLabel> bodyRules;
  Ref<TextBubble> hintBubble;
  Ref<ChoiceMarker> marker;

 private:
  void ExplainKeywords(bool shown);

  ChoiceSubmitHandler onSubmit;
  ChoiceSelectHandler onSelect;
  HubEntryHandler onScrollTo;
  Ref<KeywordTooltipStack> tooltips;
  Ref<StoryEvent> choice;
  bool submitFlag = false;
  bool enabled = false;
};

}  // namespace pebblor
