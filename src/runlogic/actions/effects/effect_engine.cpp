/*
 * Turns effect names into codes, carries out a code by its table row, and settles coin gambles.
 * `Execute` goes through the families in a fixed order and stops at the first row with the code,
 * so a second row for it would never run. A code without a row does nothing and reports nothing.
 */
#include "runlogic/actions/effects/effect_engine.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "runlogic/actions/effects/effect_call.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {

template <>
struct EnumRange<EffectCode> {
  // A code placed above `RequestRunLoss` lies outside this range until `kMax` is moved.
  static constexpr int kMin = static_cast<int>(EffectCode::None);
  static constexpr int kMax = static_cast<int>(EffectCode::RequestRunLoss);
};

namespace {

/// The codes that the tables cannot name.
constexpr EffectCode kUnnamedCodes[] = {
    EffectCode::AddRelicOfferUnnamed, EffectCode::RecordPlaceProgressAlt, EffectCode::Kind6EffectsOverCells,
    EffectCode::Reserved134,          EffectCode::EffectsOverCellsPlain,  EffectCode::Reserved150,
};

float ReadOdds(const std::string& parameters, std::string_view key) {
  const float value = GameUtils::GetTaggedValue<float>(parameters, key);
  Log::Debug("Gamble {}: {}", key, value);
  return value;
}

}  // namespace

EffectCode EffectEngine::ParseEffectName(std::string_view name) {
  const EffectCode code = TryParseEnum<EffectCode>(name).value_or(EffectCode::None);
  // The enumeration's parser also takes numbers, which are no names.
  const bool isName = EnumName(code) == name && !name.empty() && name.front() >= 'A';
  // Codes listed in `kUnnamedCodes` become `None` here, but `Execute` still accepts them from a
  // caller that has the code itself.
  return isName && std::count(std::begin(kUnnamedCodes), std::end(kUnnamedCodes), code) == 0 ? code : EffectCode::None;
}

void EffectEngine::Execute(EffectCode code, const std::string& parameters, const EffectContext& context) {
  // An effect may replace the very entry that the caller's text belongs to.
  const std::string ownParameters = parameters;
  for (const auto family : {ItemEffects(), DiceEffects(), RunEffects(), InventoryEffects(), EncounterEffects()}) {
    for (const EffectRow& row : family) {
      if (row.code == code) return row.execute(EffectCall(ownParameters, context));
    }
  }
}

bool EffectEngine::TrySpendCoins(int stake, const std::string& parameters) {
  const Ref<RunManager> run = RunManager::Instance();
  if (run->coins < stake) return false;
  const float chance = ReadOdds(parameters, EffectParam::kChance);
  const float winFactor = ReadOdds(parameters, EffectParam::kWinFactor);
  const float keepOnLoss = ReadOdds(parameters, EffectParam::kKeepOnLoss);

  // The stake is paid first and the winnings are added to what is left: a stake of 10 with a
  // factor of 2.5 costs 10 and brings 25, a gain of 15.
  if (Random::Range(0.0f, 1.0f) < chance) {
    run->SpendCoins(stake);
    run->AddCoins(static_cast<int>(static_cast<float>(stake) * winFactor));
    return true;
  }
  // The cast drops the fraction in the player's favour: a stake of 10 with 0.25 kept gives 7.5, so
  // 7 coins are lost.
  run->SpendCoins(static_cast<int>((1.0f - keepOnLoss) * static_cast<float>(stake)));
  return false;
}

void EffectEngine::SignalStartSound() { PlayEffect(sounds::kVanish); }

void EffectEngine::SignalEndSound() { PlayEffect(sounds::kTwinkle); }

void EffectEngine::DropStartSound() { PlayEffect(sounds::kFall); }

void EffectEngine::DropEndSound() { PlayEffect(sounds::kRemoval); }

}  // namespace pebblor
