#include "engine/core/native_library.h"

#include "engine/core/system.h"

namespace pebblor {

NativeLibrary::NativeLibrary(std::string_view name) {
  const auto file = os::ToPath(os::LibraryFileName(name));
  const auto besideProgram = os::ProgramPath().parent_path() / file;
  handle = os::OpenLibrary(std::filesystem::exists(besideProgram) ? besideProgram : file, loadError);
}

void* NativeLibrary::FindAddress(const char* symbol) const { return handle ? os::FindSymbol(handle, symbol) : nullptr; }

}  // namespace pebblor
