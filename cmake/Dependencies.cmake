find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(LIBS REQUIRED IMPORTED_TARGET
  luajit protobuf liblzma fmt libcurl libcrypto libpcre2-8 icu-i18n icu-uc sdl2 glesv2 freetype2 stb openal)

add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE
  PkgConfig::LIBS lua5.1-cjson Recast Detour Threads::Threads)
target_compile_definitions(third_party INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
target_link_options(third_party INTERFACE LINKER:--as-needed)
