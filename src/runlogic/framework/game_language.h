#pragma once

namespace pebblor {

/// The languages of the text tables. A language's name is also the name of its folder.
enum class GameLanguage { Korean, English, Japanese, ChineseSimplified, German, French, Spanish };

}  // namespace pebblor
