/*
 * Covers the text helpers, enum names and JSON, mainly with tables of input and expected output.
 * Patterns and tokens share the Korean particles, whose form depends on the sound that the
 * inserted value ends in. The JSON tests look at exact round trips, at which conversions are
 * allowed, and at objects that keep both their order and quick lookup while they are edited.
 * Functions named Try answer bad input with an empty result, where the others tested here throw an
 * Error.
 */
#include "engine/core/text.h"

#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/korean_particles.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

// Negative, with gaps and not starting at 0, so names cannot be found by using the value as a
// plain index.
enum class Suit { Unknown = -1, Hearts = 1, Spades = 40 };

TEST(Text, SplitsTrimsAndReplaces) {
  EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
  // Four dashes are two separators with an empty piece between them, which Drop leaves out.
  EXPECT_THAT(Split("a--b----c", "--", EmptyPieces::Drop), ElementsAre("a", "b", "c"));
  EXPECT_EQ(Trim(" \t\n"), "");
  // Replaced text is not searched again; otherwise this would never end.
  EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Text, ParsesOnlyWholeNumbers) {
  EXPECT_EQ(TryParseInt(" +12 "), 12);
  EXPECT_EQ(TryParseFloat("-1.5e1"), -15.0f);
  for (const char* bad : {"", "1x", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
}

TEST(Text, FillsPatterns) {
  // Some rules behind the table: D3 counts digits without the sign, so -7 gives -007; F1 rounds
  // 0.25 away from zero to 0.3; a value that rounds to zero loses its minus; doubled braces stand
  // for one, and the 3 after the comma is a width, filled from the left.
  const std::tuple<const char*, double, const char*> cases[] = {
      {"{0}", 3, "3"},         {"{0:00}", 5, "05"},       {"{0:D3}", -7, "-007"},    {"{0:N0}", 1234567, "1,234,567"},
      {"{0:F1}", 0.25, "0.3"}, {"{0:0.##}", 2.5, "2.5"},  {"{0:0.0}", -0.01, "0.0"}, {"{0:P0}", 0.5, "50%"},
      {"{0:X2}", 10, "0A"},    {"{{{0,3}}}", 1, "{  1}"},
  };
  for (const auto& [pattern, value, expected] : cases) EXPECT_EQ(FormatText(pattern, value), expected);
  // The float prints as the shortest text that names it, not with the digits it would gain as a
  // double.
  EXPECT_EQ(FormatText("{1} {0} {1}", "of", 0.1f), "0.1 of 0.1");
  for (const char* bad : {"{1}", "{0", "}", "{x}"}) EXPECT_THROW(FormatText(bad, 1), Error) << bad;
}

TEST(Text, FillsTheKoreanParticleThatFitsTheLastSyllable) {
  // The pair lists the form after a final consonant first and the form after a vowel second. 으로로
  // has an exception: a final ㄹ, as in 꿀벌, takes 로 like a vowel. Latin letters do not tell their
  // sound, so both forms are written, and markup after the name is skipped to find its last
  // syllable.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"까치", "이가", "까치가"},
      {"꿀벌", "이가", "꿀벌이"},
      {"돌멩이", "을를", "돌멩이를"},
      {"불씨", "은는", "불씨는"},
      {"달", "은는", "달은"},
      {"구름", "과와", "구름과"},
      {"바다", "과와", "바다와"},
      {"꿀벌", "으로로", "꿀벌로"},
      {"구름", "으로로", "구름으로"},
      {"바다", "으로로", "바다로"},
      {"Cobble", "이가", "Cobble이(가)"},
      {"Cobble", "으로로", "Cobble(으)로"},
      {"[b]까치[/b]", "이가", "[b]까치[/b]가"},
      {"<i>달</i>", "을를", "<i>달</i>을"},
  };
  for (const auto& [name, pair, expected] : cases) {
    // Doubled braces come out of fmt as single ones, so the pair 이가 makes the pattern {0:이가}.
    EXPECT_EQ(FormatText(fmt::format("{{0:{}}}", pair), name), expected) << name << " " << pair;
  }
  // A number is read aloud: 3 (삼), 2 (이), 7 (칠) and 10 (십).
  EXPECT_EQ(FormatText("{0:을를} {1:을를} {2:으로로} {3:이가}", 3, 2, 7, 10), "3을 2를 7로 10이");
}

TEST(Text, FillsANamedTokenWithOrWithoutAParticle) {
  // The last row must come back unchanged: x is no particle pair, offer10 is a longer name than
  // offer1, and the final brace is never closed.
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"{offer1} 초대하기", "{offer1}", "나그네", "나그네 초대하기"},
      {"{offer1:이가} 함께해요. {offer1:을를}", "{offer1}", "석탄", "석탄이 함께해요. 석탄을"},
      {"별가루 {value:을를} 걸고", "{value}", "10", "별가루 10을 걸고"},
      {"{offer1:x} {offer10} {offer1", "{offer1}", "김", "{offer1:x} {offer10} {offer1"},
  };
  for (const auto& [text, token, value, expected] : cases) EXPECT_EQ(FillToken(text, token, value), expected) << text;
  EXPECT_TRUE(HasToken("{offer1:이가} 함께해요.", "{offer1}"));
  EXPECT_FALSE(HasToken("{offer10} 함께해요.", "{offer1}"));
}

TEST(Text, ReadsUtf8AndStepsOverBrokenBytes) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé한🎲")), "aé한🎲");
  // Counts characters and not bytes: the four take 1, 2, 3 and 4 bytes.
  EXPECT_EQ(Utf8Length("aé한🎲"), 4);
  for (const char* broken : {"\xED\x95", "\xC0\xAF", "\xED\xA0\x80", "\xE0\x80\x80"}) {
    // Looks for anything other than the replacement character, so the number of replacements per
    // broken sequence is left open.
    EXPECT_EQ(DecodeUtf8(broken).find_first_not_of(kReplacementCharacter), std::u32string::npos);
  }
}

TEST(EnumNames, GoBothWays) {
  EXPECT_THAT(EnumValues<Suit>(), ElementsAre(Suit::Unknown, Suit::Hearts, Suit::Spades));
  EXPECT_EQ(EnumName(Suit::Spades), "Spades");
  // A value without a name is written as its number, and ParseEnum reads numbers back as well.
  EXPECT_EQ(EnumName(static_cast<Suit>(7)), "7");
  EXPECT_EQ(ParseEnum<Suit>("hearts", true), Suit::Hearts);
  EXPECT_EQ(ParseEnum<Suit>("40"), Suit::Spades);
  EXPECT_FALSE(TryParseEnum<Suit>("hearts"));
}

TEST(Json, WritesBackWhatItReadInOrder) {
  // 2.0 must not shrink to 2, and the big number is 2^53 + 1, which a double cannot hold, so it
  // has to be kept as an integer.
  const std::string text = R"({"z":[1,2.0,null,true,[]],"a":{"b":"\"\\\n\u0001한"},"big":9007199254740993})";
  // The three bytes in front are the UTF-8 byte order mark, which is skipped and not written back.
  EXPECT_EQ(Json::Parse("\xEF\xBB\xBF" + text).Dump(), text);
  EXPECT_EQ(Json::Parse(Json::Parse(text).Dump(2)), Json::Parse(text));
  EXPECT_EQ(Json::Object({{"chance", 0.1f}, {"name", "Moss"}}).Dump(), R"({"chance":0.1,"name":"Moss"})");
  // JSON has no number for infinity, so what Dump writes in its place must be read back as the
  // same value.
  EXPECT_EQ(Json::Parse(Json(-kInfinity).Dump()).AsFloat(), -kInfinity);
}

TEST(Json, ConvertsWhatItCanAndRefusesTheRest) {
  const Json row = Json::Parse(R"({"text":"12","number":16,"huge":1e30,"list":[1]})");
  EXPECT_EQ(row["text"].AsInt(), 12);
  EXPECT_EQ(row["number"].AsText(), "16");
  // A missing member can be indexed further, and the fallback is used at the end of the chain.
  EXPECT_EQ(row["missing"]["deeper"].AsInt(7), 7);
  EXPECT_THROW(row["huge"].AsInt(), Error);
  EXPECT_THROW(row["list"].AsInt(), Error);
  EXPECT_THROW(row["list"][1], Error);
  // The last text opens 100,000 nested lists, which must be refused without exhausting the stack.
  for (const std::string& bad : {std::string("{\"a\":"), std::string("1 2"), std::string(100000, '[')}) {
    EXPECT_FALSE(Json::TryParse(bad));
  }
}

TEST(Json, FindsEachOfManyMembersAndKeepsTheirOrderThroughEdits) {
  // Large enough that searching the members one after another for each key would take about 20
  // billion comparisons.
  constexpr int kMembers = 200'000;
  std::string text = "{";
  for (int i = 0; i < kMembers; ++i) text += fmt::format(R"("key{}":{},)", i, i);
  // A key given twice keeps its first place and takes the later value.
  text += R"("key7":-7})";
  Json object = Json::Parse(text);
  ASSERT_EQ(object.Count(), kMembers);
  int misplaced = 0;
  for (int i = 0; i < kMembers; ++i) {
    const std::string key = fmt::format("key{}", i);
    misplaced += object.Members()[i].key != key || object[key].AsInt() != (i == 7 ? -7 : i);
  }
  EXPECT_EQ(misplaced, 0);

  // Taken before the edits, to show further down that they do not reach it.
  const Json copy = object;
  EXPECT_TRUE(object.Remove("key3"));
  EXPECT_FALSE(object.Remove("key3"));
  object.Set("added", 1);
  // Removing key3 closes the gap, so the later members move up by one and must still be found by
  // key.
  EXPECT_EQ(object.Members()[3].key, "key4");
  EXPECT_EQ(object["key199999"].AsInt(), 199'999);
  EXPECT_EQ(object.Members().back().key, "added");
  EXPECT_EQ(copy["key3"].AsInt(), 3);
  EXPECT_FALSE(copy.Has("added"));
  EXPECT_TRUE(Json::Parse(object.Dump()) == object);
}

TEST(Json, AnObjectThatShrinksBelowAFewMembersStillFindsThem) {
  Json object = Json::Object();
  for (int i = 0; i < 40; ++i) object.Set(ToText(i), i);
  // Removing from the end passes through each size from 40 down to 1, so any change in how members
  // are looked up at a certain size happens on the way.
  for (int i = 39; i >= 1; --i) ASSERT_TRUE(object.Remove(ToText(i))) << i;
  EXPECT_EQ(object.Dump(), R"({"0":0})");
  object.Set("0", "again");
  object.Set("1", 1);
  EXPECT_EQ(object.Dump(), R"({"0":"again","1":1})");
}

}  // namespace
}  // namespace pebblor
