// GameUtils' tokens and placeholders of authored texts.

#include <array>
#include <utility>

#include "engine/core/korean_particles.h"
#include "engine/core/text.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/progress_records.h"

namespace pebblor {
namespace {

struct Substitution {
  std::string_view token;
  std::string_view replacement;
};

/// The first four are the item kinds in their order, and the fifth stands for any item.
constexpr auto kTokens = std::to_array<Substitution>({
    {"[ember]", "<icon=ember>"},
    {"[dew]", "<icon=dew>"},
    {"[moss]", "<icon=moss>"},
    {"[spark]", "<icon=spark>"},
    {"[item]", "<icon=dot>"},
    {"[tar]", "<icon=tar>"},
    {"[ash]", "<icon=ash>"},
    {"[up]", "<icon=arrow_up>"},
    {"[down]", "<icon=arrow_down>"},
    {"[left]", "<icon=arrow_left>"},
    {"[right]", "<icon=arrow_right>"},
    {"[sides]", "<icon=arrow_sides>"},
    {"[around]", "<icon=arrow_around>"},
    {"[row]", "<icon=row>"},
    {"[column]", "<icon=column>"},
    {"[die]", "<icon=die>"},
    {"[cell]", "<icon=cell>"},
    {"[seal]", "<icon=seal>"},
    {"[reroll]", "<icon=reroll>"},
    {"[upgrade]", "<icon=upgrade>"},
    {"[coin]", "<icon=coin>"},
    {"[gear]", "<icon=gear>"},
    {"[relic]", "<icon=relic>"},
    {"[potion]", "<icon=potion>"},
    {"[b]", "<b>"},
    {"[/b]", "</b>"},
    {"[good]", "<color=#3E9B57>"},
    {"[bad]", "<color=#D9483B>"},
    {"[/]", "</color>"},
    {"[gold]", "<color=#C98A12>"},
    {"[blue]", "<color=#3F7FD6>"},
});
constexpr int kAnyItemRow = 4;
constexpr int kTarRow = 5;
constexpr int kCoinRow = 20;

/// Gear and goal cards have a golden frame, beside which the coin is drawn larger and the two accents trade places.
constexpr auto kAltTokens = [] {
  auto tokens = kTokens;
  tokens[kCoinRow].replacement = "<size=115%><icon=coin></size>";
  std::swap(tokens[tokens.size() - 2].token, tokens.back().token);
  return tokens;
}();

constexpr auto kNormalizations = std::to_array<Substitution>({
    {"\r\n", "\n"},
    {"&nbsp;", "\u00A0"},
    {"\\n", "\n"},
    {"<br>", "\n"},
});

/// "{key}" stands for the interface text of that key while the current place holds, or lacks, an unlock group.
struct ProgressPlaceholder {
  std::string_view textKey;
  std::string_view groupKey;
  bool shownWhenHeld = true;
};

constexpr ProgressPlaceholder kProgressPlaceholders[] = {
    {"IfNoBramble", unlock_key::kBramble, false},
    {"IfBramble", unlock_key::kBramble},
    {"IfNoBlossom", unlock_key::kBlossom, false},
    {"IfBlossom", unlock_key::kBlossom},
    {"IfCrystal", unlock_key::kCrystal},
    {"IfCinder", unlock_key::kCinder},
    {"IfPedlar", unlock_key::kPedlar},
    {"IfLantern", unlock_key::kLantern},
};

template <size_t Count>
std::string Substitute(std::string_view text, const std::array<Substitution, Count>& substitutions) {
  std::string result(text);
  for (const auto& [token, replacement] : substitutions) result = Replace(result, token, replacement);
  return result;
}

}  // namespace

std::string GameUtils::ReplaceTextTokens(std::string_view text) { return Substitute(text, kTokens); }

std::string GameUtils::ReplaceTextTokensAlt(std::string_view text) { return Substitute(text, kAltTokens); }

std::string GameUtils::NormalizeText(std::string_view text) { return Substitute(text, kNormalizations); }

std::string GameUtils::GetTypeTag(StatusKind type) {
  if (type < StatusKind::None || type > StatusKind::Tar) return {};
  // Tar's tag is the icon that its own token gives, since our texts write Tar with that token, and a tag of another
  // look would show one item under two pictures.
  const int row = type == StatusKind::None  ? kAnyItemRow
                  : type == StatusKind::Tar ? kTarRow
                                            : static_cast<int>(type) - 1;
  return std::string(kTokens[row].replacement);
}

std::string GameUtils::ReplaceValueToken(std::string_view text, int value) {
  return FillToken(text, kValuePlaceholder, ToText(value));
}

std::string GameUtils::ResolveProgressPlaceholders(std::string_view text) {
  std::string result(text);
  for (const auto& [textKey, groupKey, shownWhenHeld] : kProgressPlaceholders) {
    const std::string placeholder = "{" + std::string(textKey) + "}";
    if (!Contains(result, placeholder) || !RunManager::Instance()->currentNode) continue;
    const auto progress = GameManager::Instance()->currentSave->progress;
    const bool isHeld = progress->Contains(RunManager::Instance()->CurrentPlace(), UnlockTable::Get(groupKey));
    const std::string& line = UiTextTable::Get(textKey)->text;
    result = Replace(result, placeholder, isHeld == shownWhenHeld ? line : "");
  }
  return result;
}

}  // namespace pebblor
