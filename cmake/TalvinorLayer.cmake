# SPDX-License-Identifier: GPL-3.0-or-later
# talvinor_sources(VAR [room...]): every .cpp of the current folder and of the rooms
# (subfolders) named.
function(talvinor_sources var)
    set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(room IN LISTS ARGN)
        list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.cpp)
    endforeach()
    file(GLOB found CONFIGURE_DEPENDS ${patterns})
    set(${var} ${found} PARENT_SCOPE)
endfunction()

# talvinor_layer(NAME [ROOMS folder...] LIBS ...): a static library of every .cpp in the current
# folder and in the rooms (subfolders) named, or an interface library while there is none yet.
function(talvinor_layer name)
    cmake_parse_arguments(L "" "" "ROOMS;LIBS" ${ARGN})
    talvinor_sources(sources ${L_ROOMS})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${L_LIBS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${L_LIBS})
    endif()
endfunction()

# talvinor_layer_tests(NAME LIBS ... [QT]): one test executable of every *_test.cpp here.
function(talvinor_layer_tests name)
    cmake_parse_arguments(T "QT" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    if(NOT sources)
        return()
    endif()
    if(T_QT)
        talvinor_add_test(${name} SOURCES ${sources} LIBS ${T_LIBS} QT)
    else()
        talvinor_add_test(${name} SOURCES ${sources} LIBS ${T_LIBS})
    endif()
endfunction()

# talvinor_layer_bench(NAME [ROOMS folder...] LIBS ...): one Google Benchmark executable of every
# *.cpp here and in the rooms named.
function(talvinor_layer_bench name)
    cmake_parse_arguments(B "" "" "ROOMS;LIBS" ${ARGN})
    talvinor_sources(sources ${B_ROOMS})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark_main)
endfunction()
