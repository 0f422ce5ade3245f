#include "runlogic/ui/screens/deals/deal_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/json.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/motion/idle_motion.h"
#include "runlogic/rules/dialogue_character.h"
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
    const auto list = ui::Column(Canvas::CreateOnScreen("Deals"), "Deals");
    panel = list.Add<DealPanel>();
    for (int i = 0; i < 2; ++i) panel->rows.Add(BuildRow(list));
    panel->Init();
    panel->SetClosedHandler(Unowned([this] { ++closings; }));
  }

  static Ref<DealEntryRow> BuildRow(ui::Parent list) {
    const auto card = ui::Card(list, "Deal");
    const auto row = card.Add<DealEntryRow>();
    row->titleLabel = ui::Text(card);
    row->descriptionLabel = ui::Text(card);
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

  static Ref<CharacterDeal> Deal(DealKind kind, std::string_view condition = {}) {
    const auto deal = New<CharacterDeal>();
    deal->kind = kind;
    deal->title = "A deal";
    if (!condition.empty()) deal->condition = Json::Parse(condition);
    return deal;
  }

  void Show(const List<Ref<CharacterDeal>>& deals) {
    const auto request = New<CharacterRequest>();
    request->offer = New<CharacterOffer>();
    request->offer->deals = deals;
    panel->Show(request);
  }

  Ref<DealPanel> panel;
  int closings = 0;
};

TEST_F(Deals, ADealOutOfReachIsGreyedAndRefusedWhileTheOtherIsTakenAndClosesThePanel) {
  Show({Deal(DealKind::Trade, R"({"var":"coins","op":"greater","value":100000})"), Deal(DealKind::Gift)});
  const Ref<DealEntryRow> locked = panel->rows[0];
  const Ref<DealEntryRow> open = panel->rows[1];
  EXPECT_TRUE(locked->kindBadge->firstKindIcon->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(locked->kindBadge->secondKindIcon->GetGameObject()->ActiveSelf());
  EXPECT_EQ(locked->kindBadge->firstKindIcon->color, theme::kFadedInk);
  EXPECT_FALSE(locked->kindBadge->availability->IsEnabled());
  EXPECT_TRUE(open->kindBadge->availability->IsEnabled());

  locked->Choose();
  EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
  EXPECT_EQ(closings, 0);
  open->Choose();
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  EXPECT_EQ(closings, 1);
}

TEST_F(Deals, ATakenDealIsHeardAsChosenAndAgainOnceHandledAndARefusedOneNotAtAll) {
  Show({Deal(DealKind::Trade, R"({"var":"coins","op":"greater","value":100000})"), Deal(DealKind::Gift)});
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

TEST_F(Deals, AnOfferWithMoreDealsThanRowsShowsTheFirstOnes) {
  Show({Deal(DealKind::Gift), Deal(DealKind::Gift), Deal(DealKind::Gift)});
  for (Ref<DealEntryRow> row : panel->rows) EXPECT_TRUE(row->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace pebblor
