#pragma once

#include <string_view>

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class CodexEntry;
class Die;
class EncounterTwist;
class FeedbackPlayer;
class GameObject;
class Image;
class KeywordLabel;
class LocalizedLabel;
class Material;
class Relic;
class Renderer;
class TextLabel;
class UiText;

/// A panel used as it is, to be shown and hidden.
class PlainPanel : public UiPanel {};

/// Holds two objects of the scene for its owner.
class TwoSlotPanel : public UiPanel {
 public:
  void SetFirst() {}
  void SetSecond() {}

  Ref<GameObject> first;
  Ref<GameObject> second;
};

/// A twist's icon and title.
class IconTitlePanel : public UiPanel {
 public:
  static constexpr std::string_view kClearedTitle = "";

  void Show(Ref<EncounterTwist> row);
  void Clear();

  Ref<Image> icon;
  Ref<TextLabel> title;
};

/// A die's portrait and name.
class LinkedIconTitlePanel : public UiPanel {
 public:
  void Show(Ref<Die> die);

  Ref<Image> icon;
  Ref<TextLabel> title;
};

/// One localised text, or a default one when there is none.
class LocalizedTextPanel : public UiPanel {
 public:
  static constexpr std::string_view kDefaultKey = "InfoNothing";

  void Show(Ref<UiText> row);
  void SetDefault();

  Ref<LocalizedLabel> label;
};

/// Gives its renderer a material of its own, so that changing it changes no other object.
class MaterialInstanceHolder : public CachedBehaviour {
 public:
  void Awake() override;

  Ref<Renderer> target;
  Ref<Material> material;
};

/// A relic of the run: its name, its rule and how far it has come.
class PropInfoPanel : public UiPanel {
 public:
  void Show(Ref<Relic> prop);
  /// Only for the relic that is shown.
  void Refresh(Ref<Relic> prop);
  void Clear();
  Ref<Relic> Shown() const { return shown; }

  Ref<GameObject> root;
  Ref<TextLabel> title;
  Ref<KeywordLabel> description;
  Ref<TextLabel> status;

 private:
  Ref<Relic> shown;
};

/// A number that plays its feedback whenever it changes. The run's coins and points count on the HUD's fading counter,
/// so this plainer one is met only on the spare panels' page.
class CounterTextPanel : public UiPanel {
 public:
  void SetValue(int value);

  Ref<TextLabel> valueText;
  Ref<FeedbackPlayer> feedback;
};

/// The two texts of a row: a title and its text. Nothing in the run shows a row this way, so it waits on the spare
/// panels' page.
class TextPairPanel : public UiPanel {
 public:
  void Show(Ref<CodexEntry> row);

  Ref<TextLabel> firstText;
  Ref<TextLabel> secondText;
};

/// A die's portrait and name, with one number beside them.
class DieSummaryPanel : public UiPanel {
 public:
  void Clear();
  void Show(Ref<Die> die);
  void SetValue(int value);

  Ref<Image> icon;
  Ref<TextLabel> title;
  Ref<TextLabel> valueText;
};

/// A value out of twenty, as a bar and as a number.
class ValueMeterPanel : public UiPanel {
 public:
  static constexpr int kMaximum = 20;

  void Show(int value);

  /// Filled horizontally, by the share of the maximum.
  Ref<Image> fill;
  Ref<TextLabel> valueText;
};

}  // namespace pebblor
