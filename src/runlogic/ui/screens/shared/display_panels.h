#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/small_widgets.h"

namespace pebblor {

class FeedbackPlayer;
class GameObject;
class Graphic;
class Image;
class TextLabel;

/// Shows a text.
class TextLabelPanel : public UiPanel {
 public:
  void SetText(std::string shown);

  Ref<TextLabel> text;
};

/// Shows a count, as "×3".
class CountLabel : public TextLabelPanel {
 public:
  void SetCount(int count);
  void RaiseHandler(Ref<Object> first, Ref<Object> second) { handler(first, second); }

  Callback<void(Ref<Object>, Ref<Object>)> handler;
};

/// Shows a whole number in a given colour.
class ColouredNumberLabel : public UiPanel {
 public:
  void SetValue(int value, Color colour);

  Ref<TextLabel> text;
};

/// A second number label, for a scene that must tell two apart by their type.
class NumberLabelB : public NumberLabel {};

/// Two numbers. It makes a fuss when the first rises, and when the second falls.
class TwoCounterPanel : public UiPanel {
 public:
  void SetValues(int newFirst, int newSecond);

  Ref<TextLabel> firstText;
  Ref<TextLabel> secondText;
  Ref<FeedbackPlayer> firstFeedback;
  Ref<FeedbackPlayer> secondFeedback;

 private:
  int first = 0;
  int second = 0;
};

/// A count out of a total, as filled pips among empty ones.
class PipRow : public UiPanel {
 public:
  void ShowCount(int count, int total);
  void HideAll() { ShowCount(0, 0); }
  void ApplyTint();
  /// Stopping the effects brings the tint back.
  void SetEffectsActive(bool active);
  void ResetPose();

  Color tint = Color::kWhite;
  List<Ref<Graphic>> filledPips;
  List<Ref<Graphic>> slotPips;
  List<Ref<FeedbackPlayer>> effects;
};

/// A dot that is white when lit, and black otherwise.
class DotGraphic : public UiPanel {
 public:
  void SetLit(bool lit);

  Ref<Graphic> graphic;
};

/// Lights dots one by one, and darkens its anchor.
class DotSelector : public UiPanel {
 public:
  void Select(int index);

  List<Ref<DotGraphic>> dots;
  Ref<DotGraphic> anchorDot;
};

/// Something with a marker that its owner switches.
class MarkerItem : public UiPanel {
 public:
  void Show() { SetActiveIfChanged(true); }
  void SetMarkerShown(bool shown);

  Ref<GameObject> marker;
};

/// A marker item that loses its marker whenever it is switched on or off.
/// No screen of ours has a marker that must go out with its panel, so none holds one yet.
class MarkerPanel : public MarkerItem {
 public:
  void SetActiveIfChanged(bool active) override;

  Ref<Object> content;
};

/// A marker item with the badge that is named after an enumerator.
class EnumIcon : public MarkerItem {
 public:
  void SetValue(std::string_view enumeratorName);

  Ref<Image> icon;
};

/// A panel that only keeps hold of its items for whoever owns it.
template <class Item>
class ItemHolder : public UiPanel {
 public:
  List<Ref<Item>> items;
};

using EnumIconList = ItemHolder<EnumIcon>;
using MarkerItemList = ItemHolder<MarkerItem>;
using RowHolder = ItemHolder<UiPanel>;

/// Keeps a place in a layout for something, and cannot be shown or hidden.
/// None of our screens keeps an empty place that way: their layouts close up or hide what they lack.
class PlaceholderPanel : public UiPanel {
 public:
  void SetShown(bool) override {}

  Ref<Object> content;
};

/// Two panels that are switched off together, as the repair stop's pages are when its screen closes.
class PanelPair : public UiPanel {
 public:
  void HidePages();

  Ref<UiPanel> first;
  Ref<UiPanel> second;
};

}  // namespace pebblor
