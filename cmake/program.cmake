# The game's program, and what `cmake --install` puts beside it.
include(GNUInstallDirs)

# The name by which a desktop knows the game: of its menu entry, its icon, its window and its AppStream data.
set(DOORSTEP_ID com.zelvik.doorstep)

# A game's program goes where Debian's games have theirs, below the prefix: /usr/games in the package.
set(DOORSTEP_PROGRAM_DIR games)
set(installed_bundles ${CMAKE_INSTALL_DATADIR}/doorstep/bundles)
cmake_path(RELATIVE_PATH installed_bundles BASE_DIRECTORY ${DOORSTEP_PROGRAM_DIR}
           OUTPUT_VARIABLE bundles_from_program)
configure_file(src/host/build_info.h.in generated/host/build_info.h @ONLY)
target_include_directories(host PUBLIC ${PROJECT_BINARY_DIR}/generated)

add_executable(doorstep src/main.cpp)
target_link_libraries(doorstep PRIVATE doorstep_all CLI11::CLI11)
# Relocations read-only once resolved, and all of them resolved at the start.
target_link_options(doorstep PRIVATE -Wl,-z,relro -Wl,-z,now)
add_dependencies(doorstep content)

install(TARGETS doorstep RUNTIME DESTINATION ${DOORSTEP_PROGRAM_DIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/bundles/ DESTINATION ${installed_bundles})

include(cmake/desktop.cmake)
include(cmake/package.cmake)
