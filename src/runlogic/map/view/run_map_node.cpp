#include "runlogic/map/view/run_map_node.h"

#include "engine/graphics/line_renderer.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/path_line.h"
#include "runlogic/map/view/run_map_node_look.h"
#include "runlogic/run/content_picker.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

constexpr float kSolidLine = 1;

void SetDashes(const PathLine& line, float share, float pace, float perUnit) {
  const auto material = line.GetMaterial();
  material->SetFloat(RunMapNode::kLineDashShare, share);
  material->SetFloat(RunMapNode::kLineDashPace, pace);
  material->SetFloat(RunMapNode::kLineDashesPerUnit, perUnit);
}

}  // namespace

void RunMapNode::SetData(Ref<CommandTemplate> content) {
  record = content;
  if (record->type == CommandType::None) record->type = ContentPicker::NodeTypeForCategory(record->category);
  nodeType = record->type;
  SetState(RunMapNodeState::Unvisited);
  if (activeLook) activeLook->Refresh(record, /*wasVisited=*/false);
}

void RunMapNode::SetState(RunMapNodeState newState) {
  HideLook();
  isCurrent = false;
  if (activeLook) return;
  state = newState;
  if (state == RunMapNodeState::Current) visited = isCurrent = true;
  activeLook = LookFor(state);
  if (!activeLook) return;
  activeLook->SetActiveIfChanged(true);
  if (record) activeLook->Refresh(record, visited);
}

Ref<RunMapNodeLook> RunMapNode::LookFor(RunMapNodeState shown) const {
  switch (shown) {
    case RunMapNodeState::Plain: return plainLook;
    case RunMapNodeState::Reachable: return reachableLook;
    case RunMapNodeState::Unvisited: return isReachable ? reachableLook : unvisitedLook;
    case RunMapNodeState::Goal: return goalLook;
    case RunMapNodeState::GeneratedGoal: return generatedGoalLook;
    case RunMapNodeState::Closed: return closedLook;
    case RunMapNodeState::Current: return currentLook;
    case RunMapNodeState::None: break;
  }
  return nullptr;
}

void RunMapNode::HideLook() {
  if (!activeLook || activeLook == generatedGoalLook || activeLook == goalLook) return;
  activeLook->SetActiveIfChanged(false);
  activeLook = nullptr;
  state = RunMapNodeState::None;
}

void RunMapNode::MarkAsCurrent() {
  SetState(RunMapNodeState::Current);
  isReachable = false;
  for (const auto& next : outgoing) next->SetReachable(true);
}

void RunMapNode::MarkVisited() {
  visited = true;
  if (activeLook) activeLook->MarkVisited();
}

void RunMapNode::SetReachable(bool reachable) {
  isReachable = reachable;
  if (reachable && state == RunMapNodeState::Unvisited) SetState(RunMapNodeState::Reachable);
}

void RunMapNode::ResetPlainNodes() {
  for (const auto& node : plainNodes) {
    node->isReachable = false;
    node->SetState(RunMapNodeState::Plain);
  }
  for (const auto& next : outgoing) next->ResetPlainNodes();
}

void RunMapNode::Enter() { RunManager::Instance()->EnterNode(this, record); }

void RunMapNode::SetOutgoing(List<Ref<RunMapNode>> next) {
  outgoing = std::move(next);
  ShowLinks(/*show=*/true, /*strong=*/false);
}

List<Ref<ISelectableItem>> RunMapNode::GetOutgoingItems() const {
  List<Ref<ISelectableItem>> items;
  items.AddRange(outgoing);
  return items;
}

void RunMapNode::SetChosen(bool chosen) {
  selected = chosen;
  if (activeLook) activeLook->SetSelected(chosen);
}

void RunMapNode::SetFaded(bool faded) {
  if (!visited && activeLook) activeLook->SetFaded(faded);
}

void RunMapNode::SetTypeHighlight(bool on, bool self) {
  if (activeLook) activeLook->SetTypeHighlight(on, self);
}

void RunMapNode::SetGraphicsVisible(bool visible) {
  travelLine->SetActiveIfChanged(visible);
  for (const auto& line : linkLines) line->SetActiveIfChanged(visible);
}

void RunMapNode::RefreshColors() {
  ResetLineColors();
  reachableLook->CaptureBaseColor();
  unvisitedLook->CaptureBaseColor();
}

void RunMapNode::ResetLineColors() {
  for (const auto& line : linkLines) {
    line->SetColor(GameUtils::GetColorPalette()->mapLinkColor);
    line->SetVisible(true);
  }
}

void RunMapNode::ShowLinks(bool show, bool strong) {
  if (!show) return ShowPastLinks();
  for (int i = 0; i < outgoing.Count(); ++i) {
    if (outgoing[i]->depth > 0) ShowLinkLine(outgoing[i], /*fromList=*/true, i, strong);
  }
}

void RunMapNode::ShowLinkLine(Ref<RunMapNode> target, bool fromList, int lineIndex, bool strong) {
  const auto palette = GameUtils::GetColorPalette();
  const auto line = fromList ? linkLines[lineIndex] : travelLine;
  if (fromList) {
    if (strong) line->SetColor(palette->mapStrongLinkColor);
    line->SetVisible(!strong);
  } else {
    ShowPastLinks();
    line->SetColor(palette->mapTravelLineColor);
  }
  const bool dashed = fromList && !strong;
  SetDashes(*line, dashed ? palette->mapLinkStyleA : kSolidLine, palette->mapLinkStyleB, palette->mapLinkStyleC);
  line->line->SetEnabled(true);
  if (target) StretchLine(line, target);
  if (!FindLinkLine(target)) links.Add({line, target});
}

void RunMapNode::ShowPastLinks() {
  for (const auto& line : linkLines) {
    line->line->SetEnabled(false);
    line->SetVisible(false);
  }
  const auto palette = GameUtils::GetColorPalette();
  int used = 0;
  for (const auto& next : outgoing) {
    if (visited && next->visited) continue;
    const auto line = linkLines[used++];
    line->SetColor(palette->mapPastLinkColor);
    SetDashes(*line, palette->mapPastLinkStyleA, palette->mapPastLinkStyleB, palette->mapPastLinkStyleC);
    StretchLine(line, next);
    line->line->SetEnabled(true);
  }
  if (incomingLinkMarker) incomingLinkMarker->MarkSpent();
}

void RunMapNode::HighlightLink(Ref<RunMapNode> target, bool ahead, bool normal) {
  const auto palette = GameUtils::GetColorPalette();
  if (!target) {
    const bool behind = depth == 0 ? !isCurrent : visited;
    if (behind) return;
    for (const auto& line : linkLines) line->SetColor(normal ? palette->mapLinkColor : palette->mapDimmedLinkColor);
    return;
  }
  const auto line = FindLinkLine(target);
  if (!line) return;
  line->SetColor(ahead ? palette->mapAheadLinkColor : palette->mapLinkColor);
  line->line->SetEnabled(true);
  if (activeLook) activeLook->SetFaded(false);
  if (target->activeLook) target->activeLook->SetFaded(false);
  StretchLine(line, target);
}

Ref<PathLine> RunMapNode::FindLinkLine(Ref<RunMapNode> target) const {
  return links.Find([&](const RunMapNodeLink& link) { return link.target == target; }).line;
}

void RunMapNode::StretchLine(Ref<PathLine> line, Ref<RunMapNode> target) const {
  line->SetPoints(LineEnd(), target->LineEnd());
}

Vec3 RunMapNode::LineEnd() const {
  return CachedTransform()->Position() + CachedTransform()->Forward() * kLineEndOffset;
}

}  // namespace pebblor
