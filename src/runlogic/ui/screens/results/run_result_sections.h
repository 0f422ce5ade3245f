#pragma once

#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/hub/hub_page.h"
#include "runlogic/ui/screens/report/report_parts.h"

namespace pebblor {

class DieDefinition;
class DieEntry;
class GearDefinition;
class Image;
class RelicDefinition;
class RelicIcon;
class SelectionGroup;
class TextLabel;

/// A die that saw the run out. A click shows it in the overlay.
class RunResultDieRow : public FocusEntry {
 public:
  void Set(Ref<DieDefinition> die, bool extra);

  Ref<Image> icon;
  Ref<TextLabel> nameText;
  Ref<GameObject> extraMarker;
  HubToggleHandler onSubmit;
  Ref<DieDefinition> definition;
  bool extraFlag = false;

 private:
  void Activate() override { onSubmit(definition, true); }
};

/// A relic held at the end. A click opens the relic bar.
class RunResultRelicRow : public FocusEntry {
 public:
  void ShowRelic(Ref<RelicDefinition> relic);
  void HideMarkers() override;

  Ref<RelicIcon> icon;
  Callback<void()> onSubmit;

 private:
  void Activate() override { onSubmit(); }
};

/// A gear's picture that keeps its place while it is hidden.
class FadingIcon : public UiPanel {
 public:
  void Show(Ref<GearDefinition> gear);
  void Hide();

  Ref<Image> image;
};

/// A part of the run's result whose rows are revealed one after another.
class RunResultSection : public UiPanel {
 public:
  CoroutineHandle StartReveal();

 protected:
  /// Switches the row on, and queues it for the reveal.
  void Enqueue(Ref<UiPanel> row);
  /// Makes the queued rows the group's items.
  Ref<SelectionGroup> FocusQueuedRows();

  List<Ref<UiPanel>> shown;
  Ref<SelectionGroup> selection;
};

class RunResultDiceSection : public RunResultSection {
 public:
  void Init();
  void SetHandlers(HubToggleHandler submit, HubEntryHandler select);
  /// Lays out, at scale zero, the entries' dice that are still in the roster.
  Ref<SelectionGroup> Show(const List<Ref<DieEntry>>& entries);
  void ResetRows();

  List<Ref<RunResultDieRow>> rows;
};

class RunResultRelicSection : public RunResultSection {
 public:
  void Init();
  void SetHandlers(HubEntryHandler select, Callback<void()> submit);
  /// Lays out the held relics at scale zero. Without any the section is switched off.
  Ref<SelectionGroup> Show();
  void ResetRows();

  List<Ref<RunResultRelicRow>> rows;
};

/// The gear of the party's dice, each at the place of its die.
class RunResultGearSection : public RunResultSection {
 public:
  void Fill(const List<Ref<DieEntry>>& entries);
  void ResetPanels();

  List<Ref<FadingIcon>> icons;
};

}  // namespace pebblor
