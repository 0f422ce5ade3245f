/*
 * Exercises two developer tools against a running engine: a panel that draws the action queue as
 * nested rows, and a coroutine that posts log files over HTTP. The panel tests build action trees
 * by hand or fire the queue's own callback, then read the resulting rows and layout values. The
 * upload tests work through real files in the data folder and a local server that hands back the
 * request it received. The log file is shared static state, so it is opened and closed explicitly
 * around the upload.
 */
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/die_actions.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/ui/developer/action_queue_inspector.h"
#include "runlogic/ui/developer/log_uploader.h"
#include "support/engine_test.h"
#include "support/one_shot_server.h"

namespace pebblor {
namespace {

Ref<GameAction> Action() { return New<CallbackAction>(); }

TEST(ActionQueueInspector, RowsAreAsTallAsTheirTreeAndShowCancelAndCurrent) {
  const auto inspector = GameObject::Create("Inspector")->AddComponent<ActionQueueInspector>();
  RunFrame();
  const auto parent = Action();
  const auto cancelled = Action();
  cancelled->SetCancelled(true);
  parent->children.Add(cancelled);
  parent->children.Add(Action());
  const ActionQueueInspector::Row row = inspector->BuildRow(parent);
  EXPECT_EQ(row.height, 60);
  ASSERT_EQ(row.children.Count(), 2);
  // Rows keep the order in which children were added, so index 0 is the cancelled action and turns
  // grey, while index 1 stays white.
  EXPECT_EQ(row.children[0].body, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(row.children[1].body, Color::kWhite);
  EXPECT_EQ(ActionQueueInspector::RowColour(New<RollAction>()), (Color{1, 0, 1, 1}));
  // Null is accepted and gets the same white as an ordinary action.
  EXPECT_EQ(ActionQueueInspector::RowColour(nullptr), Color::kWhite);
}

TEST(ActionQueueInspector, TheDebugKeyShowsAndHidesItAndQueueingRefreshesIt) {
  const auto inspector = GameObject::Create("Inspector")->AddComponent<ActionQueueInspector>();
  // The panel needs one frame before it can toggle. Until then the key press returns true and
  // changes nothing; afterwards it returns false.
  EXPECT_TRUE(inspector->OnInput(InputActionId::DebugPanel, {}, true, 0)) << "Not built yet";
  RunFrame();
  EXPECT_FALSE(inspector->OnInput(InputActionId::DebugPanel, {}, true, 0));
  EXPECT_TRUE(inspector->shown);
  EXPECT_GT(inspector->lengths[1], 0);
  inspector->OnInput(InputActionId::DebugPanel, {}, true, 0);
  EXPECT_FALSE(inspector->shown);
  EXPECT_EQ(inspector->lengths[1], -400);
  // Invoking the callback directly runs the refresh without adding an action, and it must work
  // while the panel is hidden.
  ActionQueue::Instance()->onEnqueued();
  EXPECT_EQ(inspector->list.Count(), ActionQueue::Instance()->Roots().Count());
}

TEST(LogUploader, ListsOnlyTheLogFilesAndSendsThemWithTheSetHeader) {
  const std::string folder = Files::Combine(Files::DataFolder(), "logs");
  const std::string log = Files::Combine(folder, "game.log");
  ASSERT_TRUE(Log::OpenFile(log));
  Files::Write(Files::Combine(folder, "notes.txt"), "not a log");
  Files::Write(Files::Combine(folder, "game.log.backup"), "left out");
  Files::Write(Files::Combine(folder, "game.log.old"), "left out");
  // In the game the log sits in the data folder, beside the upload's own settings.
  Files::Write(Files::Combine(folder, LogUploadSettings::kFileName), "left out");
  // The comparison is exact, so one extra match fails it; containing "game.log" is not enough when
  // another suffix follows.
  EXPECT_EQ(LogUploader::ListLogFiles(), List<std::string>{log});

  OneShotServer server("200 OK");
  // These settings go in the data folder itself, unlike the decoy of the same name in the logs
  // folder.
  Files::Write(Files::Combine(Files::DataFolder(), LogUploadSettings::kFileName),
               R"({"Url": ")" + server.url + R"(", "HeaderName": "X-Upload-Key", "HeaderValue": "secret"})");
  Log::CloseFile();
  Files::Write(log, R"({"line": 1})");
  ASSERT_TRUE(Log::OpenFile(Files::Combine(folder, "game.log")));
  Files::Write(log, R"({"line": 1})");
  // The inspector serves only as a component on which to start the coroutine.
  const auto host = GameObject::Create("Host")->AddComponent<ActionQueueInspector>();
  const auto upload = host->StartCoroutine(LogUploader::Upload());
  // The frames' clock runs far ahead of the wall's; the request's own time limit ends the wait.
  while (!upload->IsDone()) RunFrame();
  const std::string received = server.request.get();
  EXPECT_NE(received.find("X-Upload-Key: secret"), std::string::npos);
  EXPECT_NE(received.find(R"({"line": 1})"), std::string::npos);
  Log::CloseFile();
}

TEST(LogUploader, SendsNothingWithoutAnAddress) {
  const auto host = GameObject::Create("Host")->AddComponent<ActionQueueInspector>();
  const auto upload = host->StartCoroutine(LogUploader::Upload());
  RunFrame();
  // One frame must be enough here, because without a configured address there is no request to
  // wait for.
  EXPECT_TRUE(upload->IsDone());
}

}  // namespace
}  // namespace pebblor
