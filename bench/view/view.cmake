# The viewer (`qerolint-bench view`). Its host side needs nothing more than
# the bench; the window needs SDL2 and the bench's renderer, and is built
# when they are there (scripts/setup.sh installs SDL2); otherwise the bench
# goes without it.
add_library(qerolint-bench-view-core STATIC
    view/cold_start_steps.cpp
    view/layout.cpp
    view/panel_layout.cpp
    view/session.cpp)
target_link_libraries(qerolint-bench-view-core PUBLIC qerolint-bench-host)
# The project's panel.cfg is carried inside the bench; the pictures beside it are read from here.
target_compile_definitions(qerolint-bench-view-core PRIVATE QEROLINT_PANEL_DIR="${PROJECT_SOURCE_DIR}/resources/panel")

find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
    pkg_check_modules(QEROLINT_VIEW_SDL2 QUIET IMPORTED_TARGET sdl2)
endif()
if(NOT QEROLINT_VIEW_SDL2_FOUND OR NOT TARGET qerolint-bench-render)
    message(STATUS "SDL2 not found: qerolint-bench is built without its viewer (scripts/setup.sh installs it)")
    return()
endif()

add_library(qerolint-bench-view STATIC view/flight_controls.cpp view/painter.cpp view/view.cpp)
target_link_libraries(qerolint-bench-view PUBLIC qerolint-bench-view-core qerolint-bench-render PkgConfig::QEROLINT_VIEW_SDL2)
target_compile_definitions(qerolint-bench-view PRIVATE QEROLINT_BITMAP_DIR="${PROJECT_SOURCE_DIR}/resources/bitmaps"
    QEROLINT_COLD_START_BY_MOUSE="${PROJECT_SOURCE_DIR}/tests/scenarios/cold_start_by_mouse.scn")
target_link_libraries(qerolint-bench PRIVATE qerolint-bench-view)
target_compile_definitions(qerolint-bench PRIVATE QEROLINT_VIEWER)
