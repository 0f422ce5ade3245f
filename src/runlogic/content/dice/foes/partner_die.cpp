/*
 * Looks up one die of the roster on binding and uses it twice: its throws never set off the
 * reaction, and its title fills the descriptions. CanPostReactToRoll lets a throw through only
 * while hasReacted is false, and AnswerRoll sets it. A new turn, a new round or cleared face
 * overrides open it again.
 */
#include "runlogic/content/dice/foes/partner_die.h"

#include "engine/core/text.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

/// The words that stand for the partner in a description, and the emphasis that they lose with it.
constexpr std::string_view kPartnerToken = "its captive";
constexpr std::string_view kMarkupFragments[] = {"<i>", "</i>"};
constexpr std::string_view kPartnerLabel = "DieCaptive";
constexpr std::string_view kNoPartnerLabel = "DieNoCaptive";

}  // namespace

void DieKind025::Bind(const DieBinding& binding) {
  Die::Bind(binding);
  AddTag(Cell::kBarredZone);
  const Ref<RunManager> run = RunManager::Instance();
  if (run->HasVariable(run_variables::kDismissedDie)) {
    partner = DiceInventory::Instance()->FindInRosterByName(run->GetVariable(run_variables::kDismissedDie));
  }
  // Without the variable, the level stays as Die::Bind left it.
  if (run->HasVariable(kUpgradeVariable)) ApplyUpgrade(run->IsVariableTrue(kUpgradeVariable) ? 1 : 0);
}

void DieKind025::ClearFaceOverrides() {
  Die::ClearFaceOverrides();
  ResetReaction();
}

void DieKind025::OnRoundChanged(int round) {
  Die::OnRoundChanged(round);
  ResetReaction();
}

bool DieKind025::CanPostReactToRoll(Ref<RollAction> roll) {
  // With no partner found, the throw of any party die passes this test.
  return SeesThrow(roll) && roll->sourceDie != partner && !hasReacted;
}

void DieKind025::AnswerRoll(Ref<GameAction> step, Ref<RollAction>) {
  Say();
  hasReacted = true;
  QueueRoll(step);
}

std::string DieKind025::PartnerTitle() const {
  return partner ? partner->definition->title : UiTextOf(kNoPartnerLabel);
}

std::string DieKind025::ReplacePartnerToken(const std::string& text) const {
  std::string plain = text;
  // The emphasis goes from the whole text, not only around the token, and before the title is put
  // in, so the title's own characters are left alone.
  for (std::string_view fragment : kMarkupFragments) plain = Replace(plain, fragment, "");
  return Replace(plain, kPartnerToken, PartnerTitle());
}

std::string DieKind025::ExtraDescription() { return Labelled(kPartnerLabel, PartnerTitle()); }

}  // namespace pebblor
