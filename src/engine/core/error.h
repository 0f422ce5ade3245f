#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace pebblor {

/// A failure that ends the current call. The engine catches it at the message, callback or coroutine step that made
/// the call, logs it with the place it came from, and goes on.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message);

  /// The functions that were running when it was thrown, innermost first, a line each.
  std::string Trace() const;

  /// Notes a coroutine that the error has left; their frames have no names in a stack trace.
  void AddCoroutine(const char* name) { coroutines.push_back(name); }

 private:
  std::vector<void*> callers;
  std::vector<const char*> coroutines;
};

/// A type's name as it is written in the code.
std::string TypeName(const std::type_info& type);

/// Logs the exception being handled. Call it only inside a `catch`.
void LogCurrentException(std::string_view place);

/// Runs `work`; if it throws, logs that under `place` and answers false.
template <class Work>
bool Guarded(std::string_view place, Work&& work) {
  try {
    work();
    return true;
  } catch (...) {
    LogCurrentException(place);
    return false;
  }
}

}  // namespace pebblor
