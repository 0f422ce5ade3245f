#pragma once

#include <string>

#include "engine/core/list.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class Board;
class CameraRig;
class InputField;
class Slider;
class TextLabel;
class Toggle;

/// The developers' cheats in a run: coins, dice, gear, relics, consumables, encounters, the field of view, and pages
/// whose board cells queue effects or commands. Only a `--developer` run has it.
class DeveloperPanel : public UiPanel, public IInputListener {
 public:
  static constexpr char kOpenParameter[] = "Open";
  static constexpr char kFieldOfViewPrefix[] = "Field of view: ";
  static constexpr char kTestSpeech[] = "[Narrator]\n---\nThis line tests the dialogue.";
  /// The die of the three face tests.
  static constexpr char kFixedDieName[] = "DieKind002";

  void Start() override;
  void Open();
  void Close();
  void ResetPages();
  void OnToggleA();
  void OnToggleB();
  void OnFieldOfView();
  void StartEncounter();
  void AddCoins(int amount);
  void SpendCoins(int amount);
  void AddMetaPoint();
  void WinRun();
  void UpgradeDie(int level);
  void AddDie();
  void RemoveDie();
  void AddDieByName(const std::string& name);
  void RemoveDieByName(const std::string& name);
  void GiveGear();
  void AddRelic();
  void RemoveRelic();
  void AddConsumable();
  void RandomLoadout();
  void SkipTutorial();
  void TestSpeech();
  /// One of the three face operations of the fixed die: 0, 1 or 2.
  void TestFixedDie(int operation);
  void UploadLog();
  void SelectEffectPage(int index);
  void SelectCommandPage(int index);
  void OnCellClicked(int index);

  bool IsBlocking() const override { return false; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override { return false; }

  Ref<Animator> animator;
  Ref<InputField> dieNameInput;
  Ref<InputField> encounterIdInput;
  Ref<InputField> relicIdInput;
  Ref<InputField> consumableIdInput;
  Ref<Board> board;
  List<Ref<GameObject>> pages;
  Ref<Toggle> toggleA;
  Ref<Toggle> toggleB;
  Ref<Slider> fieldOfViewSlider;
  Ref<TextLabel> fieldOfViewLabel;
  Ref<InputField> gearNameInput;
  Ref<InputField> gearOwnerInput;
  Ref<GameObject> extraObject;
  Ref<InputField> upgradeInput;
  float fieldOfView = 0;
  int currentPage = -1;
  int effectKind = 0;
  bool commandMode = false;
  Ref<CameraRig> cameraRig;

 private:
  static Ref<Board> EncounterBoard();
  void ShowFieldOfView();
  void ShowPage(int index);
};

}  // namespace pebblor
