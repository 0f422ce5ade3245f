/*
 * Presents a gear with its texts, picture and category colours, and passes it to the run manager
 * when the player continues. Show stores the gear for OnContinue and, through
 * ApplyCategoryColours, the category for PlayCategorySound, so it has to run before either of
 * them. The colours come from the shared palette, and the category's words from the keyword table.
 */
#include "runlogic/ui/screens/hub/gear_reveal_panel.h"

#include <utility>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/ui_button.h"

namespace pebblor {
namespace {

// A plain gear has colours of its own, so None is a real case here. Null stands for a category
// without an entry, and the caller then keeps the present colours. The pointer leads into the
// palette, which must outlive its use.
const GearColors* ColoursOf(GearCategory category) {
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  switch (category) {
    case GearCategory::None: return &palette->plainGear;
    case GearCategory::Rare: return &palette->rareGear;
    case GearCategory::Unique: return &palette->uniqueGear;
    case GearCategory::Bound: return &palette->boundGear;
    default: return nullptr;
  }
}

}  // namespace

void GearRevealPanel::Init() {
  continueButton->SetClickHandler({this, &GearRevealPanel::OnContinue});
  continueButton->AddClickHandler([] { PlayEffect(sounds::kClick); });
  tooltips->Init();
  ExplainKeywordsIn(tooltips, description);
  if (continuePrompt) continuePrompt->SetAction(InputActionId::Confirm);
}

void GearRevealPanel::Show(Ref<Gear> shown) {
  tooltips->Reset();
  // The exchange stores the new gear and yields the old one for the comparison. Showing the same
  // gear again refreshes its texts but does not set the animator's parameter a second time.
  const bool isNew = std::exchange(gear, shown) != shown;
  const Ref<GearDefinition> definition = gear->definition;
  icon->sprite = PictureOf(definition);
  title->SetText(definition->title);
  description->SetText(definition->GetDescription());
  extraText->SetText(definition->extraText);
  ShowCategory(definition->category);
  ApplyCategoryColours(definition->category);
  if (isNew) animator->SetBool(kShownParameter, true);
  tooltips->SetPinned(InputManager::Instance()->GamepadMode());
}

void GearRevealPanel::ShowCategory(GearCategory shown) {
  categoryIcon->SetEnabled(shown != GearCategory::None);
  categoryLabel->SetEnabled(shown != GearCategory::None);
  // A plain gear has its badge and label switched off above, so neither needs a picture, colour or
  // text.
  if (shown == GearCategory::None) return;
  ShowGearCategory(categoryIcon, shown);
  // The key is built from the enum's name, so Rare looks up "RareGear". Renaming a category breaks
  // the link to its keyword.
  const Ref<KeywordDefinition> keyword = KeywordTable::Get(fmt::format("{}Gear", EnumName(shown)));
  categoryLabel->color = GameUtils::GetColorPalette()->GetCategoryAccentColor(shown);
  // The words as they read in running text: "rare gear" beside the badge.
  categoryLabel->SetText(keyword ? keyword->extraText : "");
}

void GearRevealPanel::ApplyCategoryColours(GearCategory newCategory) {
  // The category is stored even when it has no colours, so the sound still follows the new gear.
  category = newCategory;
  const GearColors* colours = ColoursOf(category);
  if (!colours) return;
  title->color = colours->title;
  description->text->color = colours->description;
  frame1->color = colours->frame1;
  frame2->color = colours->frame2;
  frame3->color = colours->frame3;
}

void GearRevealPanel::PlayCategorySound() const {
  // The sound's name ends in the enum's name, so a new category also needs a sound named after it.
  if (category != GearCategory::None) PlayEffect(fmt::format("{}{}", sounds::kGearPrefix, EnumName(category)));
}

void GearRevealPanel::OnContinue() { RunManager::Instance()->RequestHudScreen12(gear); }

}  // namespace pebblor
