/*
 * Checks the panel on which a character offers deals, built here from the scene's own widgets
 * instead of loading the run scene. Show wraps a list of deals in a request, and the tests then
 * choose, click, hover or press on the rows. What they read back is the state of the rows, the
 * tooltips that are up, the sounds being played and the number of times the panel reported that it
 * closed.
 */
#include "runlogic/ui/screens/deals/deal_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/json.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/motion/idle_motion.h"
#include "runlogic/rules/dialogue_character.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/theme.h"
#include "scenes/widgets/widgets.h"
#include "support/fight.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

/// A dealer's panel of two rows, built as the run scene builds it.
class Deals : public Fight {
 protected:
  void SetUp() override {
    Fight::SetUp();
    const auto canvas = Canvas::CreateOnScreen("Deals");
    const auto list = ui::Column(canvas, "Deals");
    panel = list.Add<DealPanel>();
    // Rows and tooltips are handed over before Init, so that the panel finds them in place when it
    // sets itself up.
    for (int i = 0; i < 2; ++i) panel->rows.Add(BuildRow(list));
    panel->tooltips = BuildTooltipStack(canvas);
    panel->Init();
    panel->SetClosedHandler(Unowned([this] { ++closings; }));
  }

  static Ref<DealEntryRow> BuildRow(ui::Parent list) {
    const auto card = ui::Card(list, "Deal");
    const auto row = card.Add<DealEntryRow>();
    row->titleLabel = ui::Text(card);
    row->descriptionRules = ui::RuleText(card);
    row->descriptionRules->explainsEveryIcon = true;
    // The plain label is the text inside the rule text, not a second one, so both fields lead to
    // the same words.
    row->descriptionLabel = row->descriptionRules->text;
    row->background = card;
    row->marker = ui::Empty(card);
    const auto kinds = ui::Row(card);
    row->kindBadge = kinds.Add<DealKindBadge>();
    row->kindBadge->firstKindIcon = ui::Icon(kinds);
    row->kindBadge->secondKindIcon = ui::Icon(kinds);
    row->kindBadge->unavailableColor = theme::kFadedInk;
    row->kindBadge->availability = kinds.Add<ScalePulse>();
    return row;
  }

  static Ref<CharacterDeal> Deal(DealKind kind, std::string_view condition = {}, std::string_view text = {}) {
    const auto deal = New<CharacterDeal>();
    deal->kind = kind;
    deal->title = "A deal";
    deal->text = text;
    // Without a condition the field is left as New made it, and the tests treat such a deal as
    // open to the player.
    if (!condition.empty()) deal->condition = Json::Parse(condition);
    return deal;
  }

  void Show(const List<Ref<CharacterDeal>>& deals) {
    const auto request = New<CharacterRequest>();
    request->offer = New<CharacterOffer>();
    request->offer->deals = deals;
    panel->Show(request);
  }

  /// The names of the keywords whose tooltips are up.
  List<std::string> Explained() const {
    return panel->tooltips->boxes.Where([](Ref<KeywordTooltipBox> box) { return box->GetGameObject()->ActiveSelf(); })
        .Map([](Ref<KeywordTooltipBox> box) { return box->title->GetText(); });
  }

  static std::string NameOf(std::string_view key) { return KeywordTable::Get(key)->name; }

  Ref<DealPanel> panel;
  int closings = 0;
};

TEST_F(Deals, ADealOutOfReachIsGreyedAndRefusedWhileTheOtherIsTakenAndClosesThePanel) {
  // The condition asks for more than 100000 coins, which the run of this fixture does not have, so
  // the first deal is locked and the second, without a condition, is open.
  Show({Deal(DealKind::Trade, R"({"var":"coins","op":"greater","value":100000})"), Deal(DealKind::Gift)});
  const Ref<DealEntryRow> locked = panel->rows[0];
  const Ref<DealEntryRow> open = panel->rows[1];
  EXPECT_TRUE(locked->kindBadge->firstKindIcon->GetGameObject()->ActiveSelf());
  // A trade has a single kind, so the second icon of the badge is hidden.
  EXPECT_FALSE(locked->kindBadge->secondKindIcon->GetGameObject()->ActiveSelf());
  EXPECT_EQ(locked->kindBadge->firstKindIcon->color, theme::kFadedInk);
  EXPECT_FALSE(locked->kindBadge->availability->IsEnabled());
  EXPECT_TRUE(open->kindBadge->availability->IsEnabled());

  // Choosing the locked row directly goes past the pointer, so the refusal has to come from the
  // row or the panel itself.
  locked->Choose();
  EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
  EXPECT_EQ(closings, 0);
  open->Choose();
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  EXPECT_EQ(closings, 1);
}

TEST_F(Deals, ATakenDealIsHeardAsChosenAndAgainOnceHandledAndARefusedOneNotAtAll) {
  Show({Deal(DealKind::Trade, R"({"var":"coins","op":"greater","value":100000})"), Deal(DealKind::Gift)});
  // Counts the sources whose clip name ends with the name of the choosing sound. One deal taken
  // gives two: one as it is chosen and one as it is handled.
  const auto heard = [] {
    return FindObjectsOfType<AudioSource>()
        .Where([](Ref<AudioSource> source) { return source->clip && source->clip->name.ends_with(sounds::kChoose); })
        .Count();
  };
  Click(panel->rows[0]);
  EXPECT_EQ(heard(), 0);
  Click(panel->rows[1]);
  EXPECT_EQ(heard(), 2);
}

// The mark of a deal's kind and the icons of its words were explained nowhere: a gift's mark read as a bare dot.
TEST_F(Deals, PointingAtADealOrFocusingItByPadExplainsItsMarkAndTheIconsOfItsWords) {
  Show({Deal(DealKind::Gift, {}, "Gain one random [potion]."), Deal(DealKind::Trade, {}, "Pay 5 [coin] for it.")});
  const List<std::string> gift = {NameOf("DealGift"), NameOf("Potion")};
  const List<std::string> trade = {NameOf("DealTrade"), NameOf("Coins")};
  EXPECT_THAT(Explained(), testing::IsEmpty());
  Hover(panel->rows[0]);
  EXPECT_EQ(Explained(), gift);
  Hover(panel->rows[1]);
  EXPECT_EQ(Explained(), trade);
  // The screen's corner lies off both rows, so the pointer leaves the second row and its notes
  // must go.
  MoveMouse({0, 0});
  EXPECT_THAT(Explained(), testing::IsEmpty());

  // The first Down puts the focus on the first row and the next one on the second, which is why
  // the gift is expected before the trade.
  for (const List<std::string>& focused : {gift, trade}) {
    panel->HandleInput(InputActionId::Down, {}, true, 1);
    EXPECT_EQ(Explained(), focused) << "by pad";
  }
  // Taking a deal closes the panel, and the notes of the row that had the focus must not outlive
  // it.
  panel->rows[0]->Choose();
  EXPECT_THAT(Explained(), testing::IsEmpty());
}

TEST_F(Deals, AnOfferWithMoreDealsThanRowsShowsTheFirstOnes) {
  // Three deals meet two rows: the third has no row to go to and is left out, and the two rows are
  // both filled.
  Show({Deal(DealKind::Gift), Deal(DealKind::Gift), Deal(DealKind::Gift)});
  for (Ref<DealEntryRow> row : panel->rows) EXPECT_TRUE(row->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace pebblor
