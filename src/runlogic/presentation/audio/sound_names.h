/*
 * Holds the text keys by which effects and music are looked up, in two namespaces because the two
 * kinds go to different lookups. Each constant is a view of a string literal, so it is cheap to
 * copy and its text lives as long as the program. The lookup receives the text and not the
 * constant's name, so a constant can be renamed freely, while a changed text has to change
 * together with what is stored under it.
 */
#pragma once

#include <string_view>

/// The game's sound effects, as AssetLibrary::GetRandomSound and PlayEffect know them. Each has its recipe in
/// scenes/audio.
namespace pebblor::sounds {

// Interface.
inline constexpr std::string_view kClick = "Click";
// Among the effects, each text is its constant's name without the leading k. Keeping to that lets
// a search for the text find the constant as well.
inline constexpr std::string_view kHover = "Hover";
inline constexpr std::string_view kSelect = "Select";
inline constexpr std::string_view kChoose = "Choose";
inline constexpr std::string_view kConfirm = "Confirm";
inline constexpr std::string_view kBack = "Back";
inline constexpr std::string_view kOpen = "Open";
inline constexpr std::string_view kClose = "Close";
inline constexpr std::string_view kToggle = "Toggle";
inline constexpr std::string_view kTab = "Tab";
inline constexpr std::string_view kPage = "Page";
inline constexpr std::string_view kPopup = "Popup";
inline constexpr std::string_view kTooltip = "Tooltip";
inline constexpr std::string_view kRefusal = "Refusal";
inline constexpr std::string_view kSkip = "Skip";
inline constexpr std::string_view kDecline = "Decline";
inline constexpr std::string_view kCard = "Card";
inline constexpr std::string_view kFlip = "Flip";
inline constexpr std::string_view kReveal = "Reveal";
inline constexpr std::string_view kPick = "Pick";
inline constexpr std::string_view kTick = "Tick";
inline constexpr std::string_view kTyping = "Typing";
inline constexpr std::string_view kAlert = "Alert";
// A key of its own beside kClick, with nothing in the code that ties the two together.
inline constexpr std::string_view kCodexClick = "CodexClick";
// The start and the stop are separate keys, so whoever asks for one has to ask for the other as
// well.
inline constexpr std::string_view kHoldStart = "HoldStart";
inline constexpr std::string_view kHoldStop = "HoldStop";

// Coins, offers and progress.
inline constexpr std::string_view kCoin = "Coin";
inline constexpr std::string_view kSpend = "Spend";
// These two stand beside kCoin and kSpend as different sounds. All of them are plain string views,
// so the compiler does not notice when one is passed in place of another.
inline constexpr std::string_view kCoinGain = "CoinGain";
inline constexpr std::string_view kCoinSpend = "CoinSpend";
inline constexpr std::string_view kUpgradePoint = "UpgradePoint";
inline constexpr std::string_view kPurchase = "Purchase";
inline constexpr std::string_view kShopSlot = "ShopSlot";
inline constexpr std::string_view kReroll = "Reroll";
inline constexpr std::string_view kUpgrade = "Upgrade";
inline constexpr std::string_view kUnlock = "Unlock";
/// The three after it are found as this prefix and the name of a gear's category.
inline constexpr std::string_view kGearPrefix = "Gear";
// The prefix "Gear" and the category name "Rare" give "GearRare", which has to match this text
// letter for letter. Renaming a category or one of these three texts alone breaks the match. A
// joined name needs a string that owns it, and that string must outlive any view of it.
inline constexpr std::string_view kGearRare = "GearRare";
inline constexpr std::string_view kGearUnique = "GearUnique";
inline constexpr std::string_view kGearBound = "GearBound";
// From here on the names are written whole again, with no part taken from a category.
inline constexpr std::string_view kRemoval = "Removal";
inline constexpr std::string_view kCollect = "Collect";
inline constexpr std::string_view kConsume = "Consume";
inline constexpr std::string_view kConsumableSelect = "ConsumableSelect";
inline constexpr std::string_view kConsumableRemove = "ConsumableRemove";
inline constexpr std::string_view kSuccess = "Success";
inline constexpr std::string_view kGoalMet = "GoalMet";
inline constexpr std::string_view kFull = "Full";
inline constexpr std::string_view kWin = "Win";
inline constexpr std::string_view kLose = "Lose";
inline constexpr std::string_view kAchievement = "Achievement";
inline constexpr std::string_view kStep = "Step";
inline constexpr std::string_view kArrival = "Arrival";
inline constexpr std::string_view kDepart = "Depart";

// Dice and the board.
inline constexpr std::string_view kTap = "Tap";
inline constexpr std::string_view kLift = "Lift";
// This and the next begin with the text of kLift, but no rule builds them from it, unlike the gear
// names.
inline constexpr std::string_view kLiftUpgraded = "LiftUpgraded";
inline constexpr std::string_view kLiftGeode = "LiftGeode";
inline constexpr std::string_view kDrop = "Drop";
inline constexpr std::string_view kThrow = "Throw";
inline constexpr std::string_view kLanding = "Landing";
inline constexpr std::string_view kHop = "Hop";
inline constexpr std::string_view kRise = "Rise";
inline constexpr std::string_view kFall = "Fall";
inline constexpr std::string_view kStrike = "Strike";
inline constexpr std::string_view kBump = "Bump";
inline constexpr std::string_view kLaunch = "Launch";
inline constexpr std::string_view kImpact = "Impact";
inline constexpr std::string_view kBurst = "Burst";
inline constexpr std::string_view kFire = "Fire";
inline constexpr std::string_view kSplash = "Splash";
inline constexpr std::string_view kGrow = "Grow";
inline constexpr std::string_view kSpark = "Spark";
inline constexpr std::string_view kSeal = "Seal";
inline constexpr std::string_view kUnseal = "Unseal";
inline constexpr std::string_view kWard = "Ward";
inline constexpr std::string_view kBreak = "Break";
inline constexpr std::string_view kVanish = "Vanish";
inline constexpr std::string_view kSwap = "Swap";
inline constexpr std::string_view kActivate = "Activate";
inline constexpr std::string_view kEffect = "Effect";
inline constexpr std::string_view kHeal = "Heal";
inline constexpr std::string_view kEndTurn = "EndTurn";
inline constexpr std::string_view kEncounter = "Encounter";

// Items that land. The first three are also found as the prefix and the name of their kind.
inline constexpr std::string_view kItemPrefix = "Item";
// "Item" and the kind's name "Ember" give "ItemEmber". As with gear, the kind's name and the text
// have to change together.
inline constexpr std::string_view kItemEmber = "ItemEmber";
inline constexpr std::string_view kItemDew = "ItemDew";
inline constexpr std::string_view kItemMoss = "ItemMoss";
// Shares the prefix but lies outside the rule for the three before it, so it is asked for by this
// constant.
inline constexpr std::string_view kItemOther = "ItemOther";

// Props.
inline constexpr std::string_view kLever = "Lever";
inline constexpr std::string_view kWheelTurn = "WheelTurn";
inline constexpr std::string_view kWheelStop = "WheelStop";
inline constexpr std::string_view kPropPress = "PropPress";
// Four separate keys. Nothing here says when one gives way to the next, so that choice lies with
// the caller.
inline constexpr std::string_view kCountdownCalm = "CountdownCalm";
inline constexpr std::string_view kCountdownHalf = "CountdownHalf";
inline constexpr std::string_view kCountdownUrgent = "CountdownUrgent";
inline constexpr std::string_view kCountdownEnd = "CountdownEnd";

// Speech.
inline constexpr std::string_view kDialogueOpen = "DialogueOpen";
// Not the same key as kPage, just as the opening and closing of a dialogue are apart from kOpen
// and kClose.
inline constexpr std::string_view kDialoguePage = "DialoguePage";
inline constexpr std::string_view kDialogueClose = "DialogueClose";
inline constexpr std::string_view kSpeech = "Speech";

// Ambience.
inline constexpr std::string_view kWind = "Wind";
inline constexpr std::string_view kTwinkle = "Twinkle";

}  // namespace pebblor::sounds

/// The pieces of music, as AssetLibrary::GetClip28 knows them. Every RunPhase has one under its own name too.
namespace pebblor::music {

// These have the same type as the effects, so only the namespace at the place of use shows which
// lookup a name is meant for.
inline constexpr std::string_view kMenu = "Menu";
// The text differs from the constant's name here: the piece is looked up as "Travel", and a search
// for "Map" does not lead to it.
inline constexpr std::string_view kMap = "Travel";
inline constexpr std::string_view kFight = "Fight";
// Here too the key is the text, "BattleFinale", and not the name of the constant.
inline constexpr std::string_view kBoss = "BattleFinale";
inline constexpr std::string_view kShop = "Shop";
inline constexpr std::string_view kStory = "Story";
/// A soft layer over the run's music while the player looks at what they own.
inline constexpr std::string_view kHome = "Home";

}  // namespace pebblor::music
