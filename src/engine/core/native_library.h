#pragma once

#include <string>
#include <string_view>

namespace pebblor {

/// A shared library that is bound by name while the game runs, and that may well be absent. Once loaded it stays for
/// the life of the process, so that functions found in it never dangle.
class NativeLibrary {
 public:
  NativeLibrary() = default;
  /// Takes the name without the system's prefix and extension. Looks beside the program, then where the system does.
  explicit NativeLibrary(std::string_view name);

  bool IsLoaded() const { return handle != nullptr; }
  /// Why loading failed.
  const std::string& LoadError() const { return loadError; }

  /// `library.Find<int(const char*)>("Start")`; null when the library or the function is missing.
  template <class Signature>
  Signature* Find(const char* symbol) const {
    return reinterpret_cast<Signature*>(FindAddress(symbol));
  }

 private:
  void* FindAddress(const char* symbol) const;

  void* handle = nullptr;
  std::string loadError;
};

}  // namespace pebblor
