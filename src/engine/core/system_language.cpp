/*
 * Asks Windows for its display language, and elsewhere takes the first locale variable that is set
 * and not empty.
 */
#include "engine/core/system_language.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace pebblor {

std::string SystemLanguage() {
#ifdef _WIN32
  char code[16] = {};
  GetLocaleInfoA(GetUserDefaultUILanguage(), LOCALE_SISO639LANGNAME, code, sizeof code);
  return code;
#else
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* setting = std::getenv(variable);
    if (!setting || !*setting) continue;
    const std::string locale = setting;
    // "de_DE.UTF-8" gives "de"; a setting without any of these marks is taken whole.
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    return code == "C" || code == "POSIX" ? "" : code;
  }
  return {};
#endif
}

}  // namespace pebblor
