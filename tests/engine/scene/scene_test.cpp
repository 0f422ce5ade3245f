/*
 * Runs the life of game objects and components through real frames: waking, starting, updating,
 * destruction, prefabs, routines, transforms, scene loads and labelled resources. Witness
 * components write the messages they get into one shared journal, and tests compare it in order,
 * so both a missing message and a wrong order fail. A reset hook empties the journal between
 * tests. Destroy, Scenes::Load and Start take effect within a frame, so a test has to run one
 * between the request and the check.
 */
#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/animation/tweens.h"
#include "engine/scene/prefab.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> journal;
const OnReset resetJournal([] { journal.clear(); });

std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

/// Writes down the messages that it gets.
struct Witness : Component {
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override {
    Note("destroy");
    // Runs after the note, so what the callback spawns is written down behind this object's own
    // destroy. Only the unloading test sets it; elsewhere the callback is empty.
    whenDestroyed();
  }
  // The name is read when the message comes, which is how the prefab test can tell that waking
  // waits until the object has its final name.
  void Note(const char* what) const { journal.push_back(Name() + " " + what); }

  Routine Ticks() {
    // Counts before it first waits, so starting the routine gives one tick and each frame after it
    // one more.
    for (;; co_yield Wait::NextFrame()) ++ticks;
  }
  Routine Nap() { co_yield Wait::Seconds(0.5f); }
  Routine NapTwice() {
    co_yield Nap();
    co_yield Nap();
    ++ticks;
  }
  void Tick() { ++ticks; }

  int ticks = 0;
  Ref<Witness> partner;
  Callback<void()> whenDestroyed;
};

class Ticker : public Witness {
  void Update() override { ++ticks; }
};

template <class T = Witness>
Ref<T> Spawn(const std::string& name, Ref<Transform> parent = nullptr) {
  return GameObject::Create(name, parent)->AddComponent<T>();
}

void LoadNow(std::string_view scene) {
  Scenes::Load(scene);
  RunFrame();
}

TEST(Components, WakeAtTheirFirstActivationAndStartInTheOrderGiven) {
  const auto hidden = GameObject::Create("b");
  hidden->SetActive(false);
  // Nothing wakes on an inactive object, so startOrder is set well before the first start.
  hidden->AddComponent<Witness>()->startOrder = -1;
  Spawn("a");
  EXPECT_THAT(TakeJournal(), ElementsAre("a awake", "a enable"));
  hidden->SetActive(true);
  RunFrames(2);
  EXPECT_THAT(TakeJournal(), ElementsAre("b awake", "b enable", "b start", "a start"));
}

TEST(Components, UpdateOnlyWhileEnabledAndActive) {
  const auto parent = GameObject::Create("parent");
  const auto ticker = Spawn<Ticker>("ticker", parent->GetTransform());
  RunFrames(2);
  ticker->SetEnabled(false);
  RunFrame();
  parent->SetActive(false);
  // Now enabled itself but under an inactive parent, which stops Update just as well, so the count
  // stays at 2.
  ticker->SetEnabled(true);
  RunFrame();
  EXPECT_EQ(ticker->ticks, 2);
  parent->SetActive(true);
  RunFrame();
  EXPECT_EQ(ticker->ticks, 3);
}

TEST(Components, AreDestroyedAtTheEndOfTheFrameAndKeepTheirFields) {
  const auto parent = Spawn("parent");
  const auto child = Spawn("child", parent->GetTransform());
  child->ticks = 7;
  Destroy(parent->GetGameObject());
  // Asking twice must not give a second round of messages; the last four in the journal would show
  // it.
  Destroy(parent->GetGameObject());
  EXPECT_TRUE(child);
  RunFrame();
  // The Ref now tests false, yet its memory stays while it is held: the field can be read, and
  // what needs the host object throws.
  EXPECT_FALSE(child);
  EXPECT_EQ(child->ticks, 7);
  EXPECT_THROW(child->GetTransform(), Error);
  EXPECT_THAT(std::vector(journal.end() - 4, journal.end()),
              ElementsAre("parent disable", "child disable", "parent destroy", "child destroy"));
  EXPECT_THAT(FindObjectsOfType<Witness>(true), IsEmpty());
}

TEST(Components, AreFoundByTypeOldestFirstAcrossAdditionsDestructionsAndActivation) {
  const auto names = [](const auto& found) {
    std::vector<std::string> named;
    for (const auto& witness : found) named.push_back(witness->Name());
    return named;
  };
  const auto first = Spawn("first");
  const auto ticker = Spawn<Ticker>("ticker");
  EXPECT_THAT(names(FindObjectsOfType<Witness>()), ElementsAre("first", "ticker"));
  EXPECT_THAT(names(FindObjectsOfType<Ticker>()), ElementsAre("ticker"));
  const auto later = Spawn<Ticker>("later");
  Destroy(first->GetGameObject());
  EXPECT_THAT(names(FindObjectsOfType<Witness>()), ElementsAre("first", "ticker", "later"));
  RunFrame();
  const auto last = Spawn<Ticker>("last");
  ticker->GetGameObject()->SetActive(false);
  EXPECT_THAT(names(FindObjectsOfType<Witness>()), ElementsAre("later", "last"));
  EXPECT_THAT(names(FindObjectsOfType<Ticker>(true)), ElementsAre("ticker", "later", "last"));
  EXPECT_EQ(FindObjectOfType<Ticker>(), later);
}

TEST(Components, StayInCreationOrderWhileManyDieAndTheDeadAreFreedAtTheFrameEnd) {
  // Deaths come in waves, at the frame's end and at once, and new components come between, so the list of all
  // components is closed up several times under searches by type and by name.
  std::vector<Ref<Witness>> living;
  std::vector<WeakRef<Witness>> dead;
  int made = 0;
  for (int wave = 0; wave < 6; ++wave) {
    for (int i = 0; i < 30; ++i) {
      living.push_back(i % 3 ? Spawn("w" + std::to_string(made++)) : Spawn<Ticker>("w" + std::to_string(made++)));
    }
    std::vector<Ref<Witness>> kept;
    for (std::size_t i = 0; i < living.size(); ++i) {
      // Keeps every fourth one, shifted by one each wave: of the first 30 those at 0, 4 and up to
      // 28, eight in all, and in the next wave those at 3, 7 and so on.
      if ((i + wave) % 4 == 0) {
        kept.push_back(living[i]);
        continue;
      }
      dead.push_back(living[i]);
      // Those at odd places go with their object at the frame's end, those at even places go at
      // once as components.
      if (i % 2) {
        Destroy(living[i]->GetGameObject());
      } else {
        DestroyImmediate(living[i]);
      }
    }
    // Drops the last strong references held here to the dead; from now on the test holds them only
    // weakly, so Exists tells whether the engine still keeps them.
    living = kept;
    TakeJournal();
    RunFrame();
    std::vector<std::string> expected;
    for (const auto& witness : living) expected.push_back(witness->Name());
    std::vector<std::string> found;
    for (const auto& witness : FindObjectsOfType<Witness>()) found.push_back(witness->Name());
    EXPECT_EQ(found, expected) << "wave " << wave;
    EXPECT_EQ(GameObject::Find(living.back()->Name()), living.back()->GetGameObject());
    EXPECT_EQ(FindObjectsOfType<Ticker>().size(),
              std::count_if(living.begin(), living.end(), [](const auto& w) { return w.template Is<Ticker>(); }));
  }
  // The frame lists let go of the last ones as the next frame begins.
  RunFrame();
  EXPECT_TRUE(std::none_of(dead.begin(), dead.end(), [](const auto& witness) { return witness.Exists(); }));
}

TEST(Components, MadeWithoutAHostTestFalseButAreCallable) {
  const auto loose = New<Witness>();
  loose->Tick();
  EXPECT_FALSE(loose);
  EXPECT_EQ(loose->ticks, 1);
}

TEST(Prefabs, WakeOnlyOnceTheyAreWired) {
  const auto prefab = MakePrefab("pair", [](Ref<Transform> parent) {
    const auto root = Spawn("unnamed", parent);
    // The partner is switched off before the prefab wakes, so it has no messages of its own, and
    // the root wakes under the prefab's name.
    root->partner = Spawn("asleep", root->GetTransform());
    root->partner->GetGameObject()->SetActive(false);
    return root;
  });
  EXPECT_TRUE(Instantiate<Witness>(prefab)->partner);
  EXPECT_THAT(journal, ElementsAre("pair awake", "pair enable"));
}

TEST(Routines, NestWaitAndEndWithTheirObject) {
  const auto napper = Spawn("napper");
  const auto nap = napper->StartCoroutine(napper->NapTwice());
  // Two naps of 0.5 seconds end at 1.0: not yet at 0.9, but by 1.1.
  RunSeconds(0.9f);
  EXPECT_FALSE(nap->IsDone());
  RunSeconds(0.2f);
  EXPECT_EQ(napper->ticks, 1);

  const auto ticker = Spawn("ticker");
  ticker->StartCoroutine(ticker->Ticks());
  RunFrames(2);
  // Switching the object off ends the routine and switching it on does not bring it back: one tick
  // at the start and two frames make 3, and it stays there.
  ticker->GetGameObject()->SetActive(false);
  ticker->GetGameObject()->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(ticker->ticks, 3);
}

TEST(Routines, RepeatedCallsGoOnUntilCancelled) {
  const auto witness = Spawn("witness");
  witness->InvokeRepeating({witness, &Witness::Tick}, 0.1f, 0.5f);
  // Calls come at 0.1, 0.6 and 1.1; the next would come at 1.6, after the cancel.
  RunSeconds(1.2f);
  witness->CancelInvoke({witness, &Witness::Tick});
  RunSeconds(1);
  EXPECT_EQ(witness->ticks, 3);
}

TEST(Transforms, ReparentWithOrWithoutTheWorldPose) {
  const auto parent = GameObject::Create("parent")->GetTransform();
  parent->SetPositionAndRotation({1, 0, 0}, Euler(0, 90, 0));
  parent->SetLocalScale(kOne * 2.0f);
  // Without the world pose, the local (0, 0, 1) is doubled, turned to (2, 0, 0) and moved by 1 to
  // (3, 0, 0).
  for (const auto& [keep, expected] : {std::pair{true, Vec3(0, 0, 1)}, {false, Vec3(3, 0, 0)}}) {
    const auto child = GameObject::Create("child")->GetTransform();
    child->SetPosition(kForward);
    child->SetParent(parent, keep);
    EXPECT_LT(Distance(child->Position(), expected), 1e-5f) << keep;
  }
  // A transform under its own child would close a ring that no walk to the root could leave.
  EXPECT_THROW(parent->SetParent(parent->GetChild(0)), Error);
}

/// The world pose worked out afresh, by a walk from the root that keeps nothing.
struct FreshPose {
  explicit FreshPose(Ref<Transform> transform) {
    std::vector<Ref<Transform>> chain;
    // Puts each parent in front, so the chain runs from the root down to the transform; the
    // products below need that order.
    for (auto step = transform; step; step = step->Parent()) chain.insert(chain.begin(), step);
    rotation = chain[0]->LocalRotation();
    matrix = chain[0]->LocalMatrix();
    for (std::size_t i = 1; i < chain.size(); ++i) {
      rotation = rotation * chain[i]->LocalRotation();
      matrix = matrix * chain[i]->LocalMatrix();
    }
    // A root has no parent to go through, and size() - 2 would wrap around for it.
    position = chain.size() > 1 ? chain[chain.size() - 2]->TransformPoint(transform->LocalPosition())
                                : transform->LocalPosition();
  }

  Vec3 position;
  Quat rotation;
  Mat4 matrix;
};

TEST(Transforms, KeepTheirWorldPoseOnlyUntilTheyOrOneAboveMovesOrTheirParentChanges) {
  const auto top = GameObject::Create("top")->GetTransform();
  const auto middle = GameObject::Create("middle", top)->GetTransform();
  const auto leaf = GameObject::Create("leaf", middle)->GetTransform();
  const auto other = GameObject::Create("other")->GetTransform();
  leaf->SetLocalPosition({1, 0, 0});
  other->SetLocalPosition({0, 5, 0});
  // Each step moves something after the leaf's pose was asked for; at first only the leaf's position is kept, so the
  // move of the top must also reach below a parent that kept nothing.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"top moved", [&] { top->SetLocalPosition({0, 0, 2}); }},
      {"middle scaled", [&] { middle->SetLocalScale(Vec3(3)); }},
      {"top turned", [&] { top->SetLocalRotation(Euler(0, 90, 0)); }},
      {"leaf moved in the world", [&] { leaf->SetPosition({4, 4, 4}); }},
      {"middle under another", [&] { middle->SetParent(other, false); }},
      {"the other moved", [&] { other->Translate({0, -1, 0}); }},
      {"leaf under the top, keeping its place", [&] { leaf->SetParent(top); }},
      {"top turned again", [&] { top->Rotate({0, 0, 30}); }},
      {"top switched off and moved, then on",
       [&] {
         top->GetGameObject()->SetActive(false);
         top->SetLocalScale(Vec3(0.5f));
         top->GetGameObject()->SetActive(true);
       }},
  };
  for (const auto& [step, move] : steps) {
    // The checks of the step before have kept the rotation and the matrix, up the tree.
    const Vec3 before = leaf->Position();
    move();
    const FreshPose fresh(leaf);
    EXPECT_EQ(leaf->Position(), fresh.position) << step;
    EXPECT_EQ(leaf->Rotation(), fresh.rotation) << step;
    EXPECT_EQ(leaf->LocalToWorld(), fresh.matrix) << step;
    // The step's text chooses this check, so rewording it without "keeping" would drop the check
    // silently.
    if (std::string_view(step).find("keeping") != std::string_view::npos) {
      EXPECT_LT(Distance(leaf->Position(), before), 1e-5f);
    }
  }
}

TEST(Scenes, WaitForActivationAndSpareWhatIsKept) {
  Scenes::Register("next", [] { Spawn("new"); });
  const auto kept = Spawn("kept");
  KeepAcrossScenes(kept->GetGameObject());
  const auto old = Spawn("old");
  const auto load = Scenes::LoadAsync("next");
  load->allowActivation = false;
  // With activation held back the load waits at kReadyProgress, and the old scene is left in
  // place.
  RunFrames(5);
  EXPECT_EQ(load->Progress(), SceneLoad::kReadyProgress);

  journal.clear();
  load->allowActivation = true;
  RunFrames(2);
  EXPECT_THAT(journal, ElementsAre("old disable", "old destroy", "new awake", "new enable", "new start"));
  EXPECT_TRUE(kept);
  // After an unload even this throws, while a component gone through Destroy can still have its
  // fields read.
  EXPECT_THROW(old->Tick(), Error);
}

TEST(Scenes, WhatIsCreatedWhileUnloadingGoesTooAndNeverStarts) {
  Scenes::Register("empty", [] {});
  const auto first = Spawn("first");
  // The second goes after the first has got its OnDestroy, yet the first must still test true
  // then; otherwise the name would be "too late".
  Spawn("second")->whenDestroyed = Unowned([first] { Spawn(first ? "late" : "too late"); });
  RunFrame();
  journal.clear();
  LoadNow("empty");
  RunFrame();
  EXPECT_THAT(journal, ElementsAre("first disable", "second disable", "first destroy", "second destroy", "late awake",
                                   "late enable", "late disable", "late destroy"));
}

TEST(Scenes, WorkThatOutlivesItsSceneIsHarmless) {
  Scenes::Register("empty", [] {});
  Event<void()> event;
  Routine routine;
  {
    const auto handler = Spawn("handler");
    event.Add({handler, &Witness::Tick});
    Tweens::DelayedCall(0.5f, {handler, &Witness::Tick});
    routine = Spawn("pinned")->Ticks();
  }
  LoadNow("empty");
  event.Raise();
  EXPECT_TRUE(routine.Step());
  RunSeconds(1);
}

TEST(Scenes, LeakNothingEvenWithCycles) {
  Scenes::Register("cyclic", [] {
    const auto one = Spawn("one");
    // The two hold each other, so counting references alone would never free them.
    one->partner = Spawn("other");
    one->partner->partner = one;
  });
  LoadNow("cyclic");
  // The count is taken with one copy of the scene loaded, so each later load must free as much as
  // it makes.
  const size_t inUse = DescribeObjectsInUse().size();
  for (int i = 0; i < 100; ++i) LoadNow("cyclic");
  EXPECT_EQ(DescribeObjectsInUse().size(), inUse);
}

TEST(Resources, LabelsCompleteOnALaterFrameEvenWhenEmpty) {
  Resources::AddToLabel("notes", New<TextAsset>("note", "text"));
  const auto note = [](Ref<Asset> asset) { journal.push_back(asset->name); };
  const auto notes = Resources::LoadLabel("notes", note);
  const auto nothing = Resources::LoadLabel("nothing", note);
  EXPECT_FALSE(notes->IsDone());
  RunFrame();
  EXPECT_TRUE(notes->IsDone() && nothing->IsDone());
  EXPECT_THAT(journal, ElementsAre("note"));
}

}  // namespace
}  // namespace pebblor
