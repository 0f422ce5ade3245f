#pragma once

#include <string_view>

#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Image;
class LabelPairPanel;
class LocalizedLabel;
class RectTransform;
class TextLabel;
class UiTextVariant;

/// A title with what was gained and what was lost. The counts can be kept back until the pair is shown.
class CounterPairPanel : public UiPanel {
 public:
  static constexpr std::string_view kCoinsGainedKey = "ReportCoinsGained";
  static constexpr std::string_view kCoinsSpentKey = "ReportCoinsSpent";
  /// In the place of the counts, when no coin came or went.
  static constexpr std::string_view kCoinsNoneKey = "ReportCoinsNone";
  static constexpr std::string_view kPointsGainedKey = "ReportPointsGained";
  static constexpr std::string_view kPointsLostKey = "ReportPointsLost";
  static constexpr std::string_view kUpgradesGainedKey = "ReportUpgradesGained";
  static constexpr std::string_view kUpgradesSpentKey = "ReportUpgradesSpent";

  void SetShown(bool show) override;
  void SetTitleKey(std::string_view key);
  /// Coins.
  void SetCounts(int gained, int spent);
  /// The profile's points.
  void SetCountsAlt(int gained, int lost);
  /// The run's upgrade points.
  void SetUpgradeCounts(int gained, int spent);
  void HideCounts();

  Ref<LocalizedLabel> title;
  Ref<LocalizedLabel> firstCount;
  Ref<LocalizedLabel> secondCount;
};

/// The top of the report: how the current command went, in how many turns, and what it brought and cost.
class CommandReportHeader : public UiPanel {
 public:
  static constexpr std::string_view kResultKey = "ReportResult";
  static constexpr std::string_view kTurnsKey = "ReportTurns";
  static constexpr std::string_view kSuccessKey = "ReportSuccess";
  static constexpr std::string_view kFailureKey = "ReportFailure";
  static constexpr std::string_view kCoinsKey = "ReportCoins";
  static constexpr std::string_view kPointsKey = "ReportPoints";
  static constexpr std::string_view kUpgradesKey = "ReportUpgrades";

  /// Shows the lines that apply, but not yet their values.
  void Show();
  void Reset();
  CoroutineHandle StartReveal();

  Ref<LabelPairPanel> resultLine;
  Ref<LabelPairPanel> numberLine;
  Ref<CounterPairPanel> coinPair;
  Ref<CounterPairPanel> pointPair;
  /// Shown, as the points are, only when the command moved some.
  Ref<CounterPairPanel> upgradePair;

 private:
  void Enqueue(Ref<UiPanel> line);

  List<Ref<UiPanel>> revealQueue;
};

/// Names the place of the current command.
class PlaceLabelPanel : public UiPanel {
 public:
  static constexpr std::string_view kNoPlaceKey = "ReportNoPlace";

  void Refresh();

  Ref<TextLabel> placeText;
  Ref<GameObject> noPlaceMarker;
};

class UnlockChangeIcon : public UiPanel {
 public:
  void SetIcon(const ProgressEvent& event);

  Ref<Image> image;
};

/// What the current command added to its planet and took from it, in two rows that share the bar by their counts.
class UnlockChangeBar : public UiPanel {
 public:
  static constexpr std::string_view kPlanetUnchangedKey = "ReportPlanetUnchanged";
  /// Said instead where the command had no planet, such as a visit on the road.
  static constexpr std::string_view kNoPlanetKey = "ReportNoPlanetChanged";

  /// The icons stay at scale zero until `StartPop`.
  void Show();
  void Reset();
  CoroutineHandle StartPop();

  Ref<RectTransform> gainedRow;
  Ref<RectTransform> lostRow;
  Ref<GameObject> placeholder;
  Ref<LocalizedLabel> placeholderText;
  List<Ref<UnlockChangeIcon>> gainedIcons;
  List<Ref<UnlockChangeIcon>> lostIcons;

 private:
  void FillRow(Ref<RectTransform> row, const List<Ref<UnlockChangeIcon>>& icons, const List<ProgressEvent>& events,
               int total);

  List<Ref<UiPanel>> popList;
};

class FlagChangeLine : public UiPanel {
 public:
  void SetText(Ref<UiTextVariant> variant);
  void SetText(const std::string& text);

  Ref<TextLabel> label;
};

/// A line for each of the profile's flags that the current command switched, and one for each die, relic or gear
/// that it left behind, with why, and for each die that the mender took the seals off.
class FlagChangeList : public UiPanel {
 public:
  /// The lines of what was left behind, and of a mended die; each names what it speaks of.
  static constexpr std::string_view kPartyWasFullKey = "ReportPartyWasFull";
  static constexpr std::string_view kRelicPassedKey = "ReportRelicPassed";
  static constexpr std::string_view kGearUnwornKey = "ReportGearUnworn";
  static constexpr std::string_view kDieMendedKey = "ReportDieMended";

  void Show();
  void HideLines();

  List<Ref<FlagChangeLine>> lines;

 private:
  /// Shows the next line, with the text of `key` around `name`, while a line is free.
  void AddNamedLine(std::string_view key, const std::string& name);

  int used = 0;
};

}  // namespace pebblor
