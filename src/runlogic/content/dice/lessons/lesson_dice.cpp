#include "runlogic/content/dice/lessons/lesson_dice.h"

#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/reacting_die.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/rules/tutorial/tinted_die_actor.h"
#include "runlogic/tutorial/encounter_tutorial.h"

namespace pebblor {
namespace {

/// The guide's lessons about the two ends of a row.
constexpr int kFirstEndLesson = 3;
constexpr int kSecondEndLesson = 4;

int Lesson() { return EncounterTutorial::Instance()->phase; }

bool IsLeftEnd(Ref<Cell> cell) { return cell && !cell->leftCell; }

bool IsRightEnd(Ref<Cell> cell) { return cell && !cell->rightCell; }

/// Its low faces grow ever likelier while the player keeps missing the point of a lesson.
class HelpfulDie : public ReactingDie<> {
 protected:
  List<int> GetAllowedFaces(Ref<RollRecord>) override { return nextFace != 0 ? OnlyFace(nextFace) : allowedFaces; }

  /// Adds one entry more than the last time.
  void FavourFacesUpTo(int highest) {
    ++extraCount;
    for (int i = 0; i < extraCount; ++i) allowedFaces.Add(Random::Range(1, highest + 1));
  }

  static bool RolledEmber(Ref<RollRecord> record) { return IsFace(record->faceRow, DieFace::kSpecialKeyA); }

  int nextFace = 0;  ///< The face of the next roll, or 0.

 private:
  List<int> allowedFaces = AllFaceNumbers();
  int extraCount = 0;
};

/// Its first throw at a right end in the first of those lessons makes its next roll a 1.
class DieKind143 final : public HelpfulDie {
  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    return IsOwnThrow(roll) && !firstLessonDone && Lesson() == kFirstEndLesson && IsRightEnd(roll->targetCell);
  }

  void AfterRoll(Ref<RollAction>) override {
    firstLessonDone = true;
    nextFace = 1;
  }

  void AfterRolledFace(Ref<RollRecord> record) override {
    nextFace = 0;
    const bool atWrongEnd = (Lesson() == kFirstEndLesson && IsLeftEnd(record->targetCell)) ||
                            (Lesson() == kSecondEndLesson && IsRightEnd(record->targetCell));
    if (atWrongEnd && RolledEmber(record)) FavourFacesUpTo(4);
  }

  bool firstLessonDone = false;
};

/// Its first throw at a left end in the first lesson makes its next roll a 4, and at a right end in the second a 3.
class DieKind144 final : public HelpfulDie {
  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    if (!IsOwnThrow(roll) || lessonsDone.Contains(Lesson())) return false;
    return (Lesson() == kFirstEndLesson && IsLeftEnd(roll->targetCell)) ||
           (Lesson() == kSecondEndLesson && IsRightEnd(roll->targetCell));
  }

  void AfterRoll(Ref<RollAction>) override {
    lessonsDone.Add(Lesson());
    nextFace = Lesson() == kFirstEndLesson ? 4 : 3;
  }

  void AfterRolledFace(Ref<RollRecord> record) override {
    nextFace = 0;
    const bool atWrongEnd = (Lesson() == kFirstEndLesson && IsRightEnd(record->targetCell)) ||
                            (Lesson() == kSecondEndLesson && IsLeftEnd(record->targetCell));
    if (atWrongEnd && !RolledEmber(record)) FavourFacesUpTo(3);
  }

  List<int> lessonsDone;
};

/// After a throw that passes its test, its next roll lands on one half of its faces. That waits while the guide is
/// granting free rolls.
class HalvedDie : public ReactingDie<> {
 protected:
  virtual List<int> Half() const { return {1, 2, 3, 1, 2, 3}; }

 private:
  void AfterRoll(Ref<RollAction>) override { forcing = true; }

  List<int> GetAllowedFaces(Ref<RollRecord>) override {
    if (!forcing || EncounterTutorial::Instance()->freeRolls != 0) return AllFaceNumbers();
    forcing = false;
    return Half();
  }

  bool forcing = false;
};

/// Rolls low after a throw anywhere but at a right end.
class DieKind152 final : public HalvedDie {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && !IsRightEnd(roll->targetCell); }
};

/// Rolls low after a throw into the second row.
class DieKind154 final : public HalvedDie {
  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    return IsOwnThrow(roll) && roll->targetCell && !roll->targetCell->nextRowCell;
  }
};

/// Rolls high after a throw that finds the two above where they belong: at a right end, and in the first row.
class DieKind153 final : public HalvedDie {
  template <class Kind>
  static Ref<Cell> CellOfPartner(Ref<TintedDieActor>& partner) {
    if (!partner) {
      const Ref<Kind> found = FindObjectOfType<Kind>();
      if (found) partner = found->actor.template As<TintedDieActor>();
    }
    return partner ? partner->cell : nullptr;
  }

  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    const Ref<Cell> endCell = CellOfPartner<DieKind152>(lowPartner);
    const Ref<Cell> rowCell = CellOfPartner<DieKind154>(rowPartner);
    return IsOwnThrow(roll) && IsRightEnd(endCell) && rowCell && !rowCell->previousRowCell;
  }

  List<int> Half() const override { return {4, 5, 6, 4, 5, 6}; }

  Ref<TintedDieActor> lowPartner;
  Ref<TintedDieActor> rowPartner;
};

/// A die of the first run, whose plain faces wear the colour of their item.
class TintedDie : public ReactingDie<> {
  void OnFacesRefreshed() override { TintBodyOf(*this); }
};

/// These two differ by their faces; their traits only describe what the faces drop.
class DieKind161 final : public TintedDie {};
class DieKind162 final : public TintedDie {};

/// Thrown last, drops a Dew on its cell. The guide steps in when the player keeps throwing it earlier.
class DieKind163 final : public TintedDie {
  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    if (!IsOwnThrow(roll)) return false;
    if (!roll->isLastThrow) EncounterTutorial::Instance()->NotifyCountA(++earlyThrows);
    return roll->isLastThrow;
  }

  void AfterRoll(Ref<RollAction> roll) override { QueueEffects(cell, StatusKind::Dew, 1, roll); }

  int earlyThrows = 0;
};

/// The helpers and the extras of the lessons, which have no trait.
class DieKind136 final : public DieCategory1 {};
class DieKind140 final : public Die {};
class DieKind142 final : public Die {};
class DieKind145 final : public Die {};
class DieKind148 final : public Die {};
class DieKind155 final : public Die {};
class DieKind160 final : public Die {};

}  // namespace

void TintBodyOf(const Die& die) {
  if (const auto body = die.actor.As<TintedDieActor>()) body->ApplyTints();
}

void AddLessonDice(DieTable& table) {
  table.Add<DieKind136>("DieKind136");
  table.Add<DieKind140>("DieKind140");
  table.Add<DieKind142>("DieKind142");
  table.Add<DieKind143>("DieKind143");
  table.Add<DieKind144>("DieKind144");
  table.Add<DieKind145>("DieKind145");
  table.Add<DieKind148>("DieKind148");
  table.Add<DieKind152>("DieKind152");
  table.Add<DieKind153>("DieKind153");
  table.Add<DieKind154>("DieKind154");
  table.Add<DieKind155>("DieKind155");
  table.Add<DieKind160>("DieKind160");
  table.Add<DieKind161>("DieKind161");
  table.Add<DieKind162>("DieKind162");
  table.Add<DieKind163>("DieKind163");
}

}  // namespace pebblor
