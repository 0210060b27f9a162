option(DOORSTEP_WERROR "Treat warnings as errors" OFF)

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<BOOL:${DOORSTEP_WERROR}>:-Werror>)
# g++ 12 reports overlaps that are not there in optimised std::string code.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# The hardening that Debian's dpkg-buildflags gives a package, for the builds that are shipped: fortified calls
# need the optimiser, and the sanitizers' builds have checks of their own.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-fstack-protector-strong;-Werror=format-security;-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
