/*
 * Checks the way of a text from markup to styled runs, to broken or shortened lines, and to a
 * typewriter that reveals it over several frames. The layout tests take their frame sizes from the
 * label's own PreferredWidth, so they do not depend on the exact width of a font. The typewriter
 * tests share a fixture that collects the reported characters and counts the finished texts.
 */
#include "engine/core/text.h"
#include "engine/ui/interface_fixture.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/typewriter.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using Texts = Interface;

List<std::string> LinesOf(Ref<TextLabel> label) {
  // The begin and end of a line count characters and not bytes, so the text is decoded before it
  // is cut. Trimming drops the space at which a line was broken.
  const std::u32string plain = DecodeUtf8(label->PlainText());
  List<std::string> lines;
  for (const auto& line : label->Lines().lines)
    lines.Add(Trim(EncodeUtf8(plain.substr(line.begin, line.end - line.begin))));
  return lines;
}

TEST_F(Texts, KnownTagsVanishAndAnythingElseIsShown) {
  // Closing tags without an opening one vanish, but an unknown tag or one with a bad value stays
  // as typed. A byte that is not valid UTF-8 becomes the replacement character.
  const std::pair<std::string, std::string> cases[] = {
      {"<b>a</b><i>b</i><color=#F00>c</color><size=50%>d", "abcd"},
      {"a<br>b<icon=coin></b></color>", "a\nb"},
      {"<wobble>a</wobble>", "<wobble>a</wobble>"},
      {"1 < 2 <b>and</b> 3 > 2 <", "1 < 2 and 3 > 2 <"},
      {"<color=#nope><size=-3><size=nan><icon=><>", "<color=#nope><size=-3><size=nan><icon=><>"},
      {"a\xFF", "a\uFFFD"},
  };
  for (const auto& [markup, plain] : cases) EXPECT_EQ(AddText(canvas, markup)->PlainText(), plain);
  RunFrame();
  EXPECT_FALSE(canvas->GetDrawList().Batches().empty());
}

TEST(RichText, TagsNest) {
  // The four runs are a, b, c and d. The size is relative, 200% of 10 being 20, and each closing
  // tag brings back what held outside it: c is red again at size 10, and d has no colour of its
  // own.
  const auto text = ParseRichText("<color=red>a<color=#00F><b><size=200%>b</size></b></color>c</color>d", {.size = 10});
  ASSERT_EQ(text.size(), 4u);
  EXPECT_TRUE(text[1].color == Color::kBlue && text[1].bold && text[1].size == 20);
  EXPECT_TRUE(text[2].color == Color::kRed && !text[2].bold && text[2].size == 10);
  EXPECT_FALSE(text[3].color);
}

TEST(Typeface, TextsTakeTheChosenFontsAndThePlainOneUntilThen) {
  for (char32_t character : {U'é', U'→', U'★'}) {
    EXPECT_TRUE(Fonts::HasCharacter(character));
    EXPECT_TRUE(Fonts::ImageOf(character, true).texture);
  }
  EXPECT_GT(Fonts::Advance(U'm', false), Fonts::Advance(U'i', false));
  // In a monospaced font m and i advance equally, which shows that the new font is in use. The
  // choice outlives this test, so the last Use puts a proportional font back.
  Fonts::Use({{"dejavu", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"}});
  EXPECT_FLOAT_EQ(Fonts::Advance(U'm', false), Fonts::Advance(U'i', false));
  EXPECT_TRUE(Fonts::ImageOf(U'm', false).texture);
  Fonts::Use({{"dejavu", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}});
  EXPECT_GT(Fonts::Advance(U'm', false), Fonts::Advance(U'i', false));
}

TEST_F(Texts, LinesBreakBetweenWordsAndOnlyThenInsideThem) {
  const auto label = AddText(canvas, "lose -2");
  // One unit more than "lose -2" needs, so "lose -20" no longer fits. It must break at the space
  // and not after the minus, while "re-rolled" may break after its hyphen and "mmmmm", with no
  // place to break, is split inside.
  Frame(label)->SetSizeDelta({label->PreferredWidth() + 1, 500});
  label->SetText("lose -2 lose -20\n\nre-rolled mmmmm");
  EXPECT_THAT(LinesOf(label), ElementsAre("lose -2", "lose", "-20", "", "re-", "rolled", "mmm", "mm"));
}

TEST_F(Texts, AnOverflowingTextShrinksJustEnough) {
  const auto label = AddText(canvas, "Extraordinary");
  // With a fifth of the width missing, a scale near 0.8 fits the word on one line. The limit of
  // 0.5 leaves room for that, so shrinking further than needed would fail.
  const float width = label->PreferredWidth() * 0.8f;
  Frame(label)->SetSizeDelta({width, 100});
  TextStyle shrinking = label->GetStyle();
  shrinking.minScale = 0.5f;
  label->SetStyle(shrinking);
  EXPECT_THAT(LinesOf(label), ElementsAre("Extraordinary"));
  EXPECT_NEAR(label->Lines().scale, 0.8f, 0.02f);
  EXPECT_LE(label->Lines().size.x, width + 0.1f);
}

TEST_F(Texts, ALineThatMayNotWrapEndsInAnEllipsisWhereItRunsOutOfRoom) {
  const auto label = AddText(canvas, "A slot of mine");
  const float width = label->PreferredWidth();
  Frame(label)->SetSizeDelta({width, 100});
  TextStyle cut = label->GetStyle();
  cut.wrap = false;
  cut.ellipsis = true;
  label->SetStyle(cut);
  EXPECT_FALSE(label->Lines().lines[0].cut) << "a text that fits is shown whole";

  // The second text has its room run out around a row of spaces and goes on with a very long word.
  // The cut must step back over the spaces, which leaves "A slot of".
  const std::string cases[] = {"A slot of mine, and more",
                               "A slot of" + std::string(10, ' ') + std::string(100000, 'm')};
  for (const std::string& text : cases) {
    label->SetText(text);
    const TextLayout& layout = label->Lines();
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextLayout::Line& line = layout.lines[0];
    EXPECT_TRUE(line.cut);
    EXPECT_LE(layout.size.x, width + 0.1f) << "the ellipsis is within the room too";
    EXPECT_GT(line.end, 0);
    EXPECT_NE(label->CharacterAt(line.end - 1), ' ') << "no space stands before the ellipsis";
    EXPECT_EQ(label->GetText(), text) << "the text itself is kept whole";
  }
  EXPECT_THAT(LinesOf(label), ElementsAre("A slot of"));
  RunFrame();
}

class Typing : public Interface {
 protected:
  // Subscribes in the body, when the members that the callbacks write to have been built.
  Typing() {
    typewriter->onCharacterShown.Add(Unowned([this](char32_t character) { AppendUtf8(typed, character); }));
    typewriter->onTextShown.Add(Unowned([this] { ++timesShown; }));
  }

  const Ref<Typewriter> typewriter = AddText(canvas, "")->GetGameObject()->AddComponent<Typewriter>();
  std::string typed;
  int timesShown = 0;
};

TEST_F(Typing, RevealsEachCharacterAtItsSpeedEvenWhilePaused) {
  // Game time stands still, so the typewriter must go by a clock that the scale does not touch, or
  // RunUntil would not see it finish.
  Time::SetScale(0);
  const auto framesToType = [&](float speed) {
    const int start = Time::FrameCount();
    typewriter->speed = speed;
    typewriter->ShowText("<b>Hello</b> 돌멩이");
    EXPECT_TRUE(RunUntil([&] { return !typewriter->IsShowing(); }));
    return Time::FrameCount() - start;
  };
  const int slow = framesToType(1);
  EXPECT_EQ(typed, "Hello 돌멩이");
  // Four times the speed takes a quarter of the frames, give or take one. The typed text is
  // compared before this call, as the second run appends to it.
  EXPECT_NEAR(framesToType(4), slow / 4, 1);
  EXPECT_EQ(timesShown, 2);
}

TEST_F(Typing, SkippedAndEmptyTextsAreReportedOnceInALaterFrame) {
  for (const char* text : {"", "A text that would take a while"}) {
    timesShown = 0;
    typewriter->ShowText(text);
    // An empty text has nothing to skip and must finish by itself. Neither way may report within
    // the call, and the second Skip further down must not report again.
    if (*text) typewriter->Skip();
    EXPECT_EQ(timesShown, 0);
    RunFrame();
    typewriter->Skip();
    RunFrames(2);
    EXPECT_EQ(timesShown, 1);
  }
}

TEST_F(Typing, AStoppedTextIsNeverReported) {
  typewriter->ShowText("Hello");
  RunFrames(2);
  typewriter->StopShowing();
  RunSeconds(1);
  // Two frames are enough for the first letter. The second that follows would show the rest and
  // the report if stopping had left anything running.
  EXPECT_EQ(typed, "H");
  EXPECT_EQ(timesShown, 0);
}

}  // namespace
}  // namespace pebblor
