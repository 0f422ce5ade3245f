#include "engine/core/korean_particles.h"

#include <algorithm>
#include <iterator>

#include "engine/core/text.h"

namespace pebblor {
namespace {

/// A Korean particle that changes with the sound before it: its form after a final consonant, its form after none,
/// and the form that shows both where the sound is not known.
struct ParticlePair {
  std::string_view pair;
  std::string_view afterConsonant;
  std::string_view afterVowel;
  std::string_view unknown;
};

constexpr ParticlePair kParticles[] = {
    {"이가", "이", "가", "이(가)"}, {"은는", "은", "는", "은(는)"},     {"을를", "을", "를", "을(를)"},
    {"과와", "과", "와", "과(와)"}, {"으로로", "으로", "로", "(으)로"},
};

const ParticlePair* FindParticle(std::string_view pair) {
  const auto found = std::ranges::find(kParticles, pair, &ParticlePair::pair);
  return found == std::end(kParticles) ? nullptr : found;
}

constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;
constexpr int kFinalsPerSyllable = 28;
constexpr int kNoFinal = 0;
constexpr int kFinalRieul = 8;

/// The final consonant of a Hangul syllable, as its code point counts it, or of how a digit is read
/// ("일", "이", "삼"...; a last 0 is read as "십", "백", "천" or "영"): 0 for none, -1 where it cannot be told.
int FinalOf(char32_t c) {
  if (c >= kFirstSyllable && c <= kLastSyllable) return static_cast<int>(c - kFirstSyllable) % kFinalsPerSyllable;
  constexpr int kDigitFinals[] = {21, 8, 0, 16, 0, 0, 1, 8, 8, 0};
  if (c >= U'0' && c <= U'9') return kDigitFinals[c - U'0'];
  return -1;
}

/// The last character that is read aloud, past the markup tags at the end of the word.
char32_t LastSpoken(std::string_view word) {
  std::u32string text = DecodeUtf8(word);
  while (!text.empty()) {
    const char32_t last = text.back();
    const char32_t opener = last == U']' ? U'[' : last == U'>' ? U'<' : 0;
    const std::size_t open = opener ? text.rfind(opener) : std::u32string::npos;
    if (open == std::u32string::npos) return last;
    text.resize(open);
  }
  return 0;
}

/// The form of the particle that fits after the word.
std::string FormAfter(std::string_view word, const ParticlePair* particle) {
  const int final = FinalOf(LastSpoken(word));
  if (final < 0) return std::string(particle->unknown);
  // Only the instrumental particle tells a final ㄹ from the other consonants: it reads as a vowel there.
  const bool rieulAsVowel = particle->pair == "으로로" && final == kFinalRieul;
  return std::string(final == kNoFinal || rieulAsVowel ? particle->afterVowel : particle->afterConsonant);
}

}  // namespace

std::optional<std::string> KoreanParticle(std::string_view word, std::string_view pair) {
  const ParticlePair* particle = FindParticle(pair);
  if (!particle) return std::nullopt;
  return FormAfter(word, particle);
}

std::string FillToken(std::string_view text, std::string_view token, std::string_view value) {
  // The token without its closing brace, which a particle's pair may follow.
  const std::string_view head = token.substr(0, token.size() - 1);
  std::string filled;
  std::size_t at = 0;
  for (std::size_t found = text.find(head); found != std::string_view::npos; found = text.find(head, at)) {
    const std::size_t end = found + head.size();
    const std::size_t close = text.find('}', end);
    const bool plain = close == end;
    const ParticlePair* particle = !plain && close != std::string_view::npos && text[end] == ':'
                                       ? FindParticle(text.substr(end + 1, close - end - 1))
                                       : nullptr;
    if (!plain && !particle) {
      filled.append(text.substr(at, end - at));
      at = end;
      continue;
    }
    filled.append(text.substr(at, found - at)).append(value);
    if (particle) filled += FormAfter(value, particle);
    at = close + 1;
  }
  return filled.append(text.substr(at));
}

bool HasToken(std::string_view text, std::string_view token) { return FillToken(text, token, {}) != text; }

}  // namespace pebblor
