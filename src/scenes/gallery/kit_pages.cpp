/*
 * Fills three gallery pages with samples of the widget kit: a mock shop, the controls and texts,
 * and the glyphs with their plates. Each page function receives an empty row and adds its panels
 * to it, using the small helpers above for parts that repeat. The sample wares and die faces are
 * shared by the welcome and controls pages. No control is wired to an action here, so pressing one
 * changes nothing beyond the widget itself.
 */
#include "scenes/gallery/kit_pages.h"

#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

// Sample data, all of it display text: the price is never counted with, and the rules may hold
// markup such as bold and inline icons.
struct Ware {
  const char* name;
  const char* icon;
  const char* rules;
  const char* price;
};

// An icon recipe names the plate's shape, its colour, then one or more glyphs, so "shield #3F6FC4
// hat ember" is a blue shield with two glyphs.
constexpr Ware kWares[] = {
    {"Tinder Hat", "shield #3F6FC4 hat ember", "The first roll of a turn also drops an <icon=ember> <b>Ember</b>.",
     "12"},
    {"Rain Bell", "rosette #6B63D6 bell", "Each <icon=dew> <b>Dew</b> that moves earns <icon=coin> 1.", "18"},
    {"Moss Tea", "circle #3FA88A potion", "Turns all <icon=ash> <b>Ash</b> into <icon=moss> <b>Moss</b>.", "6"},
};

constexpr const char* kFaces[] = {
    "square #FFF6E2 ember",          "square #FFF6E2 dew arrow_left", "square #FFF6E2 moss toss",
    "square #FFF6E2 swap ember dew", "square #4A52A3 spark two",      "square #4A52A3 reroll",
};

// The recipe text goes in twice, first as a plain label for the sprite, where BuildGlyphsPage
// passes "Sample", and then parsed.
Ref<Sprite> IconOf(const char* recipe) { return ComposeIcon(recipe, IconRecipe::Parse(recipe)); }

ui::Widget<Image> WareCard(ui::Parent parent, const Ware& ware) {
  const auto card = ui::Card(parent, ware.name).Pad({18, 20}).Gap(10);
  ui::Icon(card, 120, IconOf(ware.icon));
  ui::Text(card, theme::kHeading, ware.name).Centered();
  // Growing takes up the spare height, so prices line up at the foot of cards of equal height,
  // however long their rules are.
  ui::Text(card, theme::kBody, ware.rules).AlignX(Align::Center).AlignY(Align::Start).Grow();
  ui::Price(card, ware.price);
  ui::Hoverable(card);
  return card;
}

// The caption grows and so pushes whatever the caller adds next to the far end of the row.
ui::Widget<> Setting(ui::Parent parent, const char* caption) {
  const auto row = ui::Row(parent, caption);
  ui::Text(row, theme::kStrong, caption).Grow();
  return row;
}

/// Everything that can be pressed, in the ink of whatever it stands on.
void AddControls(ui::Parent panel) {
  // Called once for a light and once for a dark panel, so nothing in here should set a colour that
  // suits just one of them.
  ui::Text(panel, theme::kTitle, "Controls");
  ui::Switch(Setting(panel, "Full screen"), true);
  ui::Switch(Setting(panel, "Quick rolls"));
  ui::SliderBar(Setting(panel, "Music"), 0.7f);
  // The language names also show that the font covers Hangul and accented letters.
  ui::DropdownBox(Setting(panel, "Language"), {"English", "한국어", "Français"});
  ui::TextInput(Setting(panel, "Name"), "Your name");
  ui::Meter(Setting(panel, "Journey")).Width(280)->SetFillAmount(0.4f);
  ui::Divider(panel);

  const auto buttons = ui::Grid(panel, 2).Gap(20);
  // Makes the button without a text and then sets the caption directly. Returning it lets the
  // lines below put single buttons into their selected or disabled state.
  const auto addButton = [&](const char* caption, ui::Look look) {
    const auto button = ui::TextButton(buttons, {}, look);
    button->SetLabelText(caption);
    return button;
  };
  addButton("Roll", ui::Look::Primary);
  addButton("Focused", ui::Look::Secondary)->SetSelected(true);
  addButton("Give up", ui::Look::Danger);
  addButton("Sold out", ui::Look::Primary)->SetInteractable(false);

  const auto hold = ui::HoldToConfirm(panel);
  hold->SetLabelText("Hold to end the turn");
  hold->SetHoldDuration(1);

  const auto tools = ui::Row(panel).Centered();
  for (Glyph glyph : {Glyph::Back, Glyph::Book, Glyph::Map, Glyph::Gear, Glyph::Cross}) ui::IconButton(tools, glyph);
}

void AddTexts(ui::Parent panel) {
  ui::Text(panel, theme::kTitle, "Texts");
  // The sample mixes each kind of markup with Hangul, an arrow character and inline icons, to show
  // that they share a line well.
  ui::Text(panel, theme::kBody,
           "Rules wrap, and can be <b>bold</b>, <i>slanted</i>, <color=#CF7408>coloured</color> or "
           "<size=130%>large</size>. 조약돌 주사위 → <icon=spark><icon=tar><icon=arrow_right>");
  ui::TypedText(ui::Well(panel))->ShowText("Hello, traveller! Mind the tar.");
  ui::Text(panel, theme::kCaption, "LISTS THAT SCROLL");
  // Two rounds of the six faces give 12 icons, and the list below gets three rounds of three
  // wares, 9 rows, so that there is something to scroll.
  const auto strip = ui::ScrollRow(panel, 102);
  for (int copy = 0; copy < 2; ++copy) {
    for (const char* face : kFaces) ui::Icon(strip, theme::kIcon, IconOf(face));
  }
  const auto list = ui::ScrollColumn(panel).Gap(theme::kSmallGap);
  for (int copy = 0; copy < 3; ++copy) {
    for (const Ware& ware : kWares) {
      const auto entry = ui::RowCard(list);
      ui::Icon(entry, theme::kIcon, IconOf(ware.icon));
      ui::Text(entry, theme::kStrong, ware.name).Grow();
      ui::Price(entry, ware.price);
      ui::Pressable(entry);
    }
  }
}

}  // namespace

// The title keeps to the top of its column and nothing is put beneath it, which leaves the view
// open to the die that the gallery stands behind this page.
void BuildWelcomePage(ui::Widget<> page) {
  const auto title = ui::Column(page).Grow().Self(Align::Start).Gap(0);
  ui::Text(title, theme::kDisplay, "Pebblor").FontSize(136).Centered();
  ui::Text(title, theme::kHeading, "Small dice. Tiny planets. Long odds.").Centered().Colored(theme::kMist);

  const auto side = ui::Column(page).Width(940).Gap(24);
  const auto shop = ui::Panel(side, "Shop").Gap(20);
  const auto header = ui::Row(shop);
  ui::Icon(header, 52, Glyph::Shop);
  ui::Text(header, theme::kTitle, "The Pedlar's Cart").Grow();
  ui::Counter(header, Glyph::Coin, "32", theme::kHeading);
  const auto wares = ui::Grid(shop, 3).Gap(20);
  // Switched on by hand to show what a focused card looks like; the other two cards get no ring.
  ui::FocusRing(WareCard(wares, kWares[0]))->GetGameObject()->SetActive(true);
  WareCard(wares, kWares[1]);
  WareCard(wares, kWares[2]);
  const auto footer = ui::Row(shop);
  ui::PlainButton(footer, "<icon=reroll>  Restock");
  ui::Spacer(footer);
  ui::PlainButton(footer, "Travel on  <icon=arrow_right>", ui::Look::Primary);

  const auto die = ui::DarkPanel(side, "Die").Pad({32, 24});
  const auto caption = ui::Row(die);
  ui::Text(caption, theme::kHeading, "Pip's faces").Grow();
  ui::Text(caption, theme::kCaption, "NEXT UPGRADE");
  ui::Meter(caption).Width(200)->SetFillAmount(0.66f);
  // Six columns put the six entries of kFaces in one row: 6 times 124 is 744 of the column's 940,
  // before gaps and padding.
  const auto faces = ui::Grid(die, 6);
  for (const char* face : kFaces) ui::Icon(faces, 124, IconOf(face));
}

void BuildControlsPage(ui::Widget<> page) {
  AddControls(ui::Panel(page).Grow().Self(Align::Stretch));
  AddControls(ui::DarkPanel(page).Grow().Self(Align::Stretch).Pad({32, 28}));
  AddTexts(ui::Panel(page).Grow().Self(Align::Stretch));
}

void BuildGlyphsPage(ui::Widget<> page) {
  const auto panel = ui::DarkPanel(page).Grow().Self(Align::Stretch);
  const auto grid = ui::Grid(ui::ScrollColumn(panel), 0, {110, 86}).Gap(4);
  // Counts through the enum's values, so a new glyph shows up by itself as long as the values run
  // from 0 without holes and Count stays last.
  for (int i = 0; i < static_cast<int>(Glyph::Count); ++i) {
    const auto cell = ui::Column(grid).Gap(2);
    ui::Icon(cell, 54, static_cast<Glyph>(i));
    ui::Text(cell, theme::kCaption, GlyphName(static_cast<Glyph>(i))).FontSize(17).OneLine().Centered();
  }
  const auto plates = ui::Row(panel).Centered();
  for (Plate plate : {Plate::Square, Plate::Circle, Plate::Hexagon, Plate::Diamond, Plate::Shield, Plate::Rosette}) {
    // Spreads the hues evenly: a plate with value 3 gets 3 / 6 = 0.5. The cast keeps the fraction,
    // and the divisor must follow the number of plates.
    const Color color = Color::FromHsv(static_cast<float>(plate) / 6, 0.58f, 0.78f);
    ui::Icon(plates, 100, ComposeIcon("Sample", {plate, color, {Glyph::Crown}}));
    ui::Icon(plates, 100, ComposeIcon("Sample", {plate, color, {Glyph::Magnet, Glyph::Dew}}));
  }
}

}  // namespace pebblor
