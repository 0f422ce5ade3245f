#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/routine.h"
#include "runlogic/devtools/log_viewer/gui_style.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class PlaceDefinition;
class RouteEditorPanel;
class RunMap;
class SaveData;
class SaveSlotPanel;
class Texture;

/// Takes true for the next start place, false for the one before.
using StartPlaceStepHandler = Callback<void(bool)>;

/// The control surface of the route editor's scene. Once a save slot is chosen it hands the editor to the developer:
/// a column of buttons on the left drives the editor and the catalogue of authored maps, and a block beside it shows
/// and grants the save's progression.
class DeveloperOverlay final : public Singleton<DeveloperOverlay> {
 public:
  /// The key of the hub, where the opening maps of a loaded catalogue also lead.
  static constexpr char kHubPlaceKey[] = "SceneC";

  void Start() override;
  void OnGUI();
  Routine StartupRoutine();
  void OnSaveSlotChosen(Ref<SaveData> save, int slot);
  const OrderedMap<Ref<PlaceDefinition>, List<Ref<RunMap>>>& RoutesByStart() const { return routesByStart; }

  void ToggleNodeComponent();
  void ToggleNodeMarkers();
  void ToggleRouteFlagA();
  void ToggleRouteFlagB();
  void ClearRouteNodes();

  void LoadCatalogue();
  void BuildForwardRoutes();
  void BuildReturnRoutes();
  void ToggleRouteList();
  void StepStartPlace(bool forward);
  void NextStartPlace() { StepStartPlace(true); }
  void PreviousStartPlace() { StepStartPlace(false); }
  void ShowRoutesFrom(Ref<PlaceDefinition> place);
  void SaveCatalogue();
  Routine SaveCatalogueRoutine();

  void ResetProgress();
  void ResetPlaceMarks();

  Ref<Texture> cursorTexture;
  Ref<GameObject> loadingObject;
  Ref<RouteEditorPanel> routeEditor;
  Ref<SaveSlotPanel> saveSlotPanel;
  bool nodesBuilt = false;
  OrderedMap<Ref<PlaceDefinition>, List<Ref<RunMap>>> routesByStart;
  List<Ref<PlaceDefinition>> forwardStarts;
  List<Ref<PlaceDefinition>> returnStarts;
  bool showReturn = false;
  int forwardIndex = 0;
  int returnIndex = 0;
  bool catalogueLoaded = false;
  bool confirmClear = false;
  bool forwardBuilt = false;
  bool returnBuilt = false;
  bool slotChosen = false;
  int notificationCount = 0;
  GuiStyle whiteStyle, blueStyle, redStyle, magentaStyle, secondRedStyle;

  /// Where the catalogue is written: the file that the game reads its authored maps from.
  std::string catalogueOutputPath;

 private:
  void DrawColumn();
  void DrawUnlockPanel();
};

}  // namespace pebblor
