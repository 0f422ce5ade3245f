/*
 * Registers small made-up assets, loads a library over them and checks what its lookups hand back.
 * The assets have to be registered before LoadLibrary, because the library collects them while it
 * loads, over several frames. Errors that a step should log are announced with ExpectError before
 * that step. The last test needs no loaded library, since SpriteToTexture is static.
 */
#include "runlogic/framework/assets/asset_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/texture.h"
#include "scenes/asset_catalog.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

namespace keys = asset_keys;

// Runs frames until loading is over, so callers can look things up at once. A library that never
// finishes fails the test here rather than in a later lookup.
Ref<AssetLibrary> LoadLibrary() {
  const auto library = BuildAssetLibrary();
  library->BeginLoading();
  EXPECT_TRUE(RunUntil([&] { return library->IsLoaded(); }));
  return library;
}

// The library files the sprite under the family's prefix and this name, so "Moss" in kFace becomes
// "Face_Moss". The sprite is returned so that a test can check that a lookup finds this very
// object.
Ref<Sprite> AddSprite(const AssetFamily& family, std::string_view name) {
  const auto sprite = New<Sprite>(New<Texture>(2, 2));
  RegisterAsset(family, name, sprite);
  return sprite;
}

void AddClips(const AssetFamily& family, const List<std::string>& names) {
  for (const std::string& name : names) RegisterAsset(family, name, New<AudioClip>(name, SoundRecipe()));
}

TEST(AssetLibrary, LoadsItsLabelsOneAfterAnotherAndIsLoadedOnlyAfterTheLast) {
  AddSprite(keys::kFace, "Moss");
  AddSprite(keys::kPrompt, "Confirm");
  const auto library = BuildAssetLibrary();
  library->BeginLoading();
  EXPECT_FALSE(library->FindFaceSprite("Face_Moss"));
  // Stops in the first frame that has the face, while later labels are still outstanding. Waiting
  // for IsLoaded here would hide the order of loading.
  ASSERT_TRUE(RunUntil([library] { return static_cast<bool>(library->FindFaceSprite("Face_Moss")); }));
  EXPECT_FALSE(library->FindPromptSprite("Confirm")) << "the gamepad prompts come last";
  EXPECT_FALSE(library->IsLoaded());
  ASSERT_TRUE(RunUntil([library] { return library->IsLoaded(); }));
  EXPECT_TRUE(library->FindPromptSprite("Confirm"));
}

TEST(AssetLibrary, AReloadReportsTheNamesOfItsLabelsAgainAndKeepsTheFirstAssets) {
  const auto face = AddSprite(keys::kFace, "Moss");
  AddSprite(keys::kPrompt, "Confirm");
  RegisterPrefab(keys::kOverlay, "Bubble", [](Ref<Transform> parent) { return GameObject::Create("Bubble", parent); });
  const auto library = LoadLibrary();
  // The prompts are not reloaded, and so raise no error.
  ExpectError("FaceSprites already holds an asset named Face_Moss");
  ExpectError("A scene prefab is filed already under the name Ui_Bubble");
  // The labels loaded again bring names that are taken already. Both the sprite and the prefab
  // must be reported, and the lookup below must still find the first sprite.
  const auto reload = library->StartCoroutine(library->ReloadSubset());
  ASSERT_TRUE(RunUntil([reload] { return reload->IsDone(); }));
  EXPECT_TRUE(library->IsLoaded());
  EXPECT_EQ(library->GetSpriteC("Moss"), face);
}

TEST(AssetLibrary, TheCatalogueHasEveryDefaultAndNoDuplicate) {
  RegisterAssetCatalog();
  const auto library = LoadLibrary();
  // The catalogue has nothing called "Unknown", so whatever these lookups return can only be their
  // default. No error is announced, as loading a catalogue without duplicates logs none.
  for (const auto lookup :
       {&AssetLibrary::GetSpriteOrDefault, &AssetLibrary::GetSpriteD, &AssetLibrary::GetSpriteE,
        &AssetLibrary::GetSpriteI, &AssetLibrary::GetSpriteM, &AssetLibrary::GetSprite31, &AssetLibrary::GetSprite36}) {
    EXPECT_TRUE(((*library).*lookup)("Unknown"));
  }
  EXPECT_TRUE(library->GetSpriteH("Unknown", 1));
  EXPECT_TRUE(library->GetSpriteTexture("Unknown"));
  EXPECT_TRUE(library->GetVoice("Unknown", 0));
  EXPECT_TRUE(library->GetClip27("Unknown"));
}

TEST(AssetLibrary, FormsKeysAndFallsBackStepByStep) {
  const auto own = AddSprite(keys::kFace, "Pebble_BigEmber");
  const auto common = AddSprite(keys::kFace, "BigEmber");
  const auto fallback = AddSprite(keys::kFace, "Default");
  // GetSpriteF pads its number to two digits: "Moon" and 5 look for "Moon_05".
  const auto fifth = AddSprite(keys::kPlacePicture, "Moon_05");
  const auto negative = AddSprite(keys::kNumber, keys::kNegativeNumber);
  ExpectError("already holds an asset named Face_BigEmber");
  AddSprite(keys::kFace, "BigEmber");
  const auto library = LoadLibrary();

  // The space is dropped and the second argument goes in front, which gives "Pebble_BigEmber".
  // Boulder has no such sprite and gets the plain "BigEmber", the first of the two filed. Dew has
  // neither and ends at "Default".
  EXPECT_EQ(library->GetSpriteC("Big Ember", "Pebble"), own);
  EXPECT_EQ(library->GetSpriteC("Big Ember", "Boulder"), common);
  EXPECT_EQ(library->GetSpriteC("Dew", "Pebble"), fallback);
  EXPECT_EQ(library->GetSpriteF("Moon", 5), fifth);
  // A negative number gets the one shared sprite, whatever its value. A missing number such as 3
  // has no fallback: it logs an error and gives an empty reference.
  EXPECT_EQ(library->GetSpriteForNumber(-7), negative);
  ExpectError("Number_3");
  EXPECT_FALSE(library->GetSpriteForNumber(3));
}

TEST(AssetLibrary, SomeLookupsHandBackADestroyedSpriteForTheCallerToTest) {
  using Lookup = Ref<Sprite> (AssetLibrary::*)(std::string_view) const;
  const struct {
    const AssetFamily& family;
    Lookup lookup;
    bool handsBack;
  } cases[] = {
      {keys::kConsumableIcon, &AssetLibrary::GetSpriteA, true}, {keys::kPanelArt, &AssetLibrary::GetSpriteB, true},
      {keys::kNodeIcon, &AssetLibrary::GetSpriteG, true},       {keys::kOrnament, &AssetLibrary::GetSprite21, true},
      {keys::kBadge, &AssetLibrary::GetBadgeSprite, true},      {keys::kRelicIcon, &AssetLibrary::GetSpriteM, false},
  };
  List<Ref<Sprite>> sprites;
  for (const auto& test : cases) sprites.Add(AddSprite(test.family, "OldMoon"));
  const auto library = LoadLibrary();
  for (int i = 0; i < sprites.Count(); ++i) {
    DestroyImmediate(sprites[i]);
    const Ref<Sprite> found = ((*library).*cases[i].lookup)("Old Moon");
    // Both outcomes test as false, so comparing references is what tells them apart: the lookup
    // either returns the destroyed sprite itself or something else that is empty.
    EXPECT_EQ(found == sprites[i], cases[i].handsBack) << cases[i].family.prefix;
    EXPECT_FALSE(found);
  }
}

TEST(AssetLibrary, VoicesAndMusicNeverRepeat) {
  AddClips(keys::kVoice, {"Mole_2v", "Mole_1v", "Owl_Bv", "Owl_av"});
  AddClips(keys::kMusic, {"Map_1v", "Map_2v", "Map_3v"});
  const auto library = LoadLibrary();
  EXPECT_EQ(library->GetVoice("Mole", 1)->name, "Voice_Mole_1v");
  // By character code "B" (66) would sort before "a" (97) and make Owl_Bv the first variant. In
  // reading order Owl_av comes first, although it was registered last.
  EXPECT_EQ(library->GetVoice("Owl", 1)->name, "Voice_Owl_av") << "a variant counts in reading order, not by code";
  Ref<AudioClip> lastMusic;
  for (int draw = 0; draw < 20; ++draw) {
    // Zero asks for a change of variant, a higher number for that variant, counted from one.
    // Mole's first variant was fetched above, so the draws start with the second and then
    // alternate; the Owl lookup in between does not disturb this.
    EXPECT_EQ(library->GetVoice("Mole", 0)->name, draw % 2 == 0 ? "Voice_Mole_2v" : "Voice_Mole_1v");
    const auto music = library->GetClip28("Map");
    // Compares with the previous draw and stores the new one in the same step. The first draw
    // meets an empty reference and so passes.
    EXPECT_NE(music, std::exchange(lastMusic, music));
  }
}

// A sprite that covers its whole texture gives back that texture, without a copy. The cut one
// starts at x = 2, so the red pixel at (3, 1) of the atlas must land at (1, 1) of the copy.
TEST(AssetLibrary, CopiesASpriteThatIsCutFromALargerTexture) {
  const auto atlas = New<Texture>(4, 2);
  atlas->SetPixels({3, 1, 1, 1}, {Color::kRed});
  EXPECT_EQ(AssetLibrary::SpriteToTexture(New<Sprite>(atlas)), atlas);
  const auto copy = AssetLibrary::SpriteToTexture(New<Sprite>(atlas, Rect{2, 0, 2, 2}));
  EXPECT_EQ(copy->Width(), 2);
  EXPECT_EQ(copy->GetPixel(1, 1), Color::kRed);
}

}  // namespace

}  // namespace pebblor
