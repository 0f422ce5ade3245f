/*
 * Gives names to the strings by which die code looks up effect prefabs and recognises faces. An
 * effect name goes through SpawnEffect or SpawnParticles to the asset library, while a face key is
 * compared with a row's abilityKey by IsFace or handed to DieFaceTable. Both are resolved only at
 * run time, so a changed value still compiles: a prefab that is not found yields no effect, and a
 * face key that matches nothing makes IsFace false.
 */
#pragma once

#include <string_view>

/// The effect prefabs that die kinds fetch by name.
namespace pebblor::die_effects {

inline constexpr std::string_view kBaton = "Baton";
inline constexpr std::string_view kBrew = "Brew";
inline constexpr std::string_view kRainCloud = "RainCloud";
inline constexpr std::string_view kStormCloud = "StormCloud";
inline constexpr std::string_view kVortex = "Vortex";
inline constexpr std::string_view kOfferMarker = "OfferMarker";
/// It has two child systems, which are tinted with it.
inline constexpr std::string_view kAbsorb = "Absorb";
inline constexpr std::string_view kKnock = "Knock";
inline constexpr std::string_view kFootprint = "Footprint";
inline constexpr std::string_view kWhirl = "Whirl";
inline constexpr std::string_view kGust = "Gust";
inline constexpr std::string_view kMemoryMarker = "MemoryMarker";
inline constexpr std::string_view kEchoMark = "EchoMark";
// The value differs from the constant's name, so search the code for kLeapFlash and the assets for
// the string.
inline constexpr std::string_view kLeapFlash = "DieKind119";
/// Also the name of its sound.
inline constexpr std::string_view kSnatch = "Strike";
inline constexpr std::string_view kRegalia = "Regalia";
inline constexpr std::string_view kBeam = "Beam";
inline constexpr std::string_view kSnap = "Snap";
// Not to be mixed up with die_faces::kCharge, which has another value. DieKind022 uses both: this
// one to spawn particles, the other to recognise a face.
inline constexpr std::string_view kCharge = "Charge";
inline constexpr std::string_view kRoar = "Roar";
inline constexpr std::string_view kTremor = "Tremor";
inline constexpr std::string_view kMetamorphosis = "Metamorphosis";
inline constexpr std::string_view kTarSpray = "TarSpray";
inline constexpr std::string_view kGulp = "Gulp";
inline constexpr std::string_view kFlare = "Flare";
/// Also the name of its sound.
inline constexpr std::string_view kBurst = "Burst";
inline constexpr std::string_view kBlast = "Blast";
inline constexpr std::string_view kFrost = "Frost";
inline constexpr std::string_view kFizz = "Fizz";
inline constexpr std::string_view kShield = "Shield";
inline constexpr std::string_view kGlitter = "Glitter";
inline constexpr std::string_view kCrush = "Crush";
inline constexpr std::string_view kRecharge = "Recharge";
inline constexpr std::string_view kDust = "Dust";
inline constexpr std::string_view kDab = "Dab";

}  // namespace pebblor::die_effects

/// The faces that die kinds know by their ability key, besides the plain ones.
namespace pebblor::die_faces {

inline constexpr std::string_view kRolledCountVolley = "RolledCountVolley";
// This is the beginning of the next key as well. IsFace compares whole strings, so the two stay
// apart; a test by prefix would take the second for the first.
inline constexpr std::string_view kLaunch = "FacingLaunch";
inline constexpr std::string_view kLaunchWithMoss = "FacingLaunchKind3";
inline constexpr std::string_view kFirstTwinsRest = "Inert";
inline constexpr std::string_view kSecondTwinsRest = "TransformAndScatter";
inline constexpr std::string_view kSwapWithFacing = "SwapItemsWithFacing";
inline constexpr std::string_view kRotateNeighbours = "RotateNeighbourItems";
inline constexpr std::string_view kMossCounter = "StatCountScatter";
inline constexpr std::string_view kThrowSnatched = "ThrowDieKind123Kinds";
inline constexpr std::string_view kLaunchToEmpty = "LaunchToEmptyAdjacent";
inline constexpr std::string_view kBud = "PlainEmberBud";
inline constexpr std::string_view kIdle = "IdleStep";
inline constexpr std::string_view kNibble = "SpendLastItem";
inline constexpr std::string_view kRetreat = "StrikeDieAct";
inline constexpr std::string_view kTurretRetreat = "ResetKind058";
inline constexpr std::string_view kCharge = "UnsealableKind022";
inline constexpr std::string_view kThrash = "CommandAllAdjacent";
inline constexpr std::string_view kEmberAndDew = "ThrowKinds12Own";
inline constexpr std::string_view kEmberAndMoss = "ThrowKinds13Own";
// Differs from kFullGrown only in the order of the digits, 123 against 132. Swapping the two would
// compile and quietly select the other face.
inline constexpr std::string_view kOneOfEach = "ThrowKinds123Own";
inline constexpr std::string_view kFullGrown = "ThrowKinds132Own";
inline constexpr std::string_view kFirstGrowth = "PromoteRows";
inline constexpr std::string_view kSecondGrowth = "PromoteSecondRow";

}  // namespace pebblor::die_faces
