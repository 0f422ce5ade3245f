#pragma once

#include <string>

namespace pebblor {

/// The two-letter code of the language that the user's system is set to, such as "en"; empty when it names none.
std::string SystemLanguage();

}  // namespace pebblor
