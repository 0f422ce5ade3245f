#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

/// A line that a tutorial or a tip speaks.
class TutorialText : public Object {
 public:
  std::string id;
  std::string key;
  std::string text;
};

/// What a die may remark on as it joins the party.
enum class RemarkSituation {
  None = 0,
  LoneGeode = 1,
  WonTogether = 2,
  LostTogether = 3,
  PartyFull = 4,
  OwnLine = 5,  ///< The remark of one kind of die.
  LoneQuartz = 6,
  AmberMeetsQuartz = 7,
  FlintMeetsQuartz = 8,
  PartyOfTwo = 9,
  AlmostFullWithFlint = 10,
};

/// A short line that a die says.
class DieRemark : public Object {
 public:
  std::string id;
  std::string text;
  RemarkSituation situation = RemarkSituation::None;
  std::string dieName;
};

/// A speaker who is neither a die nor a character. Rows of one name may differ by their conditions.
class DialogueDefinition : public Object {
 public:
  bool IsAvailable() const;

  std::string id;
  std::string title;  ///< The name shown.
  std::string name;
  Json condition;
};

/// The lines that the dialogue manager speaks.
class DialogueTable {
 public:
  static void LoadDialogues();
  static void LoadTutorialTexts();
  static void LoadDieRemarks();

  static Ref<TutorialText> GetTutorialText(std::string_view key);
  /// Whether the line has a text, and the speakers it needs are there.
  static bool IsLineValid(Ref<TutorialText> line);
  static bool CanBeSpoken(const std::string& text);
  static Ref<DieRemark> PickRemark(RemarkSituation situation);
  /// The remark of one kind of die. The party's own choice of a remark never names that situation, so no remark is
  /// looked up this way in play; the lookup stays for rows written for one die.
  static Ref<DieRemark> GetRemarkForDie(std::string_view dieName);
  static Ref<DialogueDefinition> FindDialogue(std::string_view name, bool ignoreCondition);

  static RowMap<TutorialText> tutorialTexts;
  static RowMap<DieRemark> dieRemarks;
  static RowMap<DialogueDefinition> dialogues;
};

}  // namespace pebblor
