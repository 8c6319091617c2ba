find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Boost REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer libmpg123 libpng libjpeg cairo harfbuzz gio-2.0 libcurl libzip zlib)

# What only the platform layer, and its tests, may see.
add_library(system_libraries INTERFACE)
target_link_libraries(system_libraries INTERFACE PkgConfig::SYSTEM nlohmann_json::nlohmann_json Boost::headers)
