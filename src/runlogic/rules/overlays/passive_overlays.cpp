#include "runlogic/rules/overlays/passive_overlays.h"

#include "engine/core/text.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/framework/assets/asset_library.h"

namespace pebblor {

void CellOverlayKind01::OnAttached() { cell->SetZone(Cell::kBarredZone); }

void CellOverlayKind01::OnDetached() {
  // The cell outlives the fence: left barred, it would stay shut to moves, unmarked, in the fights that follow.
  if (cell) cell->SetZone(0);
}

Ref<Sprite> CellOverlayKind11::GetBadge() {
  return die ? AssetLibrary::Instance()->GetSpriteOrDefault(die->Key()) : nullptr;
}

bool CellOverlayKind11::AllowsDie(Ref<Die> other) { return !die || other->Key() == die->Key(); }

std::string CellOverlayKind11::GetText() {
  return die ? FormatText(CellOverlay::GetText(), die->definition->title) : CellOverlay::GetText();
}

}  // namespace pebblor
