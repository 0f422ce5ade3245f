/*
 * Loads the die faces in two passes and finds them by ability key. ReadFace stores only the id of
 * a mentioned face, because that face may stand further down the table; ResolveLinks turns the ids
 * into references once all rows are in.
 */
#include "runlogic/data/dice/die_face_table.h"

#include "engine/core/ref.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

namespace {

Ref<DieFace> ReadFace(const Record& record) {
  const auto face = New<DieFace>();
  face->id = record.Id();
  face->title = record.LocalTitle(Segments::First);
  face->description = GameUtils::ReplaceTextTokens(record.LocalText(column::kDescription));
  face->abilityKey = record.Text(column::kKey);
  face->iconName = record.Text(column::kIcon);
  face->flagA = record.Checked(column::kUncounted);
  face->flagB = record.Checked(column::kFirstThrow);
  face->flagC = record.Checked(column::kLastThrow);
  face->linkedId = record.FirstId(column::kLinked);
  const std::string& key = face->abilityKey;
  // Needs the exact key, whereas the IsSpecialKind methods accept any key that contains theirs.
  // "PlainEmberTwice" is thus of kind A but leaves isSpecial false.
  face->isSpecial = key == DieFace::kSpecialKeyA || key == DieFace::kSpecialKeyB || key == DieFace::kSpecialKeyC ||
                    key == DieFace::kSpecialKeyD;
  return face;
}

}  // namespace

// The callback gives the map a way to cut a face's link, as faces that mention each other hold
// references in a ring.
RowMap<DieFace> DieFaceTable::faces([](DieFace& face) { face.linked = nullptr; });

bool DieFace::IsSpecialKindA() const { return Contains(abilityKey, kSpecialKeyA); }

bool DieFace::IsSpecialKindB() const { return Contains(abilityKey, kSpecialKeyB); }

bool DieFace::IsSpecialKindC() const { return Contains(abilityKey, kSpecialKeyC); }

// A face without a linked id is left as it is.
void DieFace::ResolveLink() {
  if (!linkedId.empty()) linked = DieFaceTable::faces.Find(linkedId);
}

void DieFaceTable::Load() {
  TableFile::Localized("die_faces").FillQuietly(faces, ReadFace);
  ResolveLinks();
}

void DieFaceTable::ResolveLinks() {
  for (const auto& face : faces) face->ResolveLink();
}

Ref<DieFace> DieFaceTable::Get(std::string_view abilityKey) {
  return faces.FirstWith(&DieFace::abilityKey, abilityKey);
}

}  // namespace pebblor
