# The flight model's tests: the set-up's parser alone, and the scenarios that fly
# (tests/scenarios/flight_*.scn), which need JSBSim and FlightGear's data. Without
# them the scenarios are reported as skipped, with the reason.
if(WIN32)
    return()
endif()
qerolint_unit_test(flight_setup_test SOURCES flight/flight_setup_test.cpp)
target_link_libraries(flight_setup_test PRIVATE qerolint-bench-host)

file(GLOB flight_scenario_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
     ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/flight_*.scn)
find_program(QEROLINT_JSBSIM JSBSim PATHS /usr/games NO_CACHE)
if(QEROLINT_JSBSIM AND EXISTS /usr/share/games/flightgear/Navaids/nav.dat.gz)
    add_test(NAME flight_scenarios COMMAND qerolint-bench run ${flight_scenario_files}
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(flight_scenarios PROPERTIES ENVIRONMENT "QEROLINT_JSBSIM=${QEROLINT_JSBSIM}")
    # Bad set-ups: one line naming the fault, and exit 2, before anything runs.
    set(missing ${CMAKE_CURRENT_BINARY_DIR}/no-such-jsbsim)
    foreach(case IN ITEMS "bad_runway|no runway 09 at PHNL|${QEROLINT_JSBSIM}"
                          "no_terrain|no terrain data at 40.00000 -100.00000|${QEROLINT_JSBSIM}"
                          "runway_08l|JSBSim is not installed|${missing}")
        string(REPLACE "|" ";" parts "${case}")
        list(GET parts 0 file)
        list(GET parts 1 message)
        list(GET parts 2 program)
        add_test(NAME flight_setup_error_${file}
                 COMMAND ${CMAKE_COMMAND} -E env QEROLINT_JSBSIM=${program}
                         $<TARGET_FILE:qerolint-bench> run tests/flight/${file}.scn
                 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
        set_tests_properties(flight_setup_error_${file} PROPERTIES PASS_REGULAR_EXPRESSION "${file}.scn:1: flight: ${message}")
    endforeach()
else()
    add_test(NAME flight_scenarios COMMAND ${CMAKE_COMMAND} -E echo
             "flight scenarios skipped: JSBSim or FlightGear's data is not installed (scripts/setup.sh installs flightgear)")
    set_tests_properties(flight_scenarios PROPERTIES SKIP_REGULAR_EXPRESSION "skipped")
endif()
