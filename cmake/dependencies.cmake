# The system's libraries. packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(Devices REQUIRED IMPORTED_TARGET sdl2 SDL2_image freetype2 epoxy openal libcurl)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)

include_directories(SYSTEM ${Devices_INCLUDE_DIRS} ${ImGui_INCLUDE_DIRS})
add_compile_definitions(FMT_SHARED GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
