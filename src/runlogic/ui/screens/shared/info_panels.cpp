/*
 * Panels that copy the fields of a data row, die or relic into labels and pictures when their
 * owner calls them. They do not watch their source, so a change shows only after another call.
 * PropInfoPanel also keeps its relic, so that progress on a different one does not overwrite its
 * status.
 */
#include "runlogic/ui/screens/shared/info_panels.h"

#include "engine/animation/feedback_player.h"
#include "engine/core/text.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/encounter_twist_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/rules/relic.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/localized_label.h"

namespace pebblor {

void IconTitlePanel::Show(Ref<EncounterTwist> row) {
  ShowPicture(icon, AssetLibrary::Instance()->GetSpriteL(row->iconName));
  title->SetText(row->title);
}

void IconTitlePanel::Clear() {
  icon->SetEnabled(false);
  title->SetText(std::string(kClearedTitle));
}

void LinkedIconTitlePanel::Show(Ref<Die> die) {
  ShowPicture(icon, AssetLibrary::Instance()->GetSpriteOrDefault(die->definition->name));
  title->SetText(die->definition->title);
}

void LocalizedTextPanel::Show(Ref<UiText> row) {
  // A missing row is allowed here and falls back to the text of the default key.
  if (!row) return SetDefault();
  label->SetText(row->text);
}

void LocalizedTextPanel::SetDefault() { label->SetKey(kDefaultKey); }

void MaterialInstanceHolder::Awake() { material = target->GetMaterial(); }

void PropInfoPanel::Show(Ref<Relic> prop) {
  shown = prop;
  root->SetActive(true);
  title->SetText(prop->definition->title);
  description->SetText(prop->definition->description);
  status->SetText(prop->StatusText());
}

// Only the status is renewed, as the title and description were set by Show. The null test
// matters: after Clear `shown` is null too, so a null argument would match it and then be
// dereferenced.
void PropInfoPanel::Refresh(Ref<Relic> prop) {
  if (prop && prop == shown) status->SetText(prop->StatusText());
}

// Forgetting the relic makes later Refresh calls for it do nothing until Show is called again.
void PropInfoPanel::Clear() {
  root->SetActive(false);
  shown = nullptr;
}

// The feedback is optional, and plays on each call without comparing the value with the earlier
// one.
void CounterTextPanel::SetValue(int value) {
  valueText->SetText(ToText(value));
  if (feedback) feedback->Play();
}

void TextPairPanel::Show(Ref<CodexEntry> row) {
  SetActiveIfChanged(true);
  firstText->SetText(row->title);
  secondText->SetText(row->text);
}

void DieSummaryPanel::Clear() {
  icon->SetEnabled(false);
  title->SetText({});
  valueText->SetText({});
}

// Leaves the number alone, so after Clear it stays blank until SetValue is called.
void DieSummaryPanel::Show(Ref<Die> die) {
  ShowPicture(icon, AssetLibrary::Instance()->GetSpriteOrDefault(die->definition->name));
  title->SetText(die->definition->title);
}

void DieSummaryPanel::SetValue(int value) { valueText->SetText(ToText(value)); }

void ValueMeterPanel::Show(int value) {
  // The cast keeps the fraction: 5 gives 5 / 20 = 0.25, where integer division would give 0.
  fill->SetFillAmount(static_cast<float>(value) / kMaximum);
  valueText->SetText(ToText(value) + " / " + ToText(kMaximum));
}

}  // namespace pebblor
