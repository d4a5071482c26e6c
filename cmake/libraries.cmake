# The libraries, all from the system (scripts/packages.txt names their Debian packages).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(pugixml REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2)
pkg_check_modules(text REQUIRED IMPORTED_TARGET freetype2 fontconfig libunibreak)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
# Its feature macros say nothing that the compiler does not assume, and would invalidate the precompiled header.
set_target_properties(PkgConfig::media PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# What every floor uses, with the headers that are worth compiling once.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(quillon_common STATIC ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_include_directories(quillon_common PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(quillon_common PUBLIC Boost::json fmt::fmt)
target_precompile_headers(quillon_common PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
  <span> <string> <unordered_map> <unordered_set> <vector>
  <boost/json/value.hpp> <fmt/format.h> <glm/glm.hpp> <tsl/ordered_map.h>)
