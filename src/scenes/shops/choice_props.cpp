/*
 * Builds the rows of items that a player chooses from, the party list with its die inspector, and
 * a gallery page that runs several of them. A builder makes a fixed number of items, wires their
 * clicks or leaves them to the caller, and adds them to the prop's list; data comes later, through
 * calls such as Show or a roll. For the rows with an anchor, the caller sets the spacing before
 * Show. The page waits for the asset library, builds the run managers, and then fills its dice,
 * consumables and classes in turn.
 */
#include "scenes/shops/choice_props.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/presentation/props/scene_choice_props.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/shared/badges.h"
#include "runlogic/ui/screens/shared/info_panels.h"
#include "runlogic/ui/screens/shop/offer_slots.h"
#include "scenes/asset_catalog.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/run/run_managers.h"
#include "scenes/shops/shop_parts.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

constexpr float kSelectSeconds = 0.15f;
constexpr float kRaisedScale = 1.08f;
constexpr Vec2 kDieItemSize{200, 230};
constexpr Vec2 kConsumableItemSize{300, 150};
// Used both for the width of a row and for the spacing that the page hands to a prop. The two have
// to agree, or the items no longer fit their row.
constexpr float kRowGap = 24;
constexpr float kListRowHeight = 44;
constexpr int kChoicesShown = 3;
/// The largest party that a run allows.
constexpr int kMostPartyDice = 8;

/// Raises the item and lights its ring while `flag` is set.
Ref<Animator> AddSelectedLook(const ui::Element& item, std::string_view flag) {
  // The ring exists from the start and only its alpha changes, beginning at 0 so that an
  // unselected item shows none.
  const Ref<CanvasGroup> ring = ui::FocusRing(item).Fader();
  ring->SetAlpha(0);
  const Ref<Animator> animator = With<Animator>(item);
  // Each clip begins with the values at which the other ends, scale 1.08 and alpha 1 here, so a
  // change after the full 0.15 seconds shows no jump.
  animator->AddState("Resting", AnimationClip(kSelectSeconds)
                                    .Scale(item.Frame(), {{0, kRaisedScale}, {kSelectSeconds, 1}})
                                    .Alpha(ring, {{0, 1}, {kSelectSeconds, 0}}));
  animator->AddState("Raised", AnimationClip(kSelectSeconds)
                                   .Scale(item.Frame(), {{0, 1}, {kSelectSeconds, kRaisedScale}})
                                   .Alpha(ring, {{0, 0}, {kSelectSeconds, 1}}));
  // Both transitions depend on the flag alone, with no wait for a clip's end. The flag's name must
  // be the one that the item's own code sets.
  animator->AddTransition("Resting", "Raised", When::Bool(flag, true));
  animator->AddTransition("Raised", "Resting", When::Bool(flag, false));
  return animator;
}

/// An area of free places for a row of items, with its anchor in the middle.
ui::Widget<> ItemRow(ui::Parent parent, Vec2 itemSize, int count) {
  // Each item brings one whole gap, which leaves half a gap at either end: three dice take 3 *
  // (200 + 24) = 672. The 12 at an end is more than the 8 by which a raised die grows on each
  // side.
  const float width = static_cast<float>(count) * (itemSize.x + kRowGap);
  // The height has room for a raised item: 230 * 1.08 = 248.4 for a die.
  return ui::Empty(parent, "Row").Size(width, itemSize.y * kRaisedScale);
}

// A child of the row, so its lossy scale includes the scale of the canvas and of the elements
// between; the page reads it to work out the spacing.
Ref<Transform> Anchor(ui::Parent row) { return ui::Empty(row, "Anchor").At(ui::Anchor::Center)->GetTransform(); }

}  // namespace

ui::Widget<ChoiceProp> BuildDieChoiceProp(ui::Parent parent, int count) {
  const auto row = ItemRow(parent, kDieItemSize, count);
  const auto prop = With<ChoiceProp>(row);
  prop->anchor = Anchor(row);
  for (int i = 0; i < count; ++i) {
    // The cards start on top of each other in the middle of the row; the prop's anchor and spacing
    // are there to set them apart.
    const auto card = ui::Card(row, "Die choice").Size(kDieItemSize).Gap(theme::kSmallGap).At(ui::Anchor::Center);
    const auto item = card.Add<ChoiceItem>();
    item->animator = AddSelectedLook(card, ChoiceItem::kChoiceSelectedFlag);
    // The face sits on a child of the card, and ShowDice finds it there by its type to fill in the
    // die.
    const auto face = With<LinkedIconTitlePanel>(ui::Column(card).Gap(4));
    face->icon = ui::Icon(face, theme::kLargeIcon).Self(Align::Center);
    face->title = ui::Text(face, theme::kStrong).Centered();
    prop->items.Add(item);
  }
  return prop;
}

ui::Widget<GearChoiceProp> BuildGearChoiceProp(ui::Parent parent, int count) {
  const auto column = ui::Column(parent, "Gear choice").Gap(theme::kGap);
  const auto row = ItemRow(column, {300, 380}, count);
  // The prop belongs to the column, because its continue button stands below the row. Its anchor
  // still lies in the row, so the button does not shift the middle of the cards.
  const auto prop = With<GearChoiceProp>(column);
  prop->anchor = Anchor(row);
  for (int i = 0; i < count; ++i) {
    const ui::Widget<GearOfferSlot> card(BuildGearOfferCard(row));
    card.At(ui::Anchor::Center);
    // Item and offer slot share one element, so the selected look raises the whole gear card.
    const auto item = card.Add<GearChoiceItem>();
    item->card = card;
    item->animator = AddSelectedLook(card, ChoiceItem::kChoiceSelectedFlag);
    prop->items.Add(item);
  }
  prop->continueButton = ui::TextButton(column, "ChoiceContinue", ui::Look::Secondary);
  return prop;
}

ui::Widget<ConsumableChoiceProp> BuildConsumableChoiceProp(ui::Parent parent, int count) {
  const auto row = ItemRow(parent, kConsumableItemSize, count);
  const auto prop = With<ConsumableChoiceProp>(row);
  prop->anchor = Anchor(row);
  for (int i = 0; i < count; ++i) {
    const auto card = ui::Card(row, "Consumable choice").Size(kConsumableItemSize).Gap(4).At(ui::Anchor::Center);
    const auto item = card.Add<ConsumableChoiceItem>();
    item->animator = AddSelectedLook(card, ChoiceItem::kChoiceSelectedFlag);
    const auto texts = card.Add<ConsumableTextPanel>();
    texts->titleText = ui::Text(card, theme::kStrong).OneLine();
    texts->descriptionText = ui::Text(card, theme::kCaption);
    item->panel = texts;
    prop->items.Add(item);
  }
  return prop;
}

ui::Widget<FreeConsumableRow> BuildFreeConsumableRow(ui::Parent parent, int count) {
  const auto row = ui::Row(parent, "Free consumables").Gap(theme::kGap);
  const auto offers = With<FreeConsumableRow>(row);
  for (int i = 0; i < count; ++i) {
    const auto card = ui::RowCard(row, "Free consumable").Gap(theme::kSmallGap);
    const auto item = card.Add<ConsumableOfferItem>();
    item->titleText = ui::Text(card, theme::kStrong).OneLine();
    item->button = ui::TextButton(card, "ChoiceTake", ui::Look::Primary);
    item->button->AddClickHandler({item, [item] { item->Take(); }});
    // Offers start hidden, so a row that has not been filled shows no empty cards.
    card.Hidden();
    offers->items.Add(item);
  }
  return offers;
}

ui::Widget<ClassPickProp> BuildClassPickProp(ui::Parent parent) {
  const auto row = ui::Row(parent, "Class pick").Gap(theme::kGap);
  const auto prop = With<ClassPickProp>(row);
  // The number of items comes from the prop's own type and not from the caller, unlike in the
  // other rows.
  for (int i = 0; i < ClassPickProp::kChoices; ++i) {
    const auto card = ui::RowCard(row, "Class").Gap(theme::kSmallGap);
    const auto item = card.Add<ClassPickItem>();
    const auto badge = With<DieClassLabel>(ui::Row(card).Gap(theme::kSmallGap));
    badge->icon = ui::Icon(badge, theme::kIcon);
    badge->label = ui::Text(badge, theme::kStrong).OneLine();
    item->badge = badge;
    ui::Clickable(card)->onClick.Add({item, [item] { item->Pick(); }});
    prop->items.Add(item);
  }
  return prop;
}

ui::Widget<PartyDieList> BuildPartyDieList(ui::Parent parent, int count) {
  const auto column = ui::Column(parent, "Party list").Gap(4);
  const auto list = With<PartyDieList>(column);
  for (int i = 0; i < count; ++i) {
    const auto entry = ui::RowCard(column, "Party die").Height(kListRowHeight);
    const auto item = entry.Add<PartyDieItem>();
    item->animator = AddSelectedLook(entry, PartyDieItem::kListHighlightFlag);
    item->label = ui::Text(entry, theme::kStrong).OneLine().Grow();
    item->darkLabel = With<UiPanel>(ui::Veil(entry));
    ui::Clickable(entry)->onClick.Add({item, [item] { item->Pick(); }});
    list->items.Add(item);
  }
  return list;
}

ui::Widget<DieInspectorLauncher> BuildDieInspector(ui::Parent screen) {
  const auto inspector = With<DieInspector>(ui::Layer(screen, "Die inspector"));
  const auto side = ui::Panel(inspector, "Party").Width(320).At(ui::Anchor::Left, {theme::kMargin, 0});
  // Rows for the largest party are built once, so the list has a place for each die however many
  // the run holds.
  inspector->list = BuildPartyDieList(side, kMostPartyDice);
  const auto close = With<ClosePanel>(ui::Row(side));
  close->closeButton = ui::IconButton(close, Glyph::Cross);
  inspector->closePanel = close;
  // Both overlays are children of the screen and not of the inspector's layer, so hiding that
  // layer alone does not hide them.
  inspector->overlay = BuildDieInfoOverlay(screen);
  inspector->sideOverlay = BuildDieInfoOverlay(screen);
  // The launcher has an element of its own beside the inspector, so it stays active while the
  // inspector's layer is hidden.
  const auto launcher = With<DieInspectorLauncher>(ui::Empty(screen, "Die inspector launcher"));
  launcher->inspector = inspector;
  return launcher;
}

namespace {

/// Dice, consumables and classes to choose from, with what the choice would show.
class SceneChoicesPage final : public Component {
 public:
  void Start() override { StartCoroutine(LoadAndShow()); }

 private:
  Routine LoadAndShow() {
    // The routine goes on only when the library's load is done, so no part of the page is built
    // before that.
    co_yield LoadAssetLibrary();
    BuildThenWake({this, &SceneChoicesPage::Show});
  }

  void Show() {
    const Ref<Transform> page = GetTransform();
    // The managers come first, because the sections below turn to them through their singletons.
    BuildRunManagers(ui::Empty(page, "Run").At(ui::Anchor::Center));
    const auto panel = ui::Panel(page, "Choices").Gap(theme::kGap);
    ShowDice(panel);
    ShowConsumables(panel);
    const Ref<ClassPickProp> classes = BuildClassPickProp(panel);
    const auto picked = ui::Text(panel, theme::kCaption);
    // A class has precedence. Only when it is None does the label name the category, so one
    // handler serves both kinds of roll.
    classes->SetPickedHandler({classes, [label = picked.Get()](DieClass dieClass, DieCategory category) {
                                 label->SetText(dieClass != DieClass::None ? EnumName(dieClass) : EnumName(category));
                               }});
    // The items learn of the prop's handler as it starts; a roll only fills them in.
    classes->RollClasses();
    const auto buttons = ui::Row(panel).Gap(theme::kGap);
    ui::TextButton(buttons, "ChoiceRollClasses", ui::Look::Secondary)->SetClickHandler({classes, [classes] {
                                                                                          classes->RollClasses();
                                                                                        }});
    ui::TextButton(buttons, "ChoiceRollCategories", ui::Look::Secondary)->SetClickHandler({classes, [classes] {
                                                                                             classes->RollCategories();
                                                                                           }});
    ui::TextButton(buttons, "ChoiceDrawConsumables", ui::Look::Secondary)
        ->SetClickHandler({this, &SceneChoicesPage::DrawConsumables});
  }

  void ShowDice(ui::Widget<Image> panel) {
    const Ref<ChoiceProp> prop = BuildDieChoiceProp(panel, kChoicesShown);
    const auto preview = ui::Text(panel, theme::kHeading).Centered();
    // The prop hands over a plain object. Anything but a die, null included, leaves the label's
    // text as it was.
    prop->Setup({prop, [label = preview.Get()](Ref<Object> value) {
                   if (const auto die = value.As<Die>()) label->SetText(die->definition->title);
                 }});
    const auto command = New<ScriptCommand>();
    for (const auto& row : DieCatalogue::definitions.Rows()) {
      // Takes the first three dice of the catalogue that are not special. The loop runs on through
      // the other rows without adding any, and a shorter catalogue simply gives fewer choices.
      if (command->ids.Count() < kChoicesShown && !row->isSpecial) command->ids.Add(row->name);
    }
    // One item and one gap, 224, turned from the row's units into world units: at a lossy scale of
    // 0.5 the items stand 112 apart. It is set before Show, which lays out the choice.
    prop->spacing = (kDieItemSize.x + kRowGap) * prop->anchor->LossyScale().x;
    prop->Show(command);
    // Counts the dice and not the items, as fewer dice than items may have come up. Die and item
    // belong together by index.
    for (int i = 0; i < prop->Dice().Count(); ++i) {
      const Ref<ChoiceItem> item = prop->items[i];
      const Ref<Die> die = prop->Dice()[i];
      item->GetGameObject()->GetComponentInChildren<LinkedIconTitlePanel>()->Show(die);
      item->onClicked = {prop, [prop, item, die] { prop->Pick(item, die, false); }};
    }
  }

  /// Consumables drawn from the run's common pool; a click highlights one and names it below the row.
  void ShowConsumables(ui::Widget<Image> panel) {
    ConsumableInventory::Instance()->poolEntries = ConsumablePoolTable::entries.Rows();
    const Ref<ConsumableChoiceProp> prop = consumables = BuildConsumableChoiceProp(panel, kChoicesShown);
    chosen = ui::Text(panel, theme::kHeading).Centered();
    prop->spacing = (kConsumableItemSize.x + kRowGap) * prop->anchor->LossyScale().x;
    // The command's value is the number to draw, and it matches the number of items built above.
    consumablesDrawn->value = kChoicesShown;
    prop->Show(consumablesDrawn);
    for (const Ref<ConsumableChoiceItem>& item : prop->items) {
      // The row is read from the item at the click and not captured here, so the same handler
      // still picks the right consumable after DrawConsumables has put new rows into the items.
      // The dice above capture their die, as they are shown only once.
      item->onClicked = {prop, [prop, item, label = chosen] {
                           prop->Pick(item, item->row, false);
                           label->SetText(item->row->title);
                         }};
    }
  }

  /// Draws the consumables anew, with nothing highlighted.
  void DrawConsumables() {
    // The highlight is cleared before the new draw, since it belongs to a consumable that the item
    // may no longer hold.
    consumables->ClearSelection();
    consumables->Show(consumablesDrawn);
    chosen->SetText("");
  }

  // Set in ShowConsumables, which runs before the draw button is made, so DrawConsumables finds
  // both this and the label in place.
  Ref<ConsumableChoiceProp> consumables;
  Ref<TextLabel> chosen;
  // One command serves each draw. Its value is set once, in ShowConsumables, and later draws use
  // it again.
  const Ref<ScriptCommand> consumablesDrawn = New<ScriptCommand>();
};

}  // namespace

void BuildSceneChoicesPage(ui::Widget<> page) { page.Add<SceneChoicesPage>(); }

}  // namespace pebblor
