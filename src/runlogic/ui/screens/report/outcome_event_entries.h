#pragma once

#include <string>
#include <string_view>

#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/hub/hub_page.h"
#include "runlogic/ui/screens/report/report_parts.h"

namespace pebblor {

class ConsumableDefinition;
class DieDefinition;
class Gear;
class GearDefinition;
class Graphic;
class Image;
class RelicDefinition;
class RelicIcon;
class TextLabel;

/// One event of a command's outcome, whatever it is about.
struct ReportedEvent {
  OutcomeEventCode kind = OutcomeEventCode::None;
  std::string id;
  /// The wearer of a gear.
  std::string dieId;
  int count = 1;
};

/// Whether the event is one of the three ways in which a die grows.
bool IsGrowth(OutcomeEventCode kind);

/// Says in a word what happened to the entries up to its own.
class EventKindBadge : public UiPanel {
 public:
  void HideAll() { ShowKind(OutcomeEventCode::None); }
  /// Shows that kind's marker alone.
  void ShowKind(OutcomeEventCode kind);

  Ref<GameObject> gainedMarker;
  Ref<GameObject> lostMarker;
  Ref<GameObject> skippedMarker;
  Ref<GameObject> upgradedMarker;
  Ref<GameObject> transformedMarker;
};

/// Shows one event in the report, in the colour of good or of bad news.
class OutcomeEventEntry : public FocusEntry {
 public:
  /// False when the tables do not know what the event is about.
  virtual bool Show(const ReportedEvent& event) = 0;

  Ref<Graphic> frame;
  Ref<EventKindBadge> kindBadge;

 protected:
  void ShowKind(OutcomeEventCode shown, const List<Ref<TextLabel>>& texts);
  void ShowColours(bool good, const List<Ref<TextLabel>>& texts);

  OutcomeEventCode kind = OutcomeEventCode::None;
};

class DieEventEntry : public OutcomeEventEntry {
 public:
  bool Show(const ReportedEvent& event) override;
  void Setup(Ref<DieDefinition> die, OutcomeEventCode shown);
  Ref<DieDefinition> Definition() const { return definition; }

  Ref<Image> portrait;
  Ref<TextLabel> titleText;
  HubToggleHandler onClick;

 private:
  void Activate() override { onClick(definition, !IsGrowth(kind)); }

  Ref<DieDefinition> definition;
};

class GearEventEntry : public OutcomeEventEntry {
 public:
  /// Stands for a wearer who is gone.
  static constexpr std::string_view kNoHolder = "–";

  bool Show(const ReportedEvent& event) override;
  void Setup(Ref<GearDefinition> gear, OutcomeEventCode shown);
  void SetupWithDie(Ref<GearDefinition> gear, Ref<DieDefinition> die, OutcomeEventCode shown);
  void SetupFromHeld(Ref<Gear> gear, OutcomeEventCode shown);

  Ref<Image> icon;
  Ref<TextLabel> nameText;
  Ref<TextLabel> holderText;
  HubPairHandler onClick;

 private:
  void Activate() override { onClick(definition, holder); }

  Ref<GearDefinition> definition;
  Ref<DieDefinition> holder;
};

class RelicEventEntry : public OutcomeEventEntry {
 public:
  bool Show(const ReportedEvent& event) override;
  void Setup(Ref<RelicDefinition> relic, OutcomeEventCode shown);
  void HideMarkers() override;

  Ref<RelicIcon> icon;
  /// The relic's name under its picture, as a die's and a gear's entries carry theirs: a picture alone left a player
  /// guessing which relic the stop had brought. Optional.
  Ref<TextLabel> nameText;
  HubResultHandler onClick;

 private:
  void Activate() override { onClick(definition, kind); }

  Ref<RelicDefinition> definition;
};

/// It takes the focus, but a click does nothing. Pointed at or focused, it asks for a note on what the potion does:
/// its name alone said nothing of it, least of all the Gift's.
class ConsumableEventEntry : public OutcomeEventEntry, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  bool Show(const ReportedEvent& event) override;
  void Setup(Ref<ConsumableDefinition> consumable, int count, OutcomeEventCode shown);
  void Click() override {}
  void SetSelected(bool focused) override;
  void OnPointerEnter(PointerEvent&) override { onPointed(this, true); }
  void OnPointerExit(PointerEvent&) override { onPointed(this, false); }
  Ref<ConsumableDefinition> Definition() const { return definition; }

  Ref<Image> icon;
  Ref<TextLabel> nameText;
  Ref<TextLabel> countText;
  /// Hears the entry come under the pointer or the focus, and leave it.
  Callback<void(Ref<ConsumableEventEntry>, bool)> onPointed;

 private:
  Ref<ConsumableDefinition> definition;
};

}  // namespace pebblor
