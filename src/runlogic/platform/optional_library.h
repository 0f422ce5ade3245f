#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/native_library.h"

namespace pebblor {

/// A library that may be absent. It is loaded when first needed, and each entry point is looked up once.
class OptionalLibrary {
 public:
  explicit OptionalLibrary(std::string name) : name(std::move(name)) {}

  bool IsInstalled() { return Library().IsLoaded(); }
  bool Has(const char* symbol) { return Find(symbol) != nullptr; }

  /// Calls a C function that takes exactly these argument types. Throws when it or the library is missing.
  template <class Result, class... Args>
  Result Call(const char* symbol, Args... args) {
    EntryPoint* function = Find(symbol);
    if (!function) throw Error("The library " + name + " is missing, or lacks " + symbol);
    return reinterpret_cast<Result (*)(Args...)>(function)(args...);
  }

 private:
  using EntryPoint = void();

  const NativeLibrary& Library() {
    if (!library) library.emplace(name);
    return *library;
  }

  EntryPoint* Find(const char* symbol) {
    const auto [entry, isNew] = entryPoints.try_emplace(symbol);
    if (isNew) entry->second = Library().Find<EntryPoint>(symbol);
    return entry->second;
  }

  std::string name;
  std::optional<NativeLibrary> library;
  std::map<std::string, EntryPoint*> entryPoints;
};

}  // namespace pebblor
