#pragma once

#include <string>

#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class CharacterProfile;
class Graphic;
class Image;
class MapLinkMarker;
class PlaceDefinition;
class TextLabel;
class UnlockGroup;

/// The art, title and description of a place, or of the character who waits on a route.
class PlaceCardPanel final : public UiPanel {
 public:
  /// These two show the card dimmed.
  void Show(Ref<PlaceDefinition> place);
  void Show(Ref<CharacterProfile> character);
  /// Shows, undimmed, who waits at the marker.
  void ShowNodePlace(Ref<MapLinkMarker> marker);
  void SetDimmed(bool dimmed);

  Ref<Image> art;
  Ref<TextLabel> title;
  Ref<TextLabel> description;
  /// Switched off while it is dimmed.
  List<Ref<Graphic>> dimGraphics;

 private:
  void Fill(const std::string& artKey, const std::string& heading, const std::string& text);
};

/// An unlock group's icon, and its title in the colour of its sort.
class UnlockGroupEntry final : public UiPanel, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  /// A title that has been hidden stays hidden, but for while the pointer rests on the entry: an icon alone does not
  /// say what it stands for.
  void SetGroup(Ref<UnlockGroup> group, bool hideTitle);
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

  Ref<Image> mirrorIcon;
  Ref<Image> icon;
  Ref<TextLabel> title;

 private:
  bool titleHidden = false;
};

/// Lists what the save holds at a place: its markers in one column, its dwellers in the other.
class PlaceUnlockPanel final : public UiPanel {
 public:
  /// Says what the place's markers mean for its stops: which of them bring fights of their own there.
  static constexpr std::string_view kOwnFightsKey = "PlaceOwnFights";
  static constexpr std::string_view kUsualFightsKey = "PlaceUsualFights";

  void Show(Ref<PlaceDefinition> place);
  void HideEntries();
  void Dim();

  List<Ref<UnlockGroupEntry>> plainEntries;
  List<Ref<UnlockGroupEntry>> flaggedEntries;
  Ref<GameObject> header;
  /// Optional. Under the icons, in words, since an icon and its name alone say nothing of what it changes.
  Ref<TextLabel> meaning;

 private:
  void SetListing(bool listing);
  /// At a gate only what the markers are: the fights there are the gate's own, which no marker brings.
  void ShowMeaning(const List<Ref<UnlockGroup>>& groups, bool atAGate);
};

}  // namespace pebblor
