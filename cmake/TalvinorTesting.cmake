# SPDX-License-Identifier: GPL-3.0-or-later
# talvinor_add_test(NAME SOURCES ... LIBS ... [QT])
# One GoogleTest executable; its cases are listed to CTest one by one. With QT, the executable
# uses the shared main that starts a QApplication on the offscreen platform.
function(talvinor_add_test name)
    cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    # Shared test support is included as "support/…".
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    if(T_QT)
        target_link_libraries(${name} PRIVATE talvinor_qt_test_main ${T_LIBS} GTest::gmock)
    else()
        target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
