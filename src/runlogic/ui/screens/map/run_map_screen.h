#pragma once

#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/ui/framework/hud_screen.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class ChallengeDefinition;
class CommandTemplate;
class DiceLineup;
class EncounterRecord;
class LocalizedLabel;
class PlaceDefinition;
class PlanetSettings;
class RunMap;
class RunMapNode;
class RunMapView;
class TextLabel;
class Transform;
class UiText;

/// The heading of the map: where it leads, and a hint.
class RunMapHeaderPanel final : public UiPanel {
 public:
  void Hide();
  void SetTitle(Ref<PlaceDefinition> place);
  /// Points to a place that is worth a visit.
  void SetHintKey(Ref<PlaceDefinition> place, bool shown);
  void SetHintText(Ref<UiText> text, bool shown);
  /// Counts the steps to the script's next fight.
  void RefreshStepCounter();
  void ShowStepTexts() { SetStepTextsShown(true); }
  void HideStepTexts() { SetStepTextsShown(false); }

  Ref<LocalizedLabel> titleLabel;
  Ref<LocalizedLabel> hintLabel;
  Ref<TextLabel> stepCaption;
  Ref<TextLabel> stepCounter;

 private:
  void SetStepTextsShown(bool shown);
};

/// Asks for the map, on which the next node is to be chosen.
class RunMapRequest final : public ScreenRequest {};

/// The screen on which the player chooses the next node, and from which the flight to it starts.
class RunMapScreen final : public HudScreen {
 public:
  void Init() override;
  void Setup(Ref<ScreenRequest> request) override;
  void OnShown() override;
  void Hide() override;
  void Deactivate() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  void RefreshTip();
  void ShowMapObjects();
  void HideMapObjects();
  bool ShowLabelsIfCurrent();
  void FocusTravelTarget();

  Ref<Transform> travelFocusTarget;
  Ref<RunMapView> mapView;
  Ref<DiceLineup> lineup;
  Ref<Transform> lineupAnchor;
  Ref<PlanetSettings> travel;
  Ref<RunMapHeaderPanel> labels;

 protected:
  void OnDestroy() override { Follow(false); }

 private:
  void Follow(bool follow);
  void OnMapChanged(Ref<RunMap> map);
  void OnNodeEntered(Ref<RunMapNode> previous, Ref<RunMapNode> node, Ref<CommandTemplate> content,
                     Callback<void(bool)> continuation);
  /// The side panel tells of the encounter while it lasts.
  void OnEncounterStarted(Ref<EncounterRecord> record);
  void OnEncounterFinished(Ref<ChallengeDefinition> result);
  bool IsCurrent() const;
  void OnRunEnded();

  /// From entering a node until the map is shown again.
  bool busy = false;
};

}  // namespace pebblor
