#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace pebblor {

enum class LogLevel { Debug, Info, Warning, Error, Off };

/// The program's log. A message goes to every listener, to the file once one is open, and to stderr if its level is
/// high enough. Safe to call from any thread.
class Log {
 public:
  using Listener = void (*)(LogLevel level, std::string_view message);

  static constexpr std::size_t kDefaultFileLimit = 2 << 20;

  /// Chatter, which stays off the terminal.
  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  static void Write(LogLevel level, std::string_view message);

  /// Gives the token for RemoveListener. Listeners outlive the engine's reset, and are called on the logging thread.
  static int AddListener(Listener listener);
  static void RemoveListener(int token);

  /// The lowest level that reaches stderr; Info at first.
  static void SetTerminalLevel(LogLevel level);

  /// Starts a fresh file. The one it replaces, and one that outgrows the limit, moves to the same path plus ".old".
  static bool OpenFile(const std::string& path, std::size_t byteLimit = kDefaultFileLimit);
  static void CloseFile();
  /// Empty while no file is open.
  static std::string FilePath();

 private:
  static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace pebblor
