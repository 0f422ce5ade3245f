/*
 * Parses speech markup and checks which speaker, side and line come out of it. The part before the
 * first bar declares the speakers and the rest gives their lines; speakers are resolved against
 * the dice that joined the fight and the character profiles registered in the setup. Markup that
 * cannot be spoken yields a request without text.
 */
#include "runlogic/presentation/dialogue/speech_request.h"

#include "runlogic/data/events/character_table.h"
#include "support/fight.h"

namespace pebblor {
namespace {

class Speech : public Fight {
 protected:
  void SetUp() override {
    // The base setup comes first, as the die needs a fight to join.
    Fight::SetUp();
    Join("DieKind005");
    for (const char* key : {"Tester", "TestTrio"}) {
      const auto profile = New<CharacterProfile>();
      profile->key = profile->title = key;
      CharacterTable::profiles.Add(key, profile);
    }
  }

  static Ref<SpeechRequest> Prepared(std::string markup) {
    const auto request = New<SpeechRequest>(std::move(markup));
    request->Prepare();
    return request;
  }
};

TEST_F(Speech, APageFindsItsSpeakerAndLine) {
  // AnyDie finds DieKind005 because that die has joined, while the star lets DieKind002 speak
  // without having joined. TestTrio2 finds the profile TestTrio, and a colon within the line stays
  // part of it, as in "Note: hello."
  const struct {
    const char* markup;
    const char* speakerKey;
    const char* line;
    SpeakerSide side;
  } cases[] = {
      {"A(Tester)|A: Note: hello.|\n", "Tester", "Note: hello.", SpeakerSide::Right},
      {"A(DieKind005)|A(2,0): Hi", "DieKind005", "Hi", SpeakerSide::Left},
      {"A(AnyDie)|A: Hi", "DieKind005", "Hi", SpeakerSide::Left},
      {"A(*DieKind002)|A: Hi", "DieKind002", "Hi", SpeakerSide::Left},
      {"A(a(DieKind002),b(Tester))|A: Hi", "Tester", "Hi", SpeakerSide::Left},
      {"A(DieKind002), B(Tester)|A,B: First^Second", "Tester", "Second", SpeakerSide::Right},
      {"A(TestTrio2)|A: Hi", "TestTrio", "Hi", SpeakerSide::Right},
  };
  for (const auto& [markup, speakerKey, line, side] : cases) {
    SCOPED_TRACE(markup);
    const auto request = Prepared(markup);
    ASSERT_EQ(request->pages.Count(), 1);
    ASSERT_TRUE(request->HasText());
    EXPECT_EQ(request->pages[0]->SpeakerKey(), speakerKey);
    EXPECT_EQ(request->pages[0]->Text(), line);
    EXPECT_EQ(request->pages[0]->speaker->side, side);
  }
}

TEST_F(Speech, ItCannotBeSpokenWithoutItsSpeakersOrWhenMalformed) {
  // In the second markup AnyDie cannot take DieKind005, which the other speaker already claims, so
  // the whole speech fails.
  for (const char* markup :
       {"A(DieKind002)|A: Not in the party", "A(AnyDie),B(DieKind005)|A: Taken|B: By me", "A(Tester)|No speaker",
        "A(Tester|A: Unclosed", "(),)(|A: Hi", "B(Tester)|A,B: One line"}) {
    EXPECT_FALSE(Prepared(markup)->HasText()) << markup;
  }
}

}  // namespace
}  // namespace pebblor
