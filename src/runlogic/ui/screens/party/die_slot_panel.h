#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Component;
class Die;
class FeedbackPlayer;
class GameObject;
class Graphic;
class Image;
class PriceTag;
class TextLabel;

class DieSlotPanel;

using DieSlotClickHandler = Callback<void(Ref<DieSlotPanel>)>;
using DieSlotHighlightHandler = Callback<void(Ref<DieSlotPanel>, bool)>;

/// A place in the party: it shows a die, stands empty, or is for sale.
class DieSlotPanel : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  /// A marked die has been put here by a purchase.
  void SetDie(Ref<Die> shown, bool isMarked);
  void Clear();
  bool IsForSale() const { return forSale; }
  /// Puts the slot on sale.
  void ShowPrice(int amount);
  bool TryPay();

  void SetHighlighted(bool on);
  void SetSelectionFrameShown(bool shown) { ShowIfPresent(selectionFrame, shown); }
  void SetHintShown(bool shown) { ShowIfPresent(hintObject, shown); }
  void SetSwapMarkerShown(bool shown) { ShowIfPresent(swapMarker, shown); }
  void SetExtraShown(bool shown);
  void PlayDenyFeedback();
  void Click();

  void OnPointerClick(PointerEvent& event) override;
  void SetSelected(bool focused) override { SetHighlighted(focused); }
  void Submit(bool pressed) override;

  Ref<Image> icon;
  /// Switched on while a die is shown.
  List<Ref<Component>> frames;
  Ref<Image> classIcon;
  Ref<Component> classMismatch;
  Ref<TextLabel> nameText;
  Ref<TextLabel> descriptionText;
  Ref<GameObject> selectionFrame;
  Ref<GameObject> hintObject;
  List<Ref<Graphic>> tintedGraphics;
  List<Ref<TextLabel>> tintedTexts;
  Ref<GameObject> priceObject;
  Ref<PriceTag> priceTag;
  Ref<GameObject> swapMarker;
  Ref<FeedbackPlayer> denyFeedback;
  Ref<GameObject> extraObject;
  /// Keeps to the colours of a newcomer.
  bool alwaysPair2 = false;

  Ref<Die> die;
  DieSlotClickHandler onClick;
  DieSlotHighlightHandler onHighlight;

 private:
  void SetDieShown(bool shown);
  void Tint(Color graphicColor, Color textColor);
  void TintAtRest();

  bool forSale = false;
  bool marked = false;
};

}  // namespace pebblor
