# The libraries of the core as the browser edition has them, under the names the desktop's
# packages give them, so that the core's own CMakeLists serves both.
set(KINSHADE_WEB_DEPS "" CACHE PATH "Where scripts/build-web put RE2 and the header-only libraries")
if(NOT EXISTS "${KINSHADE_WEB_DEPS}/re2/lib/libre2.a")
    message(FATAL_ERROR "RE2 for WebAssembly is missing: build with scripts/build-web")
endif()

# Every error of the core is an exception, and Emscripten leaves them out unless asked; the
# WebAssembly kind costs nothing until one is thrown (the other goes through JavaScript at every
# call that may throw).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

add_library(PkgConfig::RE2 STATIC IMPORTED)
set_target_properties(PkgConfig::RE2 PROPERTIES
    IMPORTED_LOCATION "${KINSHADE_WEB_DEPS}/re2/lib/libre2.a"
    INTERFACE_INCLUDE_DIRECTORIES "${KINSHADE_WEB_DEPS}/re2/include")
add_library(PkgConfig::XXHASH INTERFACE IMPORTED)
set_target_properties(PkgConfig::XXHASH PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${KINSHADE_WEB_DEPS}/include"
    INTERFACE_COMPILE_DEFINITIONS XXH_INLINE_ALL)
add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${KINSHADE_WEB_DEPS}/include"
    INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${KINSHADE_WEB_DEPS}/include")
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${KINSHADE_WEB_DEPS}/include")
add_library(Threads::Threads INTERFACE IMPORTED)
