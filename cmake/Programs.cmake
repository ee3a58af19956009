# The two programs, and the sample game packed by one for the other.

file(GLOB packer_sources CONFIGURE_DEPENDS tools/pack/*.cpp)
list(FILTER packer_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(packer STATIC ${packer_sources})
target_include_directories(packer PUBLIC tools)
target_link_libraries(packer PUBLIC config)

add_executable(velquorin-pack tools/pack/main.cpp)
target_link_libraries(velquorin-pack PRIVATE packer host)

add_executable(velquorin src/host/main.cpp)
target_link_libraries(velquorin PRIVATE host)

set(VELQUORIN_SAMPLE_PACKAGE ${CMAKE_BINARY_DIR}/sample)
file(GLOB_RECURSE sample_files CONFIGURE_DEPENDS sample/*)
# Depending on the list itself packs again when a file has been removed.
file(CONFIGURE OUTPUT sample_files.txt CONTENT "${sample_files}")
add_custom_command(
  OUTPUT ${VELQUORIN_SAMPLE_PACKAGE}/built_in.ab
  COMMAND velquorin-pack ${CMAKE_SOURCE_DIR}/sample ${VELQUORIN_SAMPLE_PACKAGE}
  DEPENDS velquorin-pack ${sample_files} ${CMAKE_BINARY_DIR}/sample_files.txt
  COMMENT "Packing the sample")
add_custom_target(sample_package ALL DEPENDS ${VELQUORIN_SAMPLE_PACKAGE}/built_in.ab)
