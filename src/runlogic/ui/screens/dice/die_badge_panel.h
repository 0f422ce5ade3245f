#pragma once

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class Die;
class Image;

/// The badge over a die's body: its picture, and whether it has sealed faces.
class DieBadgePanel : public UiPanel {
 public:
  static constexpr const char* kShownParameter = "Shown";

  void SetDie(Ref<Die> newDie);
  void SetShown(bool shown) override;
  void SetSealedIndicator(bool on) { sealedIndicator->SetActive(on); }

  Ref<Image> picture;
  Ref<Animator> animator;
  Ref<GameObject> sealedIndicator;
  Ref<Die> die;
};

}  // namespace pebblor
