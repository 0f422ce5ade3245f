#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "runlogic/ui/framework/ui_panel.h"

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

  Callback<void(Ref<Object>, Ref<Object>)> handler;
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

/// Two panels that are switched off together.
class PanelPair : public UiPanel {
 public:
  void HideBoth();

  Ref<UiPanel> first;
  Ref<UiPanel> second;
};

}  // namespace pebblor
