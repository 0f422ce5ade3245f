#pragma once

#include "engine/core/color.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class Renderer;
class TextLabel;

/// One way for an item to look. The base only remembers what it is told; the kinds drive their renderers' materials.
class CellItemVisual : public CachedBehaviour {
 public:
  /// 1 for a lit item and 0 for a dimmed one.
  static constexpr const char* kFlagProperty = "lit";

  virtual void SetColour(Color newColour) { colour = newColour; }
  virtual void SetCount(int newCount) { count = newCount; }
  /// Whether the item is dimmed.
  virtual void SetFlag(bool dimmed) { flag = dimmed; }
  /// How far it has faded in. Once it has been faint it casts no shadow again.
  virtual void SetValue(float newValue) { value = newValue; }
  virtual void Refresh() {}
  void Apply(Color newColour, int newCount);

  Color colour = Color::kWhite;
  int count = 0;
  bool flag = false;
  float value = 1;

 protected:
  void ShowFlag(Ref<Renderer> target) const;
  void ShowValue(Ref<Renderer> target) const;
};

/// One shape in the item's colour.
class SingleRendererVisual : public CellItemVisual {
 public:
  void SetColour(Color newColour) override;
  void SetFlag(bool dimmed) override;
  void SetValue(float newValue) override;

  Ref<Renderer> renderer;
};

/// A shape with the rounds that are left written on it. It throbs red once it has been refreshed.
class CountTextVisual : public SingleRendererVisual {
 public:
  static constexpr const char* kPulseColourProperty = "pulseColor";
  static constexpr const char* kPulseProperty = "pulse";

  void SetCount(int newCount) override;
  void Refresh() override;
  void Update() override;

  Ref<TextLabel> countText;
  bool pulsing = false;
};

/// A shape that shines when the game's setting says so.
class GlowVisual : public SingleRendererVisual {
 public:
  void SetColour(Color newColour) override;
};

/// A shape that keeps its own colours whatever the item's kind.
class WhiteVisual : public CellItemVisual {
 public:
  void SetColour(Color newColour) override;
  void SetValue(float newValue) override;

  Ref<Renderer> renderer;
};

/// A pip for each round that is left; the last one blinks.
class PipRowVisual : public CellItemVisual {
 public:
  void SetColour(Color newColour) override;
  void SetFlag(bool dimmed) override;
  void SetValue(float newValue) override;
  void Refresh() override;
  void Update() override;

  List<Ref<Renderer>> pips;
  Ref<Renderer> topPip;
};

}  // namespace pebblor
