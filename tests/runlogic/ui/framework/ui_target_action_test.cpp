/*
 * Checks the order in which queued actions call their handlers: one created under a parent runs
 * right after that parent, ahead of an action queued earlier. Handlers write their names in a
 * shared book and dismiss themselves.
 */
#include "runlogic/ui/framework/ui_target_action.h"

#include "engine/core/text.h"
#include "runlogic/actions/action_queue.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

/// Notes its name when its turn comes, and leaves.
class Visitor : public UiTargetActionHandler {
 public:
  FloatCoroutine React(Ref<GameAction>) override {
    guestBook->Add(Name());
    Dismiss();
    co_return;
  }

  Ref<SharedList<std::string>> guestBook;
};

TEST(UiTargetAction, EachHandlerAnswersOnlyItsOwnTurnAndThenLeaves) {
  const auto guestBook = New<SharedList<std::string>>();
  List<Ref<Visitor>> visitors;
  for (const char* name : {"Child", "Later", "Parent"}) {
    visitors.Add(GameObject::Create(name)->AddComponent<Visitor>());
    visitors.Last()->guestBook = guestBook;
    ActionQueue::Instance()->RegisterReactor(visitors.Last());
  }
  const auto parent = UiTargetAction::Create(visitors[2], nullptr);
  UiTargetAction::Create(visitors[1], nullptr);
  // Created last, yet it answers before Later because it hangs from the parent's action.
  UiTargetAction::Create(visitors[0], parent);
  RunSeconds(1);
  EXPECT_EQ(Join(*guestBook, " "), "Parent Child Later");
  // A dismissed handler's reference tests false, and the queue no longer lists it as a reactor.
  EXPECT_FALSE(visitors[0]);
  EXPECT_TRUE(ActionQueue::Instance()->Reactors().IsEmpty());
}

}  // namespace
}  // namespace pebblor
