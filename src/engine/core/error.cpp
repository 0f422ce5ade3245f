/*
 * Records the call stack as raw addresses when an Error is constructed and looks up their names
 * only when Trace is called, so an error that is caught and dropped costs no symbol lookup. On
 * Windows no callers are captured, so a trace there lists coroutines only.
 */
#include "engine/core/error.h"

#include <cstdlib>

#include "engine/core/log.h"

#ifndef _WIN32
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#endif

namespace pebblor {
namespace {

#ifdef _WIN32

std::string Demangle(const char* symbol) { return symbol; }
std::vector<void*> CaptureCallers() { return {}; }
std::string FunctionAt(void*) { return {}; }

#else

std::string Demangle(const char* symbol) {
  char* readable = abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr);
  std::string name = readable ? readable : symbol;
  // The demangler allocates with malloc, so its result goes back through free; it is null on
  // failure, which free accepts.
  std::free(readable);
  return name;
}

std::vector<void*> CaptureCallers() {
  constexpr int kDepth = 20;
  std::vector<void*> callers(kDepth);
  callers.resize(backtrace(callers.data(), kDepth));
  return callers;
}

std::string FunctionAt(void* address) {
  Dl_info found{};
  return dladdr(address, &found) && found.dli_sname ? Demangle(found.dli_sname) : std::string();
}

#endif

std::string WithoutNamespace(std::string name) {
  constexpr std::string_view kPrefix = "pebblor::";
  for (size_t at; (at = name.find(kPrefix)) != std::string::npos;) name.erase(at, kPrefix.size());
  return name;
}

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message), callers(CaptureCallers()) {}

std::string Error::Trace() const {
  std::string trace;
  for (const char* coroutine : coroutines) trace += "\n    in coroutine " + WithoutNamespace(coroutine);
  for (void* caller : callers) {
    const std::string function = FunctionAt(caller);
    const bool ours = function.find("pebblor::") != std::string::npos;
    // The capture runs inside Error's constructor, whose frame would otherwise show up in traces.
    if (ours && !function.starts_with("pebblor::Error::") && !function.starts_with("pebblor::detail::")) {
      // Cut at the parameter list: "pebblor::Files::Read(...)" is logged as "Files::Read".
      trace += "\n    at " + WithoutNamespace(function.substr(0, function.find('(')));
    }
  }
  return trace;
}

std::string TypeName(const std::type_info& type) { return WithoutNamespace(Demangle(type.name())); }

void LogCurrentException(std::string_view place) {
  try {
    // Rethrowing is how the type is found. Error derives from std::exception, so its handler must
    // come first or the trace would be lost.
    throw;
  } catch (const Error& error) {
    Log::Error("{}: {}{}", place, error.what(), error.Trace());
  } catch (const std::exception& error) {
    Log::Error("{}: {}", place, error.what());
  } catch (...) {
    Log::Error("{}: unknown exception", place);
  }
}

}  // namespace pebblor
