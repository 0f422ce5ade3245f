#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Canvas;
class DieActor;
class DieDefinition;
class DieFace;
class FaceChoiceButton;
class GamepadPrompt;
class Image;
class RollRecord;
class Transform;

using FaceChoiceHandler = Callback<void(Ref<FaceChoiceButton>, bool confirm)>;

/// One face on the `FaceChoicePanel`.
class FaceChoiceButton : public UiPanel,
                         public ISelectableItem,
                         public IPointerClickHandler,
                         public IPointerEnterHandler,
                         public IPointerExitHandler {
 public:
  void Init();
  void SetHandler(FaceChoiceHandler newHandler) { handler = newHandler; }
  void Setup(Ref<DieFace> face, Ref<DieDefinition> definition, bool sealed);
  void SetHighlight(bool on) { highlight->SetActive(on); }
  void SetDim(bool on) { dimObject->SetActive(on); }
  /// Grows the button and lifts it over its neighbours, or the reverse.
  void SetRaised(bool raised);
  void Confirm() { handler(this, true); }

  void SetSelected(bool selected) override;
  void Submit(bool pressed) override { handler(this, pressed); }
  void OnPointerClick(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override { SetSelected(true); }
  void OnPointerExit(PointerEvent& event) override { SetSelected(false); }

  Ref<Image> picture;
  Ref<GameObject> highlight;
  Ref<GameObject> sealedMarker;
  Ref<GameObject> dimObject;
  Ref<GamepadPrompt> prompt;
  Ref<Canvas> canvas;

 private:
  FaceChoiceHandler handler;
};

/// Lets the player choose the face of a roll. While it is open it takes all input but going back and pausing.
class FaceChoicePanel : public UiPanel, public IInputListener {
 public:
  void Init();
  /// `continuation` gets the record back with the chosen face in it.
  void Open(Ref<DieActor> rolling, Ref<RollRecord> roll, Callback<void(Ref<RollRecord>)> continuation);
  void Select(Ref<FaceChoiceButton> button, bool confirm);
  void ConfirmCurrent();
  /// Closes the panel and leaves the record as it is.
  void Cancel();
  void PreviewFace(int index);
  void ResetButtons();
  void SetDimAll(bool on);

  bool IsBlocking() const override { return true; }
  void LateUpdate() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  List<Ref<FaceChoiceButton>> buttons;
  /// The point over the die that the panel shows at; the panel itself stands on a layer of the screen.
  Ref<Transform> anchor;
  Ref<GamepadPrompt> leftPrompt;
  Ref<GamepadPrompt> rightPrompt;

 private:
  void OnDestroy() override;

  Ref<DieActor> actor;
  Ref<RollRecord> record;
  /// Where the panel hangs from its die, as built.
  std::optional<Vec3> restingOffset;
  Ref<FaceChoiceButton> current;
  int currentIndex = 0;
  Callback<void(Ref<RollRecord>)> onChosen;
  Ref<SelectionGroup> selection;
};

}  // namespace pebblor
