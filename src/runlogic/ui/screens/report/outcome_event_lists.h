#pragma once

#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/report/outcome_event_entries.h"

namespace pebblor {

class HighlightFrame;
class SelectionGroup;

/// One row of an event list. Frame i stands before entry i, and the last frame after the last entry.
class OutcomeEventRow : public UiPanel {
 public:
  void Init();
  void Reset();
  /// `continued` and `continues` tell that the first event's kind began in the row above, and that the last one's goes
  /// on in the row below. Gives the row's focus group.
  Ref<SelectionGroup> Fill(const List<ReportedEvent>& events, bool continued, bool continues);

  List<Ref<OutcomeEventEntry>> entries;
  List<Ref<HighlightFrame>> frames;

 private:
  void ShowRunOn(int frameIndex, OutcomeEventCode kind);

  Ref<SelectionGroup> group;
};

/// One sort of event of the current command, ordered by what happened and packed into rows. Events beyond the last row
/// are left out.
class OutcomeEventList : public UiPanel {
 public:
  void Init();
  void Reset();
  /// Gives the focus groups of the rows that it filled. Without events the list stays off.
  List<Ref<SelectionGroup>> Build();
  List<Ref<OutcomeEventEntry>> AllEntries() const;

  List<Ref<OutcomeEventRow>> rows;

 protected:
  virtual List<ReportedEvent> EventsOf(Ref<CommandOutcome> outcome) const = 0;
  virtual bool IsListed(const ReportedEvent&) const { return true; }
};

class DieEventList : public OutcomeEventList {
 public:
  static constexpr int kRowCapacity = 6;

 private:
  List<ReportedEvent> EventsOf(Ref<CommandOutcome> outcome) const override;
  /// The growth of a die that is not the player's is no news.
  bool IsListed(const ReportedEvent& event) const override;
};

class GearEventList : public OutcomeEventList {
 public:
  static constexpr int kRowCapacity = 6;

 private:
  List<ReportedEvent> EventsOf(Ref<CommandOutcome> outcome) const override;
};

class RelicEventList : public OutcomeEventList {
 public:
  static constexpr int kRowCapacity = 4;

 private:
  List<ReportedEvent> EventsOf(Ref<CommandOutcome> outcome) const override;
};

/// Counts equal events rather than repeating them.
class ConsumableEventList : public OutcomeEventList {
 public:
  static constexpr int kRowCapacity = 6;

 private:
  List<ReportedEvent> EventsOf(Ref<CommandOutcome> outcome) const override;
};

}  // namespace pebblor
