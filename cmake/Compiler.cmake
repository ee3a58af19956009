set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror)
# Partly filled designated initialisers are the house style for option records.
add_compile_options(-Wno-missing-field-initializers)
# With optimisation, g++ 12 raises these inside correct uses of std::string, optional and variant.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
# Battle results go to a server, so float arithmetic must be evaluated exactly as it is written.
add_compile_options(-ffp-contract=off)

set(VELQUORIN_SANITIZERS "" CACHE STRING "Comma-separated value for -fsanitize")
if(VELQUORIN_SANITIZERS)
  add_compile_options(-fsanitize=${VELQUORIN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${VELQUORIN_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
