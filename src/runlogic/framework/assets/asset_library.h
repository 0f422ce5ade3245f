#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/assets/asset_label.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class Asset;
class AudioClip;
class Prefab;
class Sprite;
class Texture;
struct AssetFamily;

/// Owns the game's art and sound. It loads every label once, on the way to the first menu, and hands the assets out
/// by name; asset_keys.h tells how each lookup forms its key. A miss gives nothing unless the lookup says otherwise.
class AssetLibrary final : public Singleton<AssetLibrary> {
 public:
  void Awake() override;

  bool IsLoaded() const { return isLoaded; }
  /// A load of every label is under way.
  bool IsLoading() const { return isLoading; }
  void BeginLoading();
  Routine LoadAll();
  /// Waits until every label has loaded, and starts that load on the library's own object unless it has run or is
  /// running. A scene that is opened again thus finds the assets it filed before, instead of filing each one twice.
  Routine WaitUntilLoaded();
  /// Loads the labels that change most during development again. Nothing is replaced or cleared.
  Routine ReloadSubset();
  Routine ReloadLabel18();
  Routine LoadLabel38Only();
  Routine LoadLabel38Again() { return LoadLabel38Only(); }

  // Prefabs, by their name without the prefix.
  Ref<Prefab> GetPrefab(std::string_view name) const;        ///< Speech bubbles, tutorial pointers and other overlays.
  Ref<Prefab> GetPrefabA(std::string_view name) const;       ///< Board props.
  Ref<Prefab> GetPrefabB(std::string_view name) const;       ///< Parts of stages and cell overlays.
  Ref<Prefab> GetPrefabC(std::string_view name) const;       ///< Objects and widgets of the place scenes.
  Ref<Prefab> GetPrefabD(std::string_view name) const;       ///< Link and tutorial markers.
  Ref<Prefab> GetPrefab05(std::string_view name) const;      ///< Decorations.
  Ref<Prefab> GetPrefab07(std::string_view name) const;      ///< Objects that stand on the board.
  Ref<Prefab> GetPrefab08(std::string_view name) const;      ///< Consumables, as they lie beside the board.
  Ref<Prefab> GetPrefab09(std::string_view name) const;      ///< Panels and map tiles.
  Ref<Prefab> GetPrefab25(std::string_view name) const;      ///< Dialogue characters.
  Ref<Prefab> GetEffectPrefab(std::string_view name) const;  ///< Ability effects.
  Ref<GameObject> InstantiateOverlay(std::string_view name, Ref<Transform> parent) const;
  Ref<Prefab> GetPrefabByKind(AssetKind kind) const;                       ///< A finale's path track.
  Ref<Prefab> GetPrefabByKindAndNumber(AssetKind kind, int number) const;  ///< The page of a place's foe in its book.
  Ref<Prefab> GetFixedPrefabByKind(AssetKind kind) const;  ///< The intro card of a finale's story popup.
  Ref<Prefab> GetFixedPrefabA() const;                     ///< The unlockable board prop.
  Ref<Prefab> GetFixedPrefabB() const;                     ///< The story's panel switch.
  Ref<Prefab> GetDefaultPrefab() const;                    ///< The cutscene overlay.

  // Sprites, by their name without the prefix. Spaces in the name are ignored.
  Ref<Sprite> GetSpriteOrDefault(std::string_view name) const;     ///< Icons of dice and other rows; has a default.
  Ref<Sprite> GetSpriteA(std::string_view name) const;             ///< Consumable icons.
  Ref<Sprite> GetSpriteB(std::string_view name) const;             ///< Panel art.
  Ref<Sprite> GetSpriteD(std::string_view name) const;             ///< Die class icons; has a default.
  Ref<Sprite> GetSpriteE(std::string_view name) const;             ///< Gear category icons; has a default.
  Ref<Sprite> GetSpriteG(std::string_view name) const;             ///< Map node icons.
  Ref<Sprite> GetSpriteI(std::string_view name) const;             ///< Gear and reward icons; has a default.
  Ref<Sprite> GetSpriteJ(std::string_view name) const;             ///< Unlock group icons.
  Ref<Sprite> GetSpriteK(std::string_view name) const;             ///< Milestone category icons.
  Ref<Sprite> GetSpriteL(std::string_view name) const;             ///< Twist icons.
  Ref<Sprite> GetSpriteM(std::string_view name) const;             ///< Relic icons; has a default.
  Ref<Sprite> GetSpriteN(std::string_view name) const;             ///< Cell icons.
  Ref<Sprite> GetSpriteO(std::string_view name) const;             ///< Codex icons.
  Ref<Sprite> GetSprite18B(std::string_view name) const;           ///< Unlock pictures.
  Ref<Sprite> GetSprite19(std::string_view name) const;            ///< Status icons.
  Ref<Sprite> GetSprite21(std::string_view name) const;            ///< Ornaments.
  Ref<Sprite> GetSprite31(std::string_view name) const;            ///< Event portraits; has a default.
  Ref<Sprite> GetSprite36(std::string_view name) const;            ///< Place art; falls back to the default icon.
  Ref<Sprite> GetDieCategoryIcon(std::string_view name) const;     ///< Logs a miss.
  Ref<Sprite> GetBadgeSprite(std::string_view name) const;         ///< Badges named after enumerators.
  Ref<Sprite> GetBadgeSpriteLogged(std::string_view name) const;   ///< Keyword icons; logs a miss.
  Ref<Sprite> GetSpriteForNumber(int number) const;                ///< Negative numbers share one picture; logs a miss.
  Ref<Sprite> GetBadgeSpriteByFormat(int rarity) const;            ///< Rarity badges; logs a miss.
  Ref<Sprite> GetSpriteH(std::string_view name, int state) const;  ///< Off (0) and on (1) images; has a default.
  Ref<Sprite> GetSpriteF(std::string_view name, int number) const;  ///< A place's numbered pictures; logs a miss.

  /// A face's picture: the die's own variant, else the common one, else the default.
  Ref<Sprite> GetSpriteC(std::string_view name, std::string_view variant = {}) const;
  Ref<Texture> GetSpriteTexture(std::string_view name, std::string_view variant = {}, bool preferTexture = false) const;
  /// The sprite's own texture if it spans that texture's width, otherwise a new copy of its pixels.
  static Ref<Texture> SpriteToTexture(Ref<Sprite> sprite);

  // Clips. Each name stands for a list of variants, and a draw among several uses the global generator.
  Ref<AudioClip> GetRandomSound(std::string_view name) const;
  /// Variants count from 1 in name order; 0 draws one that differs from the last voice drawn. Has a default.
  Ref<AudioClip> GetVoice(std::string_view name, int variant) const;
  Ref<AudioClip> GetClip27(std::string_view name) const;  ///< A character's greeting; has a default.
  Ref<AudioClip> GetClip28(std::string_view name) const;  ///< Music; never the same piece twice running.

  // Assets by their whole key.
  Ref<Texture> FindTexture(std::string_view key) const;
  Ref<Prefab> GetActorPrefab(std::string_view key) const;
  Ref<Prefab> FindPrefab09(std::string_view key) const;
  Ref<Prefab> FindPrefab38(std::string_view key) const;
  Ref<Prefab> FindEffectPrefab(std::string_view key) const;
  Ref<Prefab> FindKindPrefab(std::string_view key) const;
  Ref<Prefab> FindFixedPrefab(std::string_view key) const;
  Ref<Sprite> FindFaceSprite(std::string_view key) const;
  Ref<Sprite> FindIconSprite(std::string_view key) const;
  Ref<Sprite> FindBadgeSprite(std::string_view key) const;
  Ref<Sprite> FindStateSprite(std::string_view key) const;
  Ref<Sprite> FindPanelSprite(std::string_view key) const;
  Ref<Sprite> FindRelicSprite(std::string_view key) const;
  Ref<Sprite> FindPromptSprite(std::string_view key) const;
  Ref<Sprite> FindCodexSprite(std::string_view key) const;
  Ref<Sprite> FindSprite11(std::string_view key) const;
  Ref<Sprite> FindSprite12(std::string_view key) const;
  Ref<Sprite> FindSprite18(std::string_view key) const;
  Ref<Sprite> FindSprite19(std::string_view key) const;
  Ref<Sprite> FindSprite20(std::string_view key) const;
  Ref<Sprite> FindSprite21(std::string_view key) const;
  Ref<Sprite> FindSprite23(std::string_view key) const;
  Ref<Sprite> FindSprite29(std::string_view key) const;
  Ref<Sprite> FindSprite30(std::string_view key) const;
  Ref<Sprite> FindSprite31(std::string_view key) const;
  Ref<Sprite> FindSprite36(std::string_view key) const;
  Ref<Sprite> FindSprite37(std::string_view key) const;
  Ref<Sprite> GetPromptSprite(std::string_view key) const;
  Ref<AudioClip> PickSound(std::string_view key) const;
  Ref<AudioClip> PickVoice(std::string_view key, int variant) const;
  Ref<AudioClip> PickClip27(std::string_view key) const;
  Ref<AudioClip> PickClip28(std::string_view key) const;

  /// Overlays that are needed before anything has been loaded. They are filed when the library wakes.
  List<Ref<Prefab>> bootOverlays;
  /// The view of an item on a cell.
  Ref<Prefab> cellItemPrefab;
  /// The two movers of the tile sandbox.
  Ref<Prefab> walkerPrefab;
  Ref<Prefab> sourceMoverPrefab;
  /// The pictures of a goal pattern's cells: a cell that takes any item, an empty one, and one for each item kind.
  Ref<Sprite> anyItemSprite;
  Ref<Sprite> emptyCellSprite;
  List<Ref<Sprite>> patternSprites;

  /// What keeps voices and music from repeating: the index last drawn from any voice list, and the name of the piece
  /// of music last returned.
  static inline int LastVoiceIndex = 0;
  static inline std::string LastClipName;

 private:
  /// The assets of one label by key. Only clips are filed several to a key.
  using Collection = OrderedMap<std::string, List<Ref<Asset>>>;

  Routine LoadLabel(AssetLabel label);
  void File(AssetLabel label, Ref<Asset> asset);
  const List<Ref<Asset>>* FindList(AssetLabel label, std::string_view key) const;
  Ref<Asset> Find(AssetLabel label, std::string_view key) const;
  Ref<Prefab> FindPrefab(const AssetFamily& family, std::string_view name) const;
  Ref<Sprite> FindSprite(const AssetFamily& family, std::string_view name) const;
  /// Hands back a sprite that has been destroyed as it is, for the caller to test, and has no stand-in for a miss.
  Ref<Sprite> FindStoredSprite(const AssetFamily& family, std::string_view name) const;
  Ref<Sprite> FindSpriteLogged(const AssetFamily& family, std::string_view name) const;
  Ref<AudioClip> PickClip(AssetLabel label, std::string_view key) const;

  std::array<Collection, kAssetLabelCount> collections;
  bool isLoaded = false;
  bool isLoading = false;
};

}  // namespace pebblor
