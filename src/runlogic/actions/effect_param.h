#pragma once

#include <string>
#include <string_view>

#include "engine/core/text.h"

/// The keys of an effect's parameter text, such as `kinds:[Ember,Dew],counts:[2,1],cells:[0,3]`.
///
/// A reader takes the first item that contains its key anywhere, so no key may occur inside another key, and none
/// should occur inside a value.
namespace pebblor::EffectParam {

inline constexpr std::string_view kAmount = "amount";
/// How many items of each of the listed kinds.
inline constexpr std::string_view kCounts = "counts";
inline constexpr std::string_view kKinds = "kinds";
/// Cell indices; none means every cell.
inline constexpr std::string_view kCells = "cells";
inline constexpr std::string_view kId = "id";
/// The items outlast the turn.
inline constexpr std::string_view kOption = "option";
inline constexpr std::string_view kMin = "min";
inline constexpr std::string_view kMax = "max";
inline constexpr std::string_view kScene = "scene";
inline constexpr std::string_view kMissingKind = "missingKind";
inline constexpr std::string_view kPresentKind = "presentKind";
inline constexpr std::string_view kApplyKind = "applyKind";
/// Every cell that qualifies, instead of a random one.
inline constexpr std::string_view kAll = "everyCell";
inline constexpr std::string_view kDieClass = "dieClass";
inline constexpr std::string_view kGearId = "gearId";
inline constexpr std::string_view kDieName = "dieName";
inline constexpr std::string_view kPhase = "phase";
/// Counted from 1.
inline constexpr std::string_view kOfferNumber = "offerNumber";
inline constexpr std::string_view kDivisor = "divisor";
inline constexpr std::string_view kMultiplier = "multiplier";
inline constexpr std::string_view kOverlayKey = "overlayKey";
inline constexpr std::string_view kCountTexts = "countTexts";
inline constexpr std::string_view kDirection = "direction";
inline constexpr std::string_view kChance = "chance";
inline constexpr std::string_view kWinFactor = "winFactor";
inline constexpr std::string_view kKeepOnLoss = "keepOnLoss";

// Read by the tables rather than by the effects.
/// The range of a deal's meta points; the highest itself is never drawn.
inline constexpr std::string_view kDealMin = "lowest";
inline constexpr std::string_view kDealMax = "highest";
inline constexpr std::string_view kPriceFactor = "priceFactor";
inline constexpr std::string_view kExtraValue = "extraValue";
inline constexpr std::string_view kNames = "names";

/// The value of `kScene` by which an effect addresses the battle scene.
inline constexpr std::string_view kBattleSceneValue = "Battle";

/// Some entries write item kinds and die names the way the editor shows them, as in `StatusKind.Ember` or
/// `Die.Acorn`. The effects that accept such names drop these words first.
inline constexpr std::string_view kKindFiller = "StatusKind.";
inline constexpr std::string_view kDieNameFiller = "Die.";

inline std::string WithoutKindFiller(std::string_view name) { return Replace(name, kKindFiller, ""); }
inline std::string WithoutDieNameFiller(std::string_view name) { return Replace(name, kDieNameFiller, ""); }

}  // namespace pebblor::EffectParam
