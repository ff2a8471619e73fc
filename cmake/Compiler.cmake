set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Fused multiply-add would make the rules' truncations differ from one processor to the next.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers -Wnon-virtual-dtor)

set(EMBERWATCH_SANITIZERS "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
if(EMBERWATCH_SANITIZERS)
    add_compile_options(-fsanitize=${EMBERWATCH_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${EMBERWATCH_SANITIZERS})
endif()

# Relative paths let several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()
