# Everything comes from the system's packages; scripts/install-packages lists them.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 egl freetype2)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

add_library(merrodale-libraries INTERFACE)
target_include_directories(merrodale-libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(merrodale-libraries INTERFACE
    PkgConfig::MEDIA nlohmann_json::nlohmann_json CURL::libcurl OpenSSL::Crypto ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
