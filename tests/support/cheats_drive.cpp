#include "support/cheats_drive.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <string_view>

#include "engine/application.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/frame.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/die_actions.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/platform/display_settings.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/game_options.h"
#include "runlogic/ui/developer/action_queue_inspector.h"
#include "runlogic/ui/developer/developer_panel.h"
#include "runlogic/ui/developer/log_uploader.h"
#include "runlogic/ui/screens/run_setup/run_setup_screen.h"
#include "runlogic/ui/screens/run_setup/run_start_panel.h"
#include "scenes/scenes.h"
#include "support/scene_drive_kit.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

// What the drive types into the panel's fields: names that the tables know.
constexpr std::string_view kRelic = "ThirdThrowEffect";
constexpr std::string_view kConsumable = "Nudge";
constexpr std::string_view kGear = "OnceValue";
constexpr std::string_view kEncounter = "cold-beacon-0";
/// A die of the board's own, never of the party.
constexpr std::string_view kBoardDie = "DieKind075";
/// Party dice, the first of which that the party lacks is added and removed again.
constexpr std::string_view kSpareDice[] = {"DieKind005", "DieKind006", "DieKind007", "DieKind008"};
/// Long enough for a queued effect or command to play out on the board.
constexpr float kSettleSeconds = 3;
/// Where the inspector's one button stands, inside its panel's top left corner once it is shown.
constexpr Vec2 kInspectorButtonInset{40, 10};
/// Longer than the upload of a short log to this machine takes.
constexpr float kUploadSeconds = 10;

/// Takes one request on the loopback address and answers it, for the log upload: the address that the build's
/// setting names is this one while the drive runs.
class LogReceiver {
 public:
  LogReceiver() {
    setenv("no_proxy", "*", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), size);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/logs";
    request = std::async(std::launch::async, &LogReceiver::Serve, this);
  }
  ~LogReceiver() {
    shutdown(listener, SHUT_RDWR);
    if (request.valid()) request.wait();
    close(listener);
  }

  bool Received() const { return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

  std::string url;
  std::future<std::string> request;

 private:
  /// The head of the request, up to its blank line, and then as many bytes of body as it announces.
  std::string Serve() const {
    const int client = accept(listener, nullptr, nullptr);
    if (client < 0) return {};
    std::string text;
    for (char byte = 0; !text.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;) text += byte;
    constexpr std::string_view kLength = "Content-Length: ";
    const size_t at = text.find(kLength);
    long remaining = at == std::string::npos ? 0 : std::atol(text.c_str() + at + kLength.size());
    for (char byte = 0; remaining > 0 && recv(client, &byte, 1, 0) == 1; --remaining) text += byte;
    constexpr std::string_view kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    send(client, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
    close(client);
    return text;
  }

  const int listener = socket(AF_INET, SOCK_STREAM, 0);
};

/// Clicks the button of that caption; other objects of the run may share its name, so only buttons are looked at.
void Press(std::string_view caption) {
  const auto button = FindObjectsOfType<Button>().Find([caption](const Ref<Button>& each) {
    return each->GetGameObject()->ActiveInHierarchy() && each->GetGameObject()->name == caption;
  });
  if (button) Click(button);
  Frames(1);
}

/// Types into a field as a player does: a click on it, then the keys.
bool Type(const Ref<InputField>& field, std::string_view text) {
  Click(field);
  Frames(1);
  TypeText(text);
  Frames(1);
  return field->GetText() == text;
}

bool Settled() { return GameManager::Instance()->CanInteract() && !ActionQueue::Instance()->IsBusy(); }

/// From the run set-up that is shown: its start button, then the run start panel's first button.
bool StartFromTheSetUp(Checks& checks) {
  Ref<RunSetupButtons> setup;
  checks.Expect(
      RunUntilTrue([&] { return (setup = FindObjectOfType<RunSetupButtons>()) && IsReachable(setup->thirdButton); },
                   kMostLoadingSeconds),
      "the run set-up shows its start button");
  if (!setup) return false;
  Click(setup->thirdButton);
  const Ref<RunStartPanel> start = AwaitRunStartPanel(checks, "the set-up's run opens on its start panel");
  if (!start) return false;
  // The panel's buttons answer once its fade is over; a click beside them ends the fade.
  ClickAt({Screen::Size().x / 2, Screen::Size().y - 10});
  Frames(1);
  Click(start->newRunButton);
  return true;
}

/// The cheats of the run that has just started, once the run lets the hands act.
Ref<DeveloperPanel> CheatsOfTheRun(Checks& checks) {
  checks.Expect(RunUntilTrue([] { return RunManager::Instance()->isActive && Settled(); }, kMostLoadingSeconds),
                "the developer's run starts and settles");
  const auto panel = FindObjectOfType<DeveloperPanel>(true);
  checks.Expect(panel && !panel->GetGameObject()->ActiveSelf(), "a developer's run holds the cheats, hidden");
  return panel;
}

void DriveCoins(Checks& checks) {
  const auto run = RunManager::Instance();
  const int coins = run->coins;
  Press("Coins +1");
  Press("Coins +8");
  checks.Expect(run->coins == coins + 9, "the two coin buttons add one coin and eight");
  Press("Coins -1");
  Press("Coins -8");
  checks.Expect(run->coins == coins, "the two spending buttons take them away again");
  const int points = run->metaPoints;
  Press("Point +1");
  checks.Expect(run->metaPoints == points + 1, "the point button adds one point");
}

/// A spare die joins the party and leaves it; while it is there, it is upgraded twice and given gear.
void DriveDice(Checks& checks, DeveloperPanel& panel) {
  const auto party = DiceInventory::Instance();
  std::string_view spare = kSpareDice[0];
  for (std::string_view name : kSpareDice) {
    if (!party->FindByDefinitionName(name)) {
      spare = name;
      break;
    }
  }
  checks.Expect(Type(panel.dieNameInput, spare), "a die's name can be typed into its field");
  Press("Add die");
  const auto die = party->FindByDefinitionName(spare);
  checks.Expect(die && panel.dieNameInput->GetText().empty(), "Add die brings the named die into the party");
  if (!die) return;

  Type(panel.upgradeInput, spare);
  Press("Upgrade 1");
  checks.Expect(die->level == 1 && panel.upgradeInput->GetText().empty(), "Upgrade 1 gives the die its first upgrade");
  Type(panel.upgradeInput, spare);
  Press("Upgrade 2");
  checks.Expect(die->level == 2, "Upgrade 2 gives it the second");

  Type(panel.gearNameInput, kGear);
  Type(panel.gearOwnerInput, spare);
  Press("Give gear");
  checks.Expect(die->gear && die->gear->definition->key == kGear, "Give gear puts the named gear on the named die");

  Type(panel.dieNameInput, spare);
  Press("Remove die");
  checks.Expect(!party->FindByDefinitionName(spare), "Remove die takes it out of the party");
}

/// The three face tests work on one die of the party, which the drive adds first.
void DriveFaceTests(Checks& checks, DeveloperPanel& panel) {
  const auto party = DiceInventory::Instance();
  if (!party->FindByDefinitionName(DeveloperPanel::kFixedDieName)) {
    Type(panel.dieNameInput, DeveloperPanel::kFixedDieName);
    Press("Add die");
  }
  const auto die = party->FindByDefinitionName(DeveloperPanel::kFixedDieName);
  checks.Expect(static_cast<bool>(die), "the face tests' die joins the party");
  if (!die) return;
  Ref<DieFace> previous;
  for (const char* caption : {"Faces 1", "Faces 2", "Faces 3"}) {
    Press(caption);
    const auto& faces = die->currentFaces;
    const Ref<DieFace> first = faces.IsEmpty() ? nullptr : faces.First();
    checks.Expect(first && first != previous && faces.All([&](const Ref<DieFace>& face) { return face == first; }),
                  std::string(caption) + " fills every face of the die with one face of its own");
    previous = first;
  }
  Type(panel.dieNameInput, DeveloperPanel::kFixedDieName);
  Press("Remove die");
}

void DriveInventories(Checks& checks, DeveloperPanel& panel) {
  const auto relics = RelicInventory::Instance();
  Type(panel.relicIdInput, kRelic);
  Press("Add relic");
  checks.Expect(static_cast<bool>(relics->FindHeld(kRelic)), "Add relic gives the named relic");
  Press("Remove relic");
  checks.Expect(!relics->FindHeld(kRelic), "Remove relic takes it away");

  const auto consumables = ConsumableInventory::Instance();
  const int carried = consumables->Count();
  Type(panel.consumableIdInput, kConsumable);
  Press("Add consumable");
  checks.Expect(consumables->Count() == carried + 1, "Add consumable gives one of the named kind");

  const int dice = DiceInventory::Instance()->party.Count();
  Press("Random party");
  const auto& party = DiceInventory::Instance()->party;
  checks.Expect(party.Count() == DiceInventory::kRunCapacity && party.Count() >= dice &&
                    party.All([](const Ref<Die>& die) { return static_cast<bool>(die->gear); }),
                "Random party fills the party with dice that carry gear");
}

void DriveSwitchesAndView(Checks& checks, DeveloperPanel& panel) {
  const auto game = GameManager::Instance();
  Click(panel.toggleA);
  Frames(1);
  checks.Expect(game->chooseThrownFaces, "the first switch lets the thrown faces be chosen");
  Click(panel.toggleA);
  Click(panel.toggleB);
  Frames(1);
  checks.Expect(!game->chooseThrownFaces && game->dialoguesDisabled, "the second switch silences the speech");
  Click(panel.toggleB);
  Frames(1);

  const Ref<Slider> slider = panel.fieldOfViewSlider;
  const float before = slider->Value();
  const Vec2 middle = ScreenPointOf(slider);
  const float reach = slider->GetTransform().As<RectTransform>()->Size().x / 3;
  DragMouse(middle, middle + Vec2{before > (slider->minValue + slider->maxValue) / 2 ? -reach : reach, 0});
  checks.Expect(slider->Value() != before && DisplaySettings::Instance()->fieldOfView == slider->Value() &&
                    panel.fieldOfViewLabel->GetText().starts_with(DeveloperPanel::kFieldOfViewPrefix),
                "the slider sets the field of view and shows it");

  const auto dialogue = DialogueManager::Instance();
  Press("Speech");
  checks.Expect(dialogue->IsBusy() || !dialogue->IsQueueEmpty(), "Speech queues the test line");
  RunUntilTrue([&] { return !dialogue->IsBusy() && dialogue->IsQueueEmpty(); }, kSettleSeconds);
  if (dialogue->IsBusy()) dialogue->Stop();
  LogReceiver receiver;
  Files::Write(Files::Combine(Files::DataFolder(), LogUploadSettings::kFileName),
               Json::Object({{"Url", receiver.url}}).Dump());
  Press("Upload log");
  checks.Expect(RunUntilTrue([&] { return receiver.Received(); }, kUploadSeconds) &&
                    receiver.request.get().starts_with("POST /logs"),
                "Upload log sends the log files to the address of the build's setting");
  RunFor(1);
}

Ref<Cell> CellWithDie(const Board& board, std::string_view name) {
  return board.cells.Find([name](const Ref<Cell>& cell) {
    const auto die = cell->OccupantDie();
    return die && die->Key() == name;
  });
}

/// The named encounter's board: a board die comes and goes, an effect page drops items on a cell, and the command
/// page commands the die on one.
void DriveBoardPages(Checks& checks, DeveloperPanel& panel) {
  Type(panel.encounterIdInput, kEncounter);
  Press("Start encounter");
  const auto encounter = EncounterController::Instance();
  checks.Expect(RunUntilTrue(
                    [&] {
                      return encounter->isActive && encounter->currentRecord &&
                             encounter->currentRecord->definition->id == kEncounter && Settled();
                    },
                    kMostLoadingSeconds),
                "Start encounter begins the named encounter");

  // A die of the board's own kinds goes onto the board rather than into the party.
  Type(panel.dieNameInput, kBoardDie);
  Press("Add die");
  checks.Expect(RunUntilTrue([&] { return CellWithDie(*panel.board, kBoardDie) && Settled(); }, kSettleSeconds),
                "Add die sets a board die on the board");

  for (int page = 0; page < 3; ++page) {
    Press("Effect " + std::to_string(page + 1));
    checks.Expect(panel.pages[page]->ActiveSelf() && panel.effectKind == page + 1,
                  "each effect button shows its own page of cells");
  }
  const auto empty = panel.board->cells.Find([](const Ref<Cell>& cell) { return !cell->OccupantDie(); });
  const int items = empty ? empty->CountItems(true) : 0;
  if (empty) Click(panel.pages[2]->GetTransform()->GetChild(panel.board->cells.IndexOf(empty))->GetGameObject());
  RunFor(kSettleSeconds);
  checks.Expect(empty && empty->CountItems(true) > items,
                "a cell of an effect page drops that effect on the board's cell");

  Press("Commands");
  checks.Expect(panel.commandMode && panel.effectKind == 0 && !panel.pages[2]->ActiveSelf(),
                "the command button turns the effects off and shows its page");
  const auto occupied = CellWithDie(*panel.board, kBoardDie);
  const auto die = occupied ? occupied->OccupantDie() : nullptr;
  const auto commanded = [&] {
    return ActionQueue::Instance()->Roots().Any([&](const Ref<GameAction>& action) {
      const auto command = action.As<DieCommandAction>();
      return command && command->targetDie == die;
    });
  };
  const bool before = commanded();
  if (occupied) Click(panel.pages[3]->GetTransform()->GetChild(panel.board->cells.IndexOf(occupied))->GetGameObject());
  RunFor(kSettleSeconds);
  checks.Expect(die && !before && commanded(), "a cell of the command page commands the die that stands on it");

  Type(panel.dieNameInput, kBoardDie);
  Press("Remove die");
  checks.Expect(RunUntilTrue([&] { return !CellWithDie(*panel.board, kBoardDie); }, kSettleSeconds),
                "Remove die takes the board die off the board");
}

/// F2 brings the action tree down and takes it away; its button hooks it to the queue again.
void DriveInspector(Checks& checks) {
  const auto inspector = FindObjectOfType<ActionQueueInspector>();
  checks.Expect(static_cast<bool>(inspector), "a developer's run holds the action tree");
  if (!inspector) return;
  PressKey(Key::F2);
  Frames(1);
  checks.Expect(inspector->shown && !inspector->list.IsEmpty(), "F2 shows the action tree, a row for each action");
  const auto queue = ActionQueue::Instance();
  queue->onEnqueued = {};
  ClickAt({inspector->lengths[0] + kInspectorButtonInset.x,
           Screen::Height() - inspector->lengths[1] - kInspectorButtonInset.y});
  Frames(1);
  checks.Expect(static_cast<bool>(queue->onEnqueued), "its button hooks the tree to the queue again");
  PressKey(Key::F2);
  Frames(1);
  checks.Expect(!inspector->shown, "F2 again hides it");
}

}  // namespace

void DriveCheats(Checks& checks) {
  const auto panel = CheatsOfTheRun(checks);
  if (!panel) return;
  Press("Cheats");
  checks.Expect(panel->GetGameObject()->ActiveSelf(), "the Cheats button opens the panel");
  DriveCoins(checks);
  DriveDice(checks, *panel);
  DriveFaceTests(checks, *panel);
  DriveInventories(checks, *panel);
  DriveSwitchesAndView(checks, *panel);
  DriveBoardPages(checks, *panel);
  DriveInspector(checks);
  Press("Close");
  checks.Expect(!panel->GetGameObject()->ActiveSelf(), "Close hides the panel");
  Press("Cheats");
  Press("Win");
  checks.Expect(RunUntilTrue([] { return !RunManager::Instance()->isActive; }, kMostLoadingSeconds),
                "Win ends the run as won");
}

void DriveTutorialSkip(Checks& checks) {
  LoadFirstScene(scene_names::kRunSetup);
  if (!StartFromTheSetUp(checks) || !CheatsOfTheRun(checks)) return;
  Press("Cheats");
  Press("Skip the tutorial");
  checks.Expect(RunUntilTrue([] { return !RunManager::Instance()->isActive; }, kMostLoadingSeconds) &&
                    GameManager::Instance()->options->tutorialDone,
                "Skip the tutorial marks it done and ends the run");
}

}  // namespace pebblor
