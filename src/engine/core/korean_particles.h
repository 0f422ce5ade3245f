#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pebblor {

/// The Korean particle of a pair, as "이가", "은는", "을를", "과와" or "으로로", that fits after the word: the first
/// form after a final consonant, the second after none, and "로" after a final ㄹ too. A word that ends in no Hangul
/// syllable nor digit keeps both forms, as in "이(가)". Nothing for a pair that is none of these.
std::optional<std::string> KoreanParticle(std::string_view word, std::string_view pair);

/// Replaces each token of the text, as "{name}", by the value, and each "{name:이가}" (or another pair of
/// KoreanParticle) by the value and the particle that fits it.
std::string FillToken(std::string_view text, std::string_view token, std::string_view value);

/// Whether the text holds the token, with a particle or without.
bool HasToken(std::string_view text, std::string_view token);

}  // namespace pebblor
