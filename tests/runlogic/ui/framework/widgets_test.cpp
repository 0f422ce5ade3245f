/*
 * Exercises the small widgets that screens are built from: panels, prompts, typed text, buttons,
 * keyword labels and the tooltip stack. Most tests build one widget on a fresh canvas, drive it by
 * pointer, by direct calls or by letting time run, then read its public state. The keyword tests
 * feed text to a label and compare the rows it collected with those in the keyword table. The
 * tooltip test passes such rows to the stack by hand, so it needs no label.
 */
#include "scenes/widgets/widgets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/typewriter.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/map/relics/relic_view_list.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/small_panels.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "support/fight.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

class Widgets : public Fight {
 protected:
  // Each call makes a canvas of its own, so a test that loops gets a new panel each time round.
  ui::Widget<Image> MakePanel() {
    const auto canvas = RectTransform::Create("Canvas")->GetGameObject()->AddComponent<Canvas>();
    return ui::Panel(canvas).Width(400).At(ui::Anchor::Center);
  }
};

TEST_F(Widgets, APanelShownAgainWhileHidingStaysActive) {
  for (const auto kind : {UiPanelAnimation::Fade, UiPanelAnimation::FadeAndScale, UiPanelAnimation::Scale}) {
    const auto panel = MakePanel().Add<UiPanel>();
    ui::Animate(panel, kind);
    panel->SetShown(false);
    // Two frames leave the hiding animation under way, so the object is still active when it is
    // shown again.
    RunFrames(2);
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    panel->SetShown(true);
    // Long enough for the interrupted hide to have ended; had it not been called off, its end
    // would switch the object off here. The hide below, left to finish, does just that.
    RunSeconds(2);
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    panel->SetShown(false);
    RunSeconds(2);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  }
}

TEST_F(Widgets, APromptThatOutlivesTheInputManagerMakesNoNewOneAsItGoes) {
  const Ref<GamepadPrompt> prompt = GameObject::Create("Prompt")->AddComponent<GamepadPrompt>();
  Destroy(InputManager::Instance()->GetGameObject());
  RunFrame();
  // Without this the last check would prove nothing: the manager has to be gone before the prompt
  // is destroyed, so that one found afterwards could only have been made by the prompt's going.
  ASSERT_FALSE(InputManager::HasInstance());
  Destroy(prompt->GetGameObject());
  RunFrame();
  EXPECT_FALSE(InputManager::HasInstance());
}

// Uses no fight fixture, so that no run is set up beforehand. The inventory is looked for twice,
// after Init and after the row is destroyed, since both taking up and giving up a subscription
// could call it into being.
TEST(RelicRow, ARowWithoutARunFollowsNoInventoryAndMakesNone) {
  const Ref<RelicViewList> row = GameObject::Create("Relics")->AddComponent<RelicViewList>();
  row->focusObject = GameObject::Create("Focus");
  row->Init();
  EXPECT_FALSE(RelicInventory::HasInstance());
  Destroy(row->GetGameObject());
  RunFrame();
  EXPECT_FALSE(RelicInventory::HasInstance());
}

// A panel hands its typing a callback that gives the player the dice back; one left over from an earlier text would
// give them back before the text that asks to wait for them has been read.
TEST(TypedText, OnlyTheLastTextTypedReportsThatItIsShownAndOnlyOnce) {
  const auto object = RectTransform::Create("Typed")->GetGameObject();
  object->AddComponent<TextLabel>();
  const auto typed = object->AddComponent<TypewriterText>();
  typed->typewriter = object->AddComponent<Typewriter>();
  int first = 0;
  int second = 0;
  typed->Type("A first text, which is long enough to be typed over", Unowned([&first] { ++first; }));
  // Only part of the first text has been typed by now, so its callback is still waiting when the
  // second text replaces it.
  RunFrames(2);
  typed->Type("A second text", Unowned([&second] { ++second; }));
  // Read before another frame runs: the characters already shown for the first text must not carry
  // over to the second.
  EXPECT_EQ(typed->typewriter->GetLabel()->visibleCharacters, 0) << "a new text starts hidden";
  RunSeconds(4);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // Typed without a callback, so a count of 2 below would mean that the second text's callback was
  // kept and called again.
  typed->Type("A third text");
  RunSeconds(4);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(typed->typewriter->IsShowing());
}

TEST_F(Widgets, AButtonAnswersOnlyWhileInteractableAndOnlyToAPress) {
  const Ref<UiButton> button = ui::IconButton(MakePanel(), Glyph::Check);
  int clicks = 0;
  // Setting a handler replaces the earlier one; were this one still attached, each press would add
  // 100.
  button->SetClickHandler(Unowned([&] { clicks += 100; }));
  button->SetClickHandler(Unowned([&] { ++clicks; }));
  RunFrame();
  Click(button);
  button->Submit(true);
  button->Submit(false);
  button->SetInteractable(false);
  Click(button);
  button->Submit(true);
  // One from the click and one from Submit(true). Submit(false) is the release and adds nothing,
  // and neither does either press once the button is not interactable.
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, AHoldCompletesOnlyAfterItsWholeDuration) {
  const Ref<HoldButton> button = ui::HoldToConfirm(MakePanel());
  button->SetLabelText("Hold");
  std::vector<std::string> heard;
  button->SetHoldDuration(1);
  button->SetCallbacks(nullptr, Unowned([&] { heard.push_back("cancel"); }));
  button->SetCompletedCallback(Unowned([&] { heard.push_back("complete"); }));
  RunFrame();
  Hover(button);
  for (const float seconds : {0.5f, 1.2f}) {
    HoldMouse();
    RunSeconds(seconds);
    ReleaseMouse();
  }
  // Against a duration of 1 the hold of 0.5 seconds cannot complete, so the completion belongs to
  // the hold of 1.2. It comes last: letting go after a completed hold sends no further cancel.
  EXPECT_THAT(heard, ElementsAre("cancel", "cancel", "complete"));
}

// A tutorial's message is closed by a hold while the tutorial holds everything else back.
TEST_F(Widgets, UnderTheTutorialsRestrictionOnlyAHoldThatIgnoresTheLocksCompletes) {
  GameManager::Instance()->tutorialRestricted = true;
  for (const bool obeysLocks : {true, false}) {
    const Ref<HoldButton> button = ui::HoldToConfirm(MakePanel());
    int completed = 0;
    button->SetHoldDuration(0.5f);
    button->SetObeyInputLocks(obeysLocks);
    button->SetCompletedCallback(Unowned([&] { ++completed; }));
    RunFrame();
    button->Press();
    // A button that obeys the locks refuses at the press itself and never starts to hold, rather
    // than holding and failing at the end.
    EXPECT_EQ(button->IsHolding(), !obeysLocks);
    RunSeconds(1);
    EXPECT_EQ(completed, obeysLocks ? 0 : 1) << "obeys the locks: " << obeysLocks;
  }
  // The flag sits on the shared manager, so it is put back once both buttons have been tried.
  GameManager::Instance()->tutorialRestricted = false;
}

TEST_F(Widgets, KeywordsAreColouredToTheEndOfTheWordInEnglishOnly) {
  const auto row = New<KeywordDefinition>();
  row->key = "glim";
  row->extraText = "Glim";
  KeywordTable::keywords.Add("glim", row);
  const Ref<KeywordLabel> label = ui::RuleText(MakePanel());
  label->SetKeywordColor(Color::kWhite);
  // In "[glim]s" the token becomes "Glim"; English takes the "s" into the colour, Korean closes
  // the colour before it. "[nothing]" has no row and the last "[" is never closed, so both pass
  // through as they are.
  for (const auto& [language, ending] : {std::pair{GameLanguage::English, "Glims</color>, [nothing] ["},
                                         {GameLanguage::Korean, "Glim</color>s, [nothing] ["}}) {
    GameManager::Instance()->languageIndex = static_cast<int>(language);
    EXPECT_THAT(label->ExpandKeywords("[glim]s, [nothing] [", /*keepShown=*/false), testing::EndsWith(ending));
    // Still 1 on the second pass: with keepShown false, each expansion starts its list of keywords
    // anew.
    EXPECT_EQ(label->shownKeywords->Count(), 1);
  }
}

TEST_F(Widgets, TheStarOfASparkInATextBringsTheSparksKeywordAndStaysAnIcon) {
  const Ref<KeywordLabel> label = ui::RuleText(MakePanel());
  // Both tokens stay in the text for the icons to be drawn later, but only the spark adds a
  // keyword; the ember brings none.
  EXPECT_EQ(label->ExpandKeywords("Drops [spark] and [ember].", /*keepShown=*/false), "Drops [spark] and [ember].");
  ASSERT_EQ(label->shownKeywords->Count(), 1);
  EXPECT_EQ(label->shownKeywords->First(), KeywordTable::Get("Spark"));
}

TEST_F(Widgets, TheDotOfAnyItemInATextIsExplainedAndStaysAnIcon) {
  const Ref<KeywordLabel> label = ui::RuleText(MakePanel());
  EXPECT_EQ(label->ExpandKeywords("Drops a random [item].", /*keepShown=*/false), "Drops a random [item].");
  ASSERT_EQ(label->shownKeywords->Count(), 1);
  const Ref<KeywordDefinition> row = label->shownKeywords->First();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->key, "Item");
  // It names the kinds that a random one may be.
  EXPECT_THAT(row->description, testing::AllOf(testing::HasSubstr("<icon=ember>"), testing::HasSubstr("<icon=moss>")));
}

// The tables of relics, gear and potions draw their tokens as icons while they load: the icons bring the same
// keywords along as the tokens would, whichever way the card draws its tokens.
TEST_F(Widgets, TheIconsOfRarerItemsInALoadedTextBringTheirKeywords) {
  const Ref<KeywordLabel> label = ui::RuleText(MakePanel());
  const std::string_view raw = "Drops a random [item], then [spark], [tar] and [ash], beside [ember].";
  // Both ways of drawing the tokens run through the same label, so the exact match below also
  // shows that SetText drops the keywords of the text before.
  for (const std::string& text : {GameUtils::ReplaceTextTokens(raw), GameUtils::ReplaceTextTokensAlt(raw)}) {
    label->SetText(text);
    // The order is not that of the text, where the item comes first: its row follows those of the
    // spark, the tar and the ash. The ember again adds nothing.
    EXPECT_THAT(*label->shownKeywords, ElementsAre(KeywordTable::Get("Spark"), KeywordTable::Get("Tar"),
                                                   KeywordTable::Get("Ash"), KeywordTable::Get("Item")))
        << text;
  }
}

TEST_F(Widgets, TheMarkOfASealInATextIsExplainedAsATokenAndAsAnIcon) {
  const Ref<KeywordLabel> label = ui::RuleText(MakePanel());
  const std::string_view raw = "Remove every [seal] from your dice.";
  // The raw text still holds "[seal]", while the replaced one holds its icon; both must lead to
  // the same single row.
  for (const std::string& text : {std::string(raw), GameUtils::ReplaceTextTokens(raw)}) {
    label->SetText(text);
    EXPECT_THAT(*label->shownKeywords, ElementsAre(KeywordTable::Get(die_keywords::kSealed))) << text;
  }
}

// Words that a card uses as a term of the game, and that nothing taught: each brings the note that says what it means,
// and shows as a word, not as its key.
TEST_F(Widgets, TheTermsOfAFacesAndARelicsWordsBringTheirNotes) {
  const Ref<KeywordLabel> label = ui::RuleText(MakePanel());
  const struct {
    std::string description;
    std::string_view keyword;
  } terms[] = {{DieFaceTable::Get("ThrowTimedKind3Area")->description, "timed"},
               {DieFaceTable::Get("SpreadSpentItem")->description, "timed"},
               {RelicTable::Get("CategoryDieCoins")->description, "SecretDie"},
               {RelicTable::Get("CategoryThrowCommand")->description, "SecretDie"}};
  for (const auto& [description, keyword] : terms) {
    label->SetText(description);
    const Ref<KeywordDefinition> row = KeywordTable::Get(keyword);
    ASSERT_TRUE(row) << keyword;
    // Asks only that the row is among those found, since a shipped description may name other
    // keywords too.
    EXPECT_TRUE(label->shownKeywords->Contains(row)) << description;
    EXPECT_THAT(label->text->GetText(), testing::HasSubstr(row->extraText)) << description;
    EXPECT_THAT(label->text->GetText(), testing::Not(testing::HasSubstr("[" + row->key + "]"))) << description;
  }
}

// Follows one stack through its whole life, so the steps depend on their order: what is collected
// early decides what later calls may show. A keyword gets a box only if it was collected or is
// named, through nested, by one that was; a hidden one never does.
TEST_F(Widgets, TheTooltipStackExplainsEachCollectedKeywordOnceWithTheKeywordsItNames) {
  const auto keyword = [](std::string key, bool hidden = false) {
    const auto row = New<KeywordDefinition>();
    row->key = row->name = std::move(key);
    row->hiddenInTooltips = hidden;
    return row;
  };
  // Moss and Dew name each other; the hidden one and Ember are never explained.
  const auto moss = keyword("Moss"), dew = keyword("Dew"), hidden = keyword("Secret", true), ember = keyword("Ember");
  // The two rows name each other, so a walk through nested that did not remember where it had been
  // would never end.
  moss->nested = {dew};
  dew->nested = {moss, hidden};
  const auto rows = [](List<Ref<KeywordDefinition>> list) { return New<SharedList<Ref<KeywordDefinition>>>(list); };
  const Ref<KeywordTooltipStack> stack = BuildTooltipStack(MakePanel());
  stack->Init();
  // Titles of the active boxes in box order, so the checks cover order and repeats as well as
  // presence.
  const auto shown = [&] {
    return stack->boxes.Where([](Ref<KeywordTooltipBox> box) { return box->GetGameObject()->ActiveSelf(); })
        .Map([](Ref<KeywordTooltipBox> box) { return box->title->GetText(); });
  };

  stack->OnKeywordTooltip(rows({moss}), true);
  EXPECT_THAT(shown(), ElementsAre()) << "nothing was collected yet";
  stack->OnKeywordsChanged(rows({moss, hidden}));
  // Ember was not collected and gets no box. Dew was not either, but Moss names it; though also
  // asked for directly, it appears once.
  stack->OnKeywordTooltip(rows({ember, moss, dew}), true);
  EXPECT_THAT(shown(), ElementsAre("Moss", "Dew"));
  // The keyword asked for comes first, followed by those it names, so the same two boxes now swap
  // their titles.
  stack->OnKeywordTooltip(rows({dew}), true);
  EXPECT_THAT(shown(), ElementsAre("Dew", "Moss"));
  EXPECT_EQ(stack->boxes[0]->title->GetText(), "Dew");
  stack->OnKeywordTooltip(rows({dew}), false);
  EXPECT_THAT(shown(), ElementsAre());

  stack->SetPinned(true);
  // While pinned, the stack ignores that the pointer has left and shows everything collected,
  // starting again from Moss rather than from the Dew passed here.
  stack->OnKeywordTooltip(rows({dew}), false);
  EXPECT_THAT(shown(), ElementsAre("Moss", "Dew"));
  // The codex only makes the stack transparent. The boxes stay active, so closing it brings them
  // back without a rebuild.
  stack->OnCodexShown(true);
  EXPECT_EQ(stack->canvasGroup->GetAlpha(), 0);
  EXPECT_THAT(shown(), ElementsAre("Moss", "Dew"));
  stack->OnCodexShown(false);
  EXPECT_EQ(stack->canvasGroup->GetAlpha(), 1);
  stack->SetPinned(false);
  EXPECT_THAT(shown(), ElementsAre());

  stack->SetPinned(true);
  // Clear drops both the collected keywords and the pin, so neither the refresh nor a new request
  // for Moss finds anything to show.
  stack->Clear();
  stack->Refresh();
  stack->OnKeywordTooltip(rows({moss}), true);
  EXPECT_THAT(shown(), ElementsAre()) << "cleared, and no longer pinned";
  // Moss and Dew refer to each other; emptying one side breaks that loop before the test lets go
  // of them.
  moss->nested.Clear();
}

}  // namespace
}  // namespace pebblor
