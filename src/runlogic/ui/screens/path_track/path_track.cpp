/*
 * Runs the map on which the player walks from stop to stop. Init binds the stops to a table
 * through BuildStops. After that a round goes from Open, which offers stops, to MoveTo, which
 * sends the marker off, and on to OnArrived, which starts the encounters of the stop.
 * `awaitingMove` lets one move through per offer, and `current` and `previous` hold the last step
 * of the walk. FindStop resets the looks of stops as it searches, so lookups have to come before
 * marks and colours that should last.
 */
#include "runlogic/ui/screens/path_track/path_track.h"

#include "engine/animation/tweens.h"
#include "engine/scene/game_object.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/encounters/path_tables.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/framework/widgets/localized_label.h"

namespace pebblor {
namespace {

void SetInteraction(bool enabled) { GameManager::Instance()->interactionEnabled = enabled; }

bool IsUpgradeDue() {
  const auto dice = DiceInventory::Instance();
  return dice->CanUpgradeSomething() || dice->PickUpgradeCandidate();
}

// The order decides which stop shows which step: after sorting, the lowest `order` belongs to the
// first stop.
List<Ref<PathStep>> StepsByOrder(PathRows& rows) {
  List<Ref<PathStep>> steps = rows.steps.Rows();
  steps.Sort([](const Ref<PathStep>& a, const Ref<PathStep>& b) { return a->order < b->order; });
  return steps;
}

}  // namespace

void PathTrack::Init() {
  BuildStops();
  ApplyTitle();
  marker->SetArrivalHandler({this, &PathTrack::OnArrived});
  selection = New<SelectionGroup>();
  selection->Configure({.horizontal = true, .secondFlag = true, .wrap = true, .columns = 0, .snapToShortLine = true});
}

void PathTrack::SetCallbacks(PathStopHandler reached, Callback<void()> opened) {
  onReached = reached;
  onOpened = opened;
}

void PathTrack::BindRows(PathRows& rows, bool showByFlag) {
  // Needs at least as many steps as there are stops, since each stop takes the step at its own
  // index.
  const List<Ref<PathStep>> steps = StepsByOrder(rows);
  for (int i = 0; i < stops.Count(); ++i) {
    const Ref<PathStopButton> stop = stops[i];
    stop->ResetVisuals();
    stop->ClearLines();
    stop->SetClickHandler({this, &PathTrack::MoveTo});
    stop->Bind(steps[i]);
    if (showByFlag) stop->SetActiveIfChanged(steps[i]->openAtStart);
  }
  // Links wait until all stops are bound, because FindStop reads the step of each stop it passes.
  // Both ends of a link must belong to a bound stop.
  for (const Ref<PathLink>& link : rows.links) {
    const Ref<PathStopButton> from = FindStop(link->from->order);
    const Ref<PathStopButton> to = FindStop(link->to->order);
    from->AddLink(to, link);
  }
}

void PathTrack::Open() {
  selection->ClearSelection();
  selection->ForgetSelection();
  const auto run = RunManager::Instance();
  const bool keepsRun = !run->isTutorial && !run->isAborted;
  if (IsUpgradeDue()) {
    // The stop just won is written before its upgrade too, so that a player who leaves on the upgrade screen comes
    // back to it, with the stop's rewards, rather than to the stop before.
    if (keepsRun) SaveManager::SaveRunSnapshot();
    // Open passes itself as the callback, so the check runs again afterwards and the stops are
    // offered once no upgrade is due.
    run->RequestDieUpgrade({this, &PathTrack::Open});
    return;
  }
  SelectionGroup::Items candidates;
  awaitingMove = true;
  // Has to come before the stops are collected: revealing steps calls FindStop, which would turn
  // lines that GetReachableStops has just lit back to idle.
  RefreshLinks();
  if (!current) {
    // No stop has been reached yet, so the walk starts at the step with order 1, which each table
    // must have.
    const Ref<PathStopButton> first = FindStop(1);
    first->MarkReachable();
    candidates.Add(first);
  } else {
    candidates.AddRange(current->GetReachableStops());
  }
  SetInteraction(false);
  onOpened();
  GetCameraRig()->PlayPostEffect(PostEffectPreset::HeavyBlur);
  selection->SetItems(candidates);
  InputManager::Instance()->AddListener(this);
  if (keepsRun) SaveManager::SaveRunSnapshot();
}

void PathTrack::RefreshLinks() {
  for (const Ref<PathStopButton>& stop : stops) {
    for (int i = 0; i < stop->linesUsed; ++i) {
      const Ref<PathLinkLine> line = stop->lines[i];
      if (line->link->alwaysOpen) {
        line->SetActiveIfChanged(true);
      } else if (line->link->IsConditionMet()) {
        line->SetActiveIfChanged(true);
        // Runs again at every opening for each condition that is met, so what OnStepRevealed does
        // must bear repeating.
        RevealSteps(line->link->reveals);
      } else {
        line->SetActiveIfChanged(false);
      }
    }
  }
}

void PathTrack::RevealSteps(const List<Ref<PathStep>>& steps) {
  for (const Ref<PathStep>& step : steps) {
    const Ref<PathStopButton> stop = FindStop(step->order);
    OnStepRevealed(step);
    stop->SetActiveIfChanged(true);
  }
}

void PathTrack::MoveTo(Ref<PathStopButton> stop) {
  // A second click while the marker travels ends here, since the first one has taken the flag
  // down.
  if (!awaitingMove) return;
  awaitingMove = false;
  InputManager::Instance()->RemoveListener(this);
  // The redirect is settled before the trip, so the marker travels straight to the final stop, and
  // that is the one OnArrived receives.
  marker->MoveTo(ResolveRedirect(stop));
  SetInteraction(false);
}

void PathTrack::OnArrived(Ref<PathStopButton> stop) {
  InputManager::Instance()->RemoveListener(this);
  // The stop being left is tidied while `current` still points to it: its offers are withdrawn and
  // the line taken is coloured.
  if (current) {
    current->MarkNormal();
    current->ResetLinkedStops();
    current->ColourLineTo(stop);
  }
  previous = current;
  current = stop;
  // Needed besides the reset above, which covers only stops linked from the old one. The first
  // stop, or one reached by a redirect or a return, may lie outside those.
  current->MarkNormal();
  visited.Add(current);
  level = current->step->PickLevel();
  const List<std::string> ids =
      level->encounters.Map([](const Ref<EncounterDefinition>& encounter) { return encounter->id; });
  EncounterController::Instance()->StartChainByIds(ids, CommandType::BattleNode);
  SetInteraction(true);
  // Told last, so that the handler finds CurrentStop and CurrentLevel up to date and the
  // encounters handed over.
  onReached(current);
}

// Replays the walk without starting encounters or calling `onReached`. Orders without a stop are
// skipped: for 1, 99, 2 with no stop 99, `previous` ends at 1 and `current` at 2, with the line
// from 1 to 2 coloured.
void PathTrack::MarkVisited(const List<int>& orders) {
  current = nullptr;
  previous = nullptr;
  visited.Clear();
  for (int order : orders) {
    const Ref<PathStopButton> reached = FindStop(order);
    if (!reached) continue;
    if (current) {
      current->MarkNormal();
      current->ResetLinkedStops();
      current->ColourLineTo(reached);
    }
    previous = current;
    current = reached;
    reached->MarkNormal();
  }
  // An empty list leaves the marker where it is and `current` null, so the next Open offers the
  // first stop.
  if (current) marker->SnapTo(current);
}

void PathTrack::ReturnToPrevious() {
  // The return follows a lost encounter, when no move is awaited: it travels at once. A loss at the first stop has no
  // stop to go back to, so the player chooses again.
  if (!current) return;
  if (!previous) return Open();
  // MoveTo refuses without this flag. After walking from 1 to 2 and losing at 2, the marker goes
  // to 1; on arrival `current` is 1 and `previous` is 2.
  awaitingMove = true;
  MoveTo(previous);
}

void PathTrack::ShowOverview() {
  for (const Ref<PathStopButton>& stop : stops) {
    // An empty handler keeps clicks in the picture from reaching MoveTo.
    stop->SetClickHandler({});
    stop->HideStates();
    stop->ClearLines();
    if (stop->step->openAtStart) {
      stop->SetActiveIfChanged(true);
      stop->ShowLines();
    }
  }
  marker->SetActiveIfChanged(false);
  root->SetActive(false);
}

// Searching for the third stop resets the highlight and line colours of the first three and leaves
// later ones alone. Returns null when no step has this order.
Ref<PathStopButton> PathTrack::FindStop(int order) {
  for (const Ref<PathStopButton>& stop : stops) {
    stop->ResetVisuals();
    if (stop->step->order == order) return stop;
  }
  return nullptr;
}

Ref<PathStopButton> PathTrack::ResolveRedirect(Ref<PathStopButton> stop) {
  const int order = stop->step->ResolveRedirect();
  // An order of 0 means that the step has no redirect.
  return order != 0 ? FindStop(order) : stop;
}

Ref<CameraRig> PathTrack::GetCameraRig() {
  // Searched for once and then kept, as the scene search need not be repeated at each opening.
  if (!cameraRig) cameraRig = FindObjectOfType<CameraRig>();
  return cameraRig;
}

// Returns true for the presses it uses; releases and other actions are left to others.
bool PathTrack::OnInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  switch (id) {
    case InputActionId::Left: selection->Navigate(NavDirection::Left); return true;
    case InputActionId::Right: selection->Navigate(NavDirection::Right); return true;
    case InputActionId::Submit: selection->Submit(pressed); return true;
    // The keyboard sends none of the pad's three presses, so its arrows and Enter stand in for them, as in the shop.
    case InputActionId::ScreenLeft: selection->Navigate(NavDirection::Left); return true;
    case InputActionId::ScreenRight: selection->Navigate(NavDirection::Right); return true;
    case InputActionId::Continue: return SubmitByKey();
    default: return false;
  }
}

bool PathTrack::SubmitByKey() {
  // The pad's press sends this event beside its own Submit, which alone chooses there.
  if (InputManager::Instance()->GamepadMode()) return false;
  // Enter with no stop in focus first shows which stop it would choose.
  if (!selection->GetCurrent()) {
    selection->Navigate(NavDirection::Right);
  } else {
    selection->Submit(true);
  }
  return true;
}

void PathTrack::OnDestroy() {
  // The manager may already be gone when the track is destroyed, so it is asked for only if it
  // exists.
  if (InputManager::HasInstance()) InputManager::Instance()->RemoveListener(this);
}

// Switches a stage on without switching others off, so stages add up as the track opens. `index`
// must be valid in both lists.
void PathTrack1::SetStage(int index) {
  stageObjects[index]->SetActive(true);
  stageIndicator->SetPosition(stageAnchors[index]->Position());
}

void PathTrack1::ResetStages() {
  SetStage(0);
  stageObjects[2]->SetActive(false);
  stageObjects[3]->SetActive(false);
}

void PathTrack1::ApplyTitle() { title->SetKey(kTitleKey); }

void PathTrack1::BuildStops() {
  ResetStages();
  BindRows(PathTable1::Rows(), true);
}

// When several steps are revealed in a row, the indicator ends at the last one: areas 1 and 2 both
// become visible, and it stands at 2.
void PathTrack1::OnStepRevealed(Ref<PathStep> step) { SetStage(step->areaIndex); }

void PathTrack2::ApplyTitle() { title->SetKey(kTitleKey); }

void PathTrack2::BuildStops() { BindRows(PathTable2::Rows(), false); }

void PathTrack3::ApplyTitle() { title->SetKey(kTitleKey); }

void PathTrack3::BuildStops() { BindRows(PathTable3::Rows(), true); }

void PathTrack4::ApplyTitle() { title->SetKey(kTitleKey); }

void PathTrack4::BuildStops() { BindRows(PathTable4::Rows(), true); }

void PathMarker::MoveTo(Ref<PathStopButton> stop) {
  // Stored first because OnTravelDone reads it when the trip ends, a second later. Another MoveTo
  // in between would change the stop reported; PathTrack prevents that with `awaitingMove`.
  target = stop;
  Tweens::NewSequence()
      ->Append(Tweens::Move(GetTransform(), stop->GetTransform()->Position(), kTravelSeconds))
      ->AppendCallback({this, &PathMarker::OnTravelDone});
}

// Places the marker without calling the arrival handler, so no encounter starts. A null stop is
// ignored.
void PathMarker::SnapTo(Ref<PathStopButton> stop) {
  if (stop) GetTransform()->SetPosition(stop->GetTransform()->Position());
}

}  // namespace pebblor
