/*
 * Drives the interface kit as a player would, with clicks, drags, wheel turns and typed text, and
 * checks what the controls then report or show. The Widgets tests build controls on one shared
 * panel in a paused game at 1280 by 720, and some then report another screen size and run frames
 * so that the layout catches up before it is measured. The remaining tests need no fixture: they
 * check the typeface, the glyph files and icon recipes, and load the gallery scenes to look for
 * overflowing text and for modifiers that are not shown.
 */
#include "scenes/widgets/widgets.h"

#include <set>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/fonts.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/rules/modifier.h"
#include "runlogic/ui/screens/rewards/modifier_offer_panel.h"
#include "scenes/gallery/gallery.h"
#include "support/engine_test.h"
#include "support/lesson_layout.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A panel in a paused game on a small screen.
class Widgets : public testing::Test {
 protected:
  // The canvas and the panel are member initialisers, so they already exist when this body stops
  // time and reports the size.
  Widgets() {
    Time::SetScale(0);
    Screen::ReportSize(1280, 720);
  }

  // Matches the whole text exactly and searches the whole canvas, since an opened dropdown's
  // options need not lie inside the panel.
  Ref<TextLabel> TextReading(const std::string& text) const {
    return canvas->GetComponentsInChildren<TextLabel>().Find([&](auto label) { return label->GetText() == text; });
  }

  // Must stay declared before the panel, which is built on it: members are initialised in the
  // order of their declaration.
  const Ref<Canvas> canvas = Canvas::CreateOnScreen("Canvas");
  const ui::Widget<Image> panel = ui::Panel(canvas).Width(600);
};

// Of the four clicks only the first may count. The panel's fader is made interactable again before
// the button itself is switched off, so the last click tests the button's own switch alone.
TEST_F(Widgets, AButtonAnswersOnlyTheLeftClickAndOnlyWhileInteractable) {
  int clicks = 0;
  const Ref<UiButton> button = ui::TextButton(panel);
  button->AddClickHandler(Unowned([&] { ++clicks; }));
  Click(button);
  Click(button, MouseButton::Right);
  panel.Fader()->interactable = false;
  Click(button);
  panel.Fader()->interactable = true;
  button->SetInteractable(false);
  Click(button);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, SwitchesAndSlidersNotifyOfChangesFromHandAndCode) {
  List<float> heard;
  const Ref<Toggle> toggle = ui::Switch(panel);
  const Ref<Slider> slider = ui::SliderBar(panel);
  toggle->onValueChanged.Add(Unowned([&](bool on) { heard.Add(on ? 10 : -10); }));
  slider->onValueChanged.Add(Unowned([&](float value) { heard.Add(value); }));

  Click(toggle);
  // The click has already switched it on, so this changes nothing and must not be heard; the
  // silent call after it does change the state, and must not be heard either.
  toggle->SetOn(true);
  toggle->SetOnWithoutNotify(false);
  Click(slider);
  // Values are held to the slider's range, which ends at 1: 7 becomes 1 and is heard, then 8
  // becomes 1 again, which is no change. With the click in the middle giving about 0.5, the list
  // reads 10, 0.5, 1.
  slider->SetValue(7);
  slider->SetValue(8);
  EXPECT_THAT(heard, ElementsAre(10, testing::FloatNear(0.5f, 0.01f), 1));

  // The drag ends far beyond the slider's low end, so the value must stop at 0.
  DragMouse(ScreenPointOf(slider), {1, 1});
  EXPECT_EQ(slider->Value(), 0);
}

TEST_F(Widgets, ADropdownOpensOverItsNeighboursAndClosesOnAnyClick) {
  const Ref<Dropdown> dropdown = ui::DropdownBox(panel, {"One", "Two", "Three"});
  const Ref<Toggle> covered = ui::Switch(panel);
  Click(dropdown);
  EXPECT_FALSE(IsReachable(covered));
  // Options count from zero, so the third one gives the value 2.
  Click(TextReading("Three"));
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_EQ(dropdown->caption->GetText(), "Three");

  Click(dropdown);
  // A click in the screen's corner meets no option: it closes the list and leaves the earlier
  // choice alone.
  ClickAt({5, 5});
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(dropdown->Value(), 2);
}

TEST_F(Widgets, AnInputEditsByCharacterWhileItHasTheKeyboard) {
  const Ref<InputField> input = ui::TextInput(panel, "Name");
  input->characterLimit = 6;
  // Typed before the field has the keyboard, so none of it may arrive.
  TypeText("lost");
  Click(input);
  EXPECT_TRUE(Input::IsTextEntry());
  TypeText("조약돌");
  PressKey(Key::LeftArrow);
  PressKey(Key::Backspace);
  // The caret stands after 조, since the arrow stepped over 돌 and Backspace took 약. Two characters
  // are left and the limit is six: the three of the tag fit, the line break is dropped, x is the
  // sixth, and y and z are refused. The tag must stay as plain characters, and Korean letters
  // count as one each, whatever their bytes.
  TypeText("<b>\nxyz");
  EXPECT_EQ(input->label->PlainText(), "조<b>x돌");

  ClickAt({5, 5});
  PressKey(Key::Backspace);
  EXPECT_EQ(input->GetText(), "조<b>x돌");
  EXPECT_FALSE(Input::IsTextEntry());
}

TEST_F(Widgets, AListScrollsWithinItsEndsAndADragIsNoClick) {
  // The fixed height is what makes the twenty rows overflow; even the sixth starts out of reach.
  const auto list = ui::ScrollColumn(panel.Height(400));
  int clicks = 0;
  List<Ref<Button>> rows;
  for (int i = 0; i < 20; ++i) {
    rows.Add(ui::PlainButton(list, "Row"));
    rows.Last()->onClick.Add(Unowned([&] { ++clicks; }));
  }
  EXPECT_FALSE(IsReachable(rows[5]));

  // At 1280 by 720 a screen pixel is 1.5 canvas units, so a drag of 80 pixels moves the content by
  // 120. It starts on a row's button, which must not take the release as a click.
  DragMouse(ScreenPointOf(rows[2]), ScreenPointOf(rows[2]) + Vec2(0, 80));
  EXPECT_NEAR(list->content->AnchoredPosition().y, 120, 0.5f);
  EXPECT_EQ(clicks, 0);

  // Turns far further than the list is long; a normalized position of 0 is its bottom end.
  TurnWheel(-100);
  EXPECT_EQ(list->NormalizedPosition().y, 0);
  EXPECT_TRUE(IsReachable(rows.Last()));
  // Coming from the bottom, the list moves only until the sixth row is in view, so the fifth stays
  // hidden above it.
  list->ScrollTo(RectTransform::Of(rows[5]));
  EXPECT_TRUE(IsReachable(rows[5]));
  EXPECT_FALSE(IsReachable(rows[4]));
}

TEST_F(Widgets, AFittedListIsAsTallAsItsRowsUntilItMustScroll) {
  constexpr float kTallest = 300;
  const auto list = ui::FittedScrollColumn(panel, kTallest);
  List<Ref<Button>> rows;
  const auto addRows = [&](int count) {
    for (int i = 0; i < count; ++i) rows.Add(ui::PlainButton(list, "Row"));
    // The sizes read afterwards are only up to date once a frame has laid out the new rows.
    RunFrame();
  };
  addRows(2);
  const float shortHeight = RectTransform::Of(list)->Size().y;
  EXPECT_LT(shortHeight, kTallest);
  EXPECT_NEAR(shortHeight, RectTransform::Of(list->content)->Size().y, 0.5f);
  EXPECT_TRUE(IsReachable(rows.Last()));

  addRows(18);
  EXPECT_NEAR(RectTransform::Of(list)->Size().y, kTallest, 0.5f);
  EXPECT_GT(RectTransform::Of(panel)->Size().y, kTallest);
  EXPECT_FALSE(IsReachable(rows.Last()));
  list->ScrollTo(RectTransform::Of(rows.Last()));
  EXPECT_TRUE(IsReachable(rows.Last()));
}

// A list that had to scroll ended through the middle of a line, which reads as the list's end or as a fault.
TEST_F(Widgets, AFittedListThatMustScrollEndsBetweenLinesAtEitherSize) {
  // The heights step by 12 units, so that the foot would fall at different points of a line if a
  // list simply took the height it was given.
  for (const float tallest : {300.0f, 312.0f, 324.0f, 336.0f, 348.0f}) {
    const auto list = ui::FittedScrollColumn(panel, tallest);
    for (int i = 0; i < 12; ++i) ui::Text(list, theme::kBody, "Line " + std::to_string(i));
  }
  for (const Vec2Int& size : {Vec2Int(1920, 1080), Vec2Int(1280, 720)}) {
    Screen::ReportSize(size.x, size.y);
    RunFrames(2);
    EXPECT_EQ(Join(CutLineFaults(), "; "), "") << size.x << "x" << size.y;
  }
}

/// A scroll view whose mask ends where its box does, wherever that falls among what it holds.
ui::Widget<ScrollView> BareScrollColumn(ui::Parent parent, std::string name, float height) {
  // The frame holds the height and the view, while rows go into the content, which hangs from the
  // top of the masked layer and grows downwards. Returning all three lets a caller add rows and
  // still resize the box later through the same widget.
  const auto frame = ui::Empty(parent, std::move(name)).Height(height);
  const auto view = frame.Add<ScrollView>();
  view->content = ui::Column(ui::Layer(frame, "Viewport").Masked(), "Content").At(ui::Anchor::TopLeft).FillWidth();
  return {view, frame, view->content};
}

// A fitted list finds its foot a frame after it has been laid out, so a look at every frame took it for a cut one: the
// scripted player's watch looks at each list once it has come to rest, and finds there each list whose box cuts a line,
// a text between its lines, or a card.
TEST_F(Widgets, TheWatchOfCutLinesFindsEachListAtRestThatCutsALineOnceAtEitherSize) {
  // Each height gets a fitted and a bare list with the same lines, so the watch must tell them
  // apart by their cuts alone. The names matter: the checks below recognise the bare lists by the
  // word Fixed.
  for (const float height : {300.0f, 312.0f, 324.0f, 336.0f, 348.0f}) {
    const ui::Parent fitted = ui::FittedScrollColumn(panel, height, fmt::format("Fitted {}", height));
    const ui::Parent fixed = BareScrollColumn(panel, fmt::format("Fixed {}", height), height);
    for (int i = 0; i < 12; ++i) {
      for (const ui::Parent& list : {fitted, fixed}) ui::Text(list, theme::kBody, "Line " + std::to_string(i));
    }
  }
  const ui::Parent fittedCards = ui::FittedScrollColumn(panel, 300, "Fitted cards");
  const ui::Parent fixedCards = BareScrollColumn(panel, "Fixed cards", 300);
  // The fourth card starts near enough to the foot to be kept whole without a wide band of empty room.
  for (int i = 0; i < 6; ++i) {
    for (const ui::Parent& list : {fittedCards, fixedCards}) ui::Card(list).Height(70);
  }
  const ui::Parent fittedTexts = ui::FittedScrollColumn(panel, 110, "Fitted texts");
  // Kept as the full widget rather than as a parent, because its content and its height are needed
  // below.
  const auto fixedTexts = BareScrollColumn(panel, "Fixed texts", 110);
  Ref<TextLabel> cutShort;
  // The bare list comes last, so cutShort ends as its label, not the fitted list's.
  for (const ui::Parent& list : {fittedTexts, ui::Parent(fixedTexts)}) {
    ui::Text(list, theme::kBody, "A line above them");
    cutShort = ui::Text(list, theme::kBody, "Three short lines,\nwhich read as one\nwhere they are cut.");
  }
  for (int i = 0; i < 3; ++i)
    ui::Text(fittedTexts, theme::kBody, "Three more lines,\nwhich a fitted list\nshows whole.");
  // The bare list's box ends in the gap between the last two lines of its text.
  RunFrame();
  const Ref<RectTransform> content = fixedTexts->content;
  const Ref<RectTransform> text = cutShort->GetRectTransform();
  // How far the text's top edge lies below the content's top, with both measured in the content's
  // own space.
  const float top = content->GetRect().YMax() -
                    content->InverseTransformPoint(text->TransformPoint({0, text->GetRect().YMax(), 0})).y;
  const TextLayout& lines = cutShort->Lines();
  const float em = cutShort->GetStyle().size;
  // Baselines count downwards from the text's top. A line is taken to reach a quarter em below its
  // baseline and 0.8 em above it, and the box ends halfway between the two edges. With an em of 20
  // and baselines at 40 and 65, the edges are 45 and 49, so the box ends 47 below the text's top.
  fixedTexts.Height(top + (lines.lines[1].baseline + 0.25f * em + lines.lines[2].baseline - 0.8f * em) / 2);
  // One watch serves both sizes, so it must report the lists afresh after the screen changes.
  CutLineWatch watch;
  for (const Vec2Int& size : {Vec2Int(1280, 720), Vec2Int(1920, 1080)}) {
    Screen::ReportSize(size.x, size.y);
    List<std::string> found;
    // Looks on every frame, including those in which the lists still move, since a report made too
    // early would name a fitted list.
    for (int frame = 0; frame < 5; ++frame) {
      RunFrame();
      found.AddRange(watch.Look());
    }
    EXPECT_THAT(found, Not(IsEmpty())) << size.x << "x" << size.y;
    EXPECT_THAT(found, Each(HasSubstr("Fixed"))) << size.x << "x" << size.y;
    EXPECT_THAT(found, Contains(HasSubstr("Fixed cards cuts across Card"))) << size.x << "x" << size.y;
    EXPECT_THAT(found, Contains(HasSubstr("short between their lines"))) << size.x << "x" << size.y;
    // A set drops repeats, so equal counts mean that no report came twice in the five looks.
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()).size(), found.Count()) << "each list once";
  }
}

TEST(Typeface, CoversLatinKoreanAndSymbols) {
  for (char32_t character : {U'é', U'현', U'→', U'★'}) {
    EXPECT_TRUE(Fonts::HasCharacter(character));
    EXPECT_TRUE(Fonts::ImageOf(character, true).texture);
  }
}

TEST(Glyphs, EveryOneHasItsFileAndItsName) {
  const int count = static_cast<int>(Glyph::Count);
  // Equal counts catch a glyph without a file as well as a file that no glyph uses.
  EXPECT_EQ(Files::ListFiles(Files::AssetPath("art/glyphs")).Count(), count);
  for (int i = 0; i < count; ++i) {
    const auto glyph = static_cast<Glyph>(i);
    EXPECT_EQ(GlyphNamed(GlyphName(glyph)), glyph);
    const auto bytes = GlyphSprite(glyph)->texture->Bytes();
    // Counts single bytes at full value, not pixels.
    EXPECT_GT(std::count(bytes.begin(), bytes.end(), 255), 1000) << GlyphName(glyph);
  }
}

TEST(Glyphs, ARecipeGivesAnItemItsColourOnAPlate) {
  const Ref<Texture> icon = ComposeIcon("Icon", IconRecipe::Parse("circle #000 spark"))->texture;
  // The middle shows the item's own colour over the black plate, and the corner stays transparent
  // because the plate is round.
  EXPECT_EQ(icon->GetPixel(icon->Width() / 2, icon->Height() / 2).ToHtmlRgb(), theme::kSpark.ToHtmlRgb());
  EXPECT_EQ(icon->GetPixel(4, 4).a, 0);
  // In turn: no glyph, an unknown shape, a colour that cannot be read and an unknown glyph.
  for (const char* wrong : {"circle #000", "blob #000 spark", "circle dark spark", "circle #000 nothing"}) {
    EXPECT_THROW(IconRecipe::Parse(wrong), Error) << wrong;
  }
}

TEST(Gallery, NoTextOfTheKitsPagesOverflowsAtAnyResolution) {
  RegisterGalleryScenes();
  Scenes::Load(kGalleryScene);
  for (Vec2Int screen : {Vec2Int(1280, 720), Vec2Int(1920, 1080), Vec2Int(2560, 1080)}) {
    Screen::ReportSize(screen.x, screen.y);
    RunFrame();
    for (const char* tab : {"Controls", "Glyphs", "Welcome"}) {
      Click(GameObject::Find("Tabs")->GetTransform()->Find(tab));
      RunFrame();
      for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
        // Compares the laid-out text with its box; less than one unit over is allowed.
        const Vec2 excess = label->Lines().size - label->GetRectTransform()->Size();
        EXPECT_LT(std::max(excess.x, excess.y), 1) << label->GetText();
      }
    }
  }
}

TEST(Gallery, TheOfferCardsPageShowsEveryModifier) {
  RegisterGalleryScenes();
  Scenes::Load(std::string(kGalleryScene) + "-offer-cards");
  Ref<ModifierOfferPanel> offer;
  // The search assigns the panel it finds to offer, and the test stops here if none appears, since
  // everything below uses it.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(offer = FindObjectOfType<ModifierOfferPanel>()); }));
  List<std::string> shown;
  for (const auto& item : offer->choiceList->items) {
    if (item->GetGameObject()->ActiveSelf()) shown.AddUnique(item->modifier->definition->id);
  }
  // Each answer turns the page to the single offer and back again.
  for (int answer = 0; answer < 2 * ModifierTable::definitions.Rows().Count(); ++answer) {
    // Only every other answer leaves the single offer showing, hence twice as many answers as
    // modifiers: ten modifiers would take twenty.
    offer->onDone();
    if (offer->singleOffer->GetGameObject()->ActiveSelf()) shown.AddUnique(offer->singleOffer->definition->id);
  }
  for (const auto& row : ModifierTable::definitions.Rows()) EXPECT_TRUE(shown.Contains(row->id)) << row->id;
}

}  // namespace
}  // namespace pebblor
