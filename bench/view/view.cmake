# The viewer (`qerolint-bench view`). Its host side needs nothing more than
# the bench; the window needs SDL2 and cairo, and is built when they are found
# (scripts/setup.sh installs them); otherwise the bench goes without it.
add_library(qerolint-bench-view-core STATIC
    view/layout.cpp
    view/panel_layout.cpp
    view/session.cpp)
target_link_libraries(qerolint-bench-view-core PUBLIC qerolint-bench-host)

find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
    pkg_check_modules(QEROLINT_VIEW_SDL2 QUIET IMPORTED_TARGET sdl2)
    pkg_check_modules(QEROLINT_VIEW_CAIRO QUIET IMPORTED_TARGET cairo)
endif()
if(NOT QEROLINT_VIEW_SDL2_FOUND OR NOT QEROLINT_VIEW_CAIRO_FOUND)
    message(STATUS "SDL2 or cairo not found: qerolint-bench is built without its viewer (scripts/setup.sh installs them)")
    return()
endif()

add_library(qerolint-bench-view STATIC view/painter.cpp view/view.cpp)
target_link_libraries(qerolint-bench-view PUBLIC qerolint-bench-view-core PkgConfig::QEROLINT_VIEW_SDL2 PkgConfig::QEROLINT_VIEW_CAIRO)
target_link_libraries(qerolint-bench PRIVATE qerolint-bench-view)
target_compile_definitions(qerolint-bench PRIVATE QEROLINT_VIEWER)
