#pragma once

#include <string_view>

namespace pebblor {

/// What the player's perks switch on. GameManager::ApplyUnlocks raises each flag from the perk of the same name.
struct FeatureFlags {
  bool gearSlotOpen = false;         ///< The die kind that starts with a closed gear slot has it open.
  bool draftButtonUnlocked = false;  ///< Draft cards offer their class button.
  bool extraStartCoins = false;
  bool coinPerNode = false;
  bool shopDiscount = false;
  bool shopSaleSlot = false;
  bool extraPick = false;    ///< A die draft allows one more pick.
  bool widerSpread = false;  ///< The spreading unlock rule may reach 8 places instead of 5.
  bool specialShop = false;  ///< Shops at reached places use the alternative stock panel.
  bool escalationFeature = false;
  bool fasterWork = false;  ///< An unlock rule finishes its work one step sooner.
  bool hardMode = false;    ///< Runs start in GameMode::Hard.
  bool shopReroll = false;
  bool startConsumable = false;
  bool upgradesEnabled = false;  ///< The die kind that starts without upgrades can be upgraded.
  bool longerWork = false;       ///< An unlock rule works two steps longer.
  bool widestSpread = false;     ///< The spreading unlock rule may reach 12 places.
};

/// The keys of the perk rows behind the feature flags.
namespace feature_perks {
inline constexpr std::string_view kThirdSlot = "ThirdSlot";
inline constexpr std::string_view kCoinPerNode = "CoinPerNode";
inline constexpr std::string_view kShopDiscount = "ShopDiscount";
inline constexpr std::string_view kExtraStartCoins = "ExtraStartCoins";
inline constexpr std::string_view kGearSlotOpen = "GearSlotOpen";
inline constexpr std::string_view kDraftButton = "DraftButton";
inline constexpr std::string_view kShopSaleSlot = "ShopSaleSlot";
inline constexpr std::string_view kExtraPick = "ExtraPick";
inline constexpr std::string_view kShopReroll = "ShopReroll";
inline constexpr std::string_view kStartConsumable = "StartConsumable";
inline constexpr std::string_view kUpgradesEnabled = "UpgradesEnabled";
inline constexpr std::string_view kWiderSpread = "WiderSpread";
inline constexpr std::string_view kSpecialShop = "SpecialShop";
inline constexpr std::string_view kEscalation = "Escalation";
inline constexpr std::string_view kFasterWork = "FasterWork";
inline constexpr std::string_view kHardMode = "HardMode";
inline constexpr std::string_view kLongerWork = "LongerWork";
inline constexpr std::string_view kWidestSpread = "WidestSpread";
}  // namespace feature_perks

}  // namespace pebblor
