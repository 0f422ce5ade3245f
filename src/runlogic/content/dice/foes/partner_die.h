#pragma once

#include "runlogic/content/dice/foes/foe_die.h"

namespace pebblor {

/// A foe that holds the die that was dismissed last, which its faces throw. Once a round it rolls after the throw of
/// any other die of the party.
class DieKind025 final : public FoeDie<> {
 public:
  /// The run variable that says whether it is upgraded.
  static constexpr std::string_view kUpgradeVariable = "specialDieUpgraded";

  /// Names the partner in a text, if there is one.
  std::string InsertPartnerName(const std::string& text) const { return partner ? ReplacePartnerToken(text) : text; }
  std::string ReplacePartnerToken(const std::string& text) const;
  void ResetReaction() { hasReacted = false; }
  // A roll of it under another action is `QueueRoll`, which every die offers, so it has no second name for that.

  void Bind(const DieBinding& binding) override;
  void ClearFaceOverrides() override;
  void OnRoundChanged(int round) override;
  void OnTurnStarted() override { ResetReaction(); }
  bool CanPostReactToRoll(Ref<RollAction> roll) override;
  std::string FormatDescription(const std::string& text) override { return InsertPartnerName(text); }
  std::string ExtraDescription() override;

  Ref<Die> partner;

 private:
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;
  std::string PartnerTitle() const;

  bool hasReacted = false;
};

}  // namespace pebblor
