# The game's program, and what `cmake --install` puts beside it.
include(GNUInstallDirs)

# The name by which a desktop knows the game: of its menu entry, its icon, its window and its AppStream data.
set(DOORSTEP_ID com.zelvik.doorstep)

set(installed_bundles ${CMAKE_INSTALL_DATADIR}/doorstep/bundles)
cmake_path(RELATIVE_PATH installed_bundles BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR}
           OUTPUT_VARIABLE bundles_from_program)
configure_file(src/host/build_info.h.in generated/host/build_info.h @ONLY)
target_include_directories(host PUBLIC ${PROJECT_BINARY_DIR}/generated)

add_executable(doorstep src/main.cpp)
target_link_libraries(doorstep PRIVATE doorstep_all CLI11::CLI11)
add_dependencies(doorstep content)

install(TARGETS doorstep)
install(DIRECTORY ${PROJECT_BINARY_DIR}/bundles/ DESTINATION ${installed_bundles})
# The bundles hold a copy of the font, so its terms travel with them.
install(FILES /usr/share/doc/fonts-wqy-microhei/copyright /usr/share/common-licenses/Apache-2.0
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doorstep/font-licence)

include(cmake/desktop.cmake)
include(cmake/package.cmake)
