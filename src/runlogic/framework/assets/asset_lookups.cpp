// AssetLibrary's lookups.

#include "engine/audio/audio_clip.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/reset.h"
#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/scene/prefab.h"
#include "runlogic/framework/assets/asset_keys.h"
#include "runlogic/framework/assets/asset_library.h"

namespace pebblor {
namespace {

namespace keys = asset_keys;
using enum AssetLabel;
using Clips = List<Ref<Asset>>;

// The two values are static and outlive any library object, so a reset has to clear them
// explicitly.
const OnReset resetLastDraws([] {
  AssetLibrary::LastVoiceIndex = 0;
  AssetLibrary::LastClipName.clear();
});

template <class... Parts>
std::string Joined(const Parts&... parts) {
  std::string text;
  (text.append(parts), ...);
  return text;
}

// Drops every space, so "Double Hit" becomes "DoubleHit". Callers clean the name before a prefix
// is joined to it, and asset names must therefore be written without spaces to be found.
std::string Cleaned(std::string_view name) { return Replace(name, " ", ""); }

// Turns a reference to a destroyed asset into a plain null, so that callers of the lookup see one
// kind of miss.
template <class T>
Ref<T> IfAlive(Ref<T> asset) {
  return asset ? asset : nullptr;
}

/// Orders names as a reader would: letters apart from their case first, and a lower-case letter before its capital.
bool ReadingOrder(std::string_view a, std::string_view b) {
  const std::string foldedA = ToLower(a);
  const std::string foldedB = ToLower(b);
  if (foldedA != foldedB) return foldedA < foldedB;
  // Lower-case letters have the higher character codes, so "greater" puts "coin" before "Coin".
  // Two identical names give false both ways, which a sort's comparison requires.
  return a > b;
}

// A lone clip gets index 0 without a draw, so it does not advance the global generator. The upper
// bound is exclusive, as the result is used directly as an index.
int DrawIndex(const Clips& clips) { return clips.Count() == 1 ? 0 : Random::Range(0, clips.Count()); }

// Needs at least two clips: with one, the loop would never end once the last index was 0. The
// memory is an index shared by every voice list, so after index 2 for one speaker the next draw
// for another also avoids 2. After a reset it is 0, and the first draw among several skips the
// first clip.
int DrawVoiceIndex(const Clips& clips) {
  int index = DrawIndex(clips);
  while (index == AssetLibrary::LastVoiceIndex) index = DrawIndex(clips);
  return AssetLibrary::LastVoiceIndex = index;
}

}  // namespace

// This group of finders takes the key exactly as given: no prefix is added, no space removed,
// nothing logged and no default tried. Each one fixes the collection to search and the type to
// cast to.
Ref<Texture> AssetLibrary::FindTexture(std::string_view key) const { return Find(Textures, key).As<Texture>(); }
Ref<Prefab> AssetLibrary::GetActorPrefab(std::string_view key) const { return Find(ActorPrefabs, key).As<Prefab>(); }
Ref<Prefab> AssetLibrary::FindPrefab09(std::string_view key) const { return Find(Prefabs09, key).As<Prefab>(); }
Ref<Prefab> AssetLibrary::FindPrefab38(std::string_view key) const { return Find(Prefabs38, key).As<Prefab>(); }
Ref<Prefab> AssetLibrary::FindEffectPrefab(std::string_view key) const { return Find(EffectPrefabs, key).As<Prefab>(); }
Ref<Prefab> AssetLibrary::FindKindPrefab(std::string_view key) const { return Find(KindPrefabs, key).As<Prefab>(); }
Ref<Prefab> AssetLibrary::FindFixedPrefab(std::string_view key) const { return Find(FixedPrefabs, key).As<Prefab>(); }
Ref<Sprite> AssetLibrary::FindFaceSprite(std::string_view key) const { return Find(FaceSprites, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindIconSprite(std::string_view key) const { return Find(IconSprites, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindBadgeSprite(std::string_view key) const { return Find(BadgeSprites, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindStateSprite(std::string_view key) const { return Find(StateSprites, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindPanelSprite(std::string_view key) const { return Find(PanelSprites, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindRelicSprite(std::string_view key) const { return Find(RelicSprites, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindPromptSprite(std::string_view key) const { return Find(PromptSprites, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindCodexSprite(std::string_view key) const { return Find(CodexSprites, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindSprite11(std::string_view key) const { return Find(Sprites11, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindSprite12(std::string_view key) const { return Find(Sprites12, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindSprite18(std::string_view key) const { return Find(Sprites18, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindSprite19(std::string_view key) const { return Find(Sprites19, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindSprite20(std::string_view key) const { return Find(Sprites20, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindSprite21(std::string_view key) const { return Find(Sprites21, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindSprite23(std::string_view key) const { return Find(Sprites23, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindSprite29(std::string_view key) const { return Find(Sprites29, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindSprite30(std::string_view key) const { return Find(Sprites30, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindSprite31(std::string_view key) const { return Find(Sprites31, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindSprite36(std::string_view key) const { return Find(Sprites36, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::FindSprite37(std::string_view key) const { return Find(Sprites37, key).As<Sprite>(); }
Ref<Sprite> AssetLibrary::GetPromptSprite(std::string_view key) const { return IfAlive(FindPromptSprite(key)); }

// Joins prefix and name and searches the family's own collection, so GetPrefab("Bubble") looks for
// "Ui_Bubble" among the overlays. Unlike the sprite lookups, it keeps spaces in the name.
Ref<Prefab> AssetLibrary::FindPrefab(const AssetFamily& family, std::string_view name) const {
  return Find(family.label, Joined(family.prefix, name)).As<Prefab>();
}

Ref<Prefab> AssetLibrary::GetPrefab(std::string_view name) const { return FindPrefab(keys::kOverlay, name); }
Ref<Prefab> AssetLibrary::GetPrefabA(std::string_view name) const { return FindPrefab(keys::kBoardProp, name); }
Ref<Prefab> AssetLibrary::GetPrefabB(std::string_view name) const { return FindPrefab(keys::kRule, name); }
Ref<Prefab> AssetLibrary::GetPrefabC(std::string_view name) const { return FindPrefab(keys::kSceneObject, name); }
Ref<Prefab> AssetLibrary::GetPrefabD(std::string_view name) const { return FindPrefab(keys::kMarker, name); }
Ref<Prefab> AssetLibrary::GetPrefab05(std::string_view name) const { return FindPrefab(keys::kDecoration, name); }
Ref<Prefab> AssetLibrary::GetPrefab07(std::string_view name) const { return FindPrefab(keys::kBoardObject, name); }
Ref<Prefab> AssetLibrary::GetPrefab08(std::string_view name) const { return FindPrefab(keys::kConsumable, name); }
// Panels share the "Ui_" prefix with GetPrefab but live in another collection, so the same name
// passed to both can give two different prefabs.
Ref<Prefab> AssetLibrary::GetPrefab09(std::string_view name) const { return FindPrefab(keys::kPanel, name); }
Ref<Prefab> AssetLibrary::GetPrefab25(std::string_view name) const { return FindPrefab(keys::kCharacter, name); }
Ref<Prefab> AssetLibrary::GetEffectPrefab(std::string_view name) const { return FindPrefab(keys::kEffect, name); }
// The next three lookups use whole keys that carry no prefix, and so bypass FindPrefab.
Ref<Prefab> AssetLibrary::GetFixedPrefabA() const { return FindFixedPrefab(keys::kUnlockableProp); }
Ref<Prefab> AssetLibrary::GetFixedPrefabB() const { return FindFixedPrefab(keys::kPanelSwitch); }
Ref<Prefab> AssetLibrary::GetDefaultPrefab() const { return FindFixedPrefab(keys::kCutsceneOverlay); }
// The enumerator's name is part of the key: Outpost gives "Track_Outpost". Renaming a kind means
// renaming its prefabs too.
Ref<Prefab> AssetLibrary::GetPrefabByKind(AssetKind kind) const { return FindPrefab(keys::kPathTrack, EnumName(kind)); }

Ref<Prefab> AssetLibrary::GetFixedPrefabByKind(AssetKind kind) const {
  return FindPrefab(keys::kIntroCard, EnumName(kind));
}

// Only a positive number is added to the key: Battle with 2 gives "CodexPage_Battle_2", and with 0
// it gives "CodexPage_Battle".
Ref<Prefab> AssetLibrary::GetPrefabByKindAndNumber(AssetKind kind, int number) const {
  return FindPrefab(keys::kCodexPage, EnumName(kind) + (number > 0 ? "_" + ToText(number) : ""));
}

// A missing prefab gives null and nothing is instantiated, so callers must test the result.
Ref<GameObject> AssetLibrary::InstantiateOverlay(std::string_view name, Ref<Transform> parent) const {
  const auto prefab = GetPrefab(name);
  return prefab ? Instantiate(prefab, parent) : nullptr;
}

// Tries the cleaned name, then the family's default if it has one. The default is a whole key such
// as "Gear_Default", so no prefix is joined to it. A sprite that has been destroyed counts as a
// miss here, and the default takes its place.
Ref<Sprite> AssetLibrary::FindSprite(const AssetFamily& family, std::string_view name) const {
  if (const auto sprite = Find(family.label, Joined(family.prefix, Cleaned(name)))) return sprite.As<Sprite>();
  return family.defaultKey.empty() ? nullptr : Find(family.label, family.defaultKey).As<Sprite>();
}

// Does not test what it finds and ignores any default of the family, so use it only for families
// whose callers check the result themselves.
Ref<Sprite> AssetLibrary::FindStoredSprite(const AssetFamily& family, std::string_view name) const {
  return Find(family.label, Joined(family.prefix, Cleaned(name))).As<Sprite>();
}

// Uses the name as it comes, so a caller that wants spaces ignored must clean it first. The log
// shows the full key with its prefix, which is the name the asset would need.
Ref<Sprite> AssetLibrary::FindSpriteLogged(const AssetFamily& family, std::string_view name) const {
  const std::string key = Joined(family.prefix, name);
  const auto sprite = Find(family.label, key).As<Sprite>();
  if (!sprite) Log::Error("{} has no sprite named {}", LabelText(family.label), key);
  return sprite;
}

Ref<Sprite> AssetLibrary::GetSpriteOrDefault(std::string_view name) const { return FindSprite(keys::kIcon, name); }
Ref<Sprite> AssetLibrary::GetSpriteA(std::string_view name) const {
  return FindStoredSprite(keys::kConsumableIcon, name);
}
Ref<Sprite> AssetLibrary::GetSpriteB(std::string_view name) const { return FindStoredSprite(keys::kPanelArt, name); }
Ref<Sprite> AssetLibrary::GetSpriteD(std::string_view name) const { return FindSprite(keys::kDieClass, name); }
Ref<Sprite> AssetLibrary::GetSpriteE(std::string_view name) const { return FindSprite(keys::kGearCategory, name); }
Ref<Sprite> AssetLibrary::GetSpriteG(std::string_view name) const { return FindStoredSprite(keys::kNodeIcon, name); }
Ref<Sprite> AssetLibrary::GetSpriteI(std::string_view name) const { return FindSprite(keys::kGearIcon, name); }
// This family has no default, so a miss gives null. It shares its collection with GetSprite18B,
// and only the prefixes "Unlock_" and "UnlockPicture_" keep the two apart.
Ref<Sprite> AssetLibrary::GetSpriteJ(std::string_view name) const { return FindSprite(keys::kUnlockIcon, name); }
Ref<Sprite> AssetLibrary::GetSpriteK(std::string_view name) const { return FindSprite(keys::kMilestoneIcon, name); }
Ref<Sprite> AssetLibrary::GetSpriteL(std::string_view name) const { return FindSprite(keys::kTwistIcon, name); }
Ref<Sprite> AssetLibrary::GetSpriteM(std::string_view name) const { return FindSprite(keys::kRelicIcon, name); }
Ref<Sprite> AssetLibrary::GetSpriteN(std::string_view name) const { return FindSprite(keys::kCellIcon, name); }
Ref<Sprite> AssetLibrary::GetSpriteO(std::string_view name) const { return FindSprite(keys::kCodexIcon, name); }
Ref<Sprite> AssetLibrary::GetSprite18B(std::string_view name) const { return FindSprite(keys::kUnlockPicture, name); }
Ref<Sprite> AssetLibrary::GetSprite19(std::string_view name) const { return FindSprite(keys::kStatusIcon, name); }
Ref<Sprite> AssetLibrary::GetSprite21(std::string_view name) const { return FindStoredSprite(keys::kOrnament, name); }
Ref<Sprite> AssetLibrary::GetSprite31(std::string_view name) const { return FindSprite(keys::kEventPortrait, name); }
// The badge collection also holds classes, gear kinds, categories, keywords, numbers and rarities.
// The prefix alone separates them, so a new family there needs one of its own.
Ref<Sprite> AssetLibrary::GetBadgeSprite(std::string_view name) const { return FindStoredSprite(keys::kBadge, name); }

Ref<Sprite> AssetLibrary::GetSprite36(std::string_view name) const {
  const auto sprite = FindSprite(keys::kPlaceArt, name);
  return sprite ? sprite : FindIconSprite(keys::kIcon.defaultKey);
}

Ref<Sprite> AssetLibrary::GetDieCategoryIcon(std::string_view name) const {
  return FindSpriteLogged(keys::kDieCategory, Cleaned(name));
}

Ref<Sprite> AssetLibrary::GetBadgeSpriteLogged(std::string_view name) const {
  return FindSpriteLogged(keys::kKeywordIcon, Cleaned(name));
}

// Zero is an ordinary number: 0 gives "Number_0" and 12 gives "Number_12", while -3 gives
// "Number_Unknown".
Ref<Sprite> AssetLibrary::GetSpriteForNumber(int number) const {
  return FindSpriteLogged(keys::kNumber, number < 0 ? std::string(keys::kNegativeNumber) : ToText(number));
}

Ref<Sprite> AssetLibrary::GetBadgeSpriteByFormat(int rarity) const {
  return FindSpriteLogged(keys::kRarity, ToText(rarity));
}

// Builds the suffix into the name before the search, so "Sealed" with state 1 looks for
// "State_Sealed_On". A state other than 0 or 1 adds no suffix and looks for "State_Sealed".
Ref<Sprite> AssetLibrary::GetSpriteH(std::string_view name, int state) const {
  const std::string_view suffix = state == 0 ? keys::kStateOffSuffix : state == 1 ? keys::kStateOnSuffix : "";
  return FindSprite(keys::kState, Joined(name, suffix));
}

Ref<Sprite> AssetLibrary::GetSpriteF(std::string_view name, int number) const {
  // Numbers are padded to two digits: "Harbor" with 7 gives "Picture_Harbor_07", and with 0 it
  // gives "Picture_Harbor_Main".
  return FindSpriteLogged(keys::kPlacePicture,
                          number == 0 ? Joined(name, keys::kMainPictureSuffix) : fmt::format("{}_{:02}", name, number));
}

// For "Double Hit" with variant "Oak" the order is "Face_Oak_DoubleHit", "Face_DoubleHit",
// "Face_Default". The first step must use a finder without a default, or the default would hide
// the common picture.
Ref<Sprite> AssetLibrary::GetSpriteC(std::string_view name, std::string_view variant) const {
  if (!variant.empty()) {
    if (const auto own = FindFaceSprite(Joined(keys::kFace.prefix, variant, "_", Cleaned(name)))) return own;
  }
  return FindSprite(keys::kFace, name);
}

Ref<Texture> AssetLibrary::GetSpriteTexture(std::string_view name, std::string_view variant, bool preferTexture) const {
  if (preferTexture) {
    // The texture's key leaves the variant out, so a texture found here wins even over the die's
    // own picture. A miss goes on to the sprite.
    if (const auto texture = FindTexture(Joined(keys::kFace.prefix, Cleaned(name)))) return texture;
  }
  return SpriteToTexture(GetSpriteC(name, variant));
}

Ref<Texture> AssetLibrary::SpriteToTexture(Ref<Sprite> sprite) {
  if (!sprite) return nullptr;
  const Rect rect = sprite->GetRect();
  // Only the width is compared. A sprite that is as wide as its texture but lower gets the whole
  // texture.
  if (rect.width == static_cast<float>(sprite->texture->Width())) return sprite->texture;

  // Fractions are cut off to whole pixels. A 32 by 32 sprite at x 64 in a texture 256 wide is read
  // from x 64 and written to the copy's origin.
  const PixelRect block{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                        static_cast<int>(rect.height)};
  // The copy is not stored here, so repeated calls for one sprite create a new texture each time.
  // A caller that needs it often should keep the result.
  const auto copy = New<Texture>(block.width, block.height);
  copy->SetPixels({0, 0, block.width, block.height}, sprite->texture->GetPixels(block));
  copy->name = "Copy of " + sprite->name;
  return copy;
}

Ref<AudioClip> AssetLibrary::PickClip(AssetLabel label, std::string_view key) const {
  const Clips* clips = FindList(label, key);
  // The index is valid without a test for an empty list, because File never leaves a key without a
  // clip.
  return clips ? (*clips)[DrawIndex(*clips)].As<AudioClip>() : nullptr;
}

Ref<AudioClip> AssetLibrary::PickSound(std::string_view key) const { return PickClip(SoundLists, key); }

Ref<AudioClip> AssetLibrary::PickClip27(std::string_view key) const { return PickClip(ClipLists27, key); }

// Reads the last name but does not set it; GetClip28 does that, so a direct call leaves the memory
// unchanged.
Ref<AudioClip> AssetLibrary::PickClip28(std::string_view key) const {
  const Clips* clips = FindList(ClipLists28, key);
  if (!clips) return nullptr;
  // Compares names, not indexes, so the memory also works across the lists of different keys.
  const auto isFresh = [](Ref<Asset> clip) { return clip->name != LastClipName; };
  // Draws again only while the list holds some clip with another name. Without that test a list of
  // one piece would loop forever; with it, the piece is returned again.
  Ref<Asset> clip = (*clips)[DrawIndex(*clips)];
  while (!isFresh(clip) && clips->Any(isFresh)) clip = (*clips)[DrawIndex(*clips)];
  return clip.As<AudioClip>();
}

// Numbers the variants by their sorted names, so the order in which the clips were loaded has no
// effect on which one a number picks.
Ref<AudioClip> AssetLibrary::PickVoice(std::string_view key, int variant) const {
  const Clips* filed = FindList(VoiceLists, key);
  if (!filed) return nullptr;
  // The sorted copy gives the same clip as sorting the filed list in place would, and leaves the library as loaded.
  Clips clips = *filed;
  clips.Sort([](Ref<Asset> a, Ref<Asset> b) { return ReadingOrder(a->name, b->name); });
  // The single clip is tested first: it ignores the variant and keeps DrawVoiceIndex from being
  // called with one clip. Otherwise variant 3 means index 2, and must not exceed the number of
  // clips. Choosing by number leaves the last index alone.
  const int index = clips.Count() == 1 ? 0 : variant != 0 ? variant - 1 : DrawVoiceIndex(clips);
  return clips[index].As<AudioClip>();
}

// The key is the part that variants share: "Coin" draws among "Sound_Coin_1v" and "Sound_Coin_2v".
// An unknown name gives null and logs nothing.
Ref<AudioClip> AssetLibrary::GetRandomSound(std::string_view name) const {
  return IfAlive(PickSound(Joined(keys::kSound.prefix, Cleaned(name))));
}

Ref<AudioClip> AssetLibrary::GetVoice(std::string_view name, int variant) const {
  const std::string_view speaker = name == keys::kAliasedVoice ? keys::kAliasedVoiceTarget : name;
  const auto clip = PickVoice(Joined(keys::kVoice.prefix, speaker), variant);
  // The default is asked for with 0, since the given number counts the speaker's clips and may lie
  // beyond the default list.
  return clip ? clip : IfAlive(PickVoice(keys::kVoice.defaultKey, 0));
}

// The suffix belongs to the key, so "Baker" needs clips under "Voice_Baker_Greeting". These share
// their prefix with the voices but are filed in a collection of their own, as is their default.
Ref<AudioClip> AssetLibrary::GetClip27(std::string_view name) const {
  const auto clip = PickClip27(Joined(keys::kGreeting.prefix, name, keys::kGreetingSuffix));
  return clip ? clip : IfAlive(PickClip27(keys::kGreeting.defaultKey));
}

Ref<AudioClip> AssetLibrary::GetClip28(std::string_view name) const {
  const auto clip = PickClip28(Joined(keys::kMusic.prefix, name));
  // Returning before the name is stored means a miss does not erase which piece was last returned.
  if (!clip) return nullptr;
  LastClipName = clip->name;
  return clip;
}

}  // namespace pebblor
