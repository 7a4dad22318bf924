# Shared build helpers for OrvaneTD.

set(ORVANE_WARNINGS -Wall -Wextra -Wno-unused-parameter)

if(ORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Adds each listed folder that has a CMakeLists.txt, relative to the current source dir.
function(orvane_add_folders)
  foreach(dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# orvane_library(<target> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...] [QT]) : one static library per
# folder. DEPS are the libraries whose headers the target's own headers include (its dependants get
# them too); PRIVATE_DEPS those only its sources use. QT turns on moc for the target's QObject
# classes. Which folder may include which is checked by scripts/check-layering.sh; that the
# library links with DEPS and PRIVATE_DEPS alone, by cmake/LinkCheck.cmake.
function(orvane_library target)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY ORVANE_LIBRARIES ${target})
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${ORVANE_WARNINGS})
  if(ARG_DEPS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  endif()
  if(ARG_PRIVATE_DEPS)
    target_link_libraries(${target} PRIVATE ${ARG_PRIVATE_DEPS})
  endif()
endfunction()

# orvane_program(<target>) : one of the two programs: built into bin/ of the build tree beside
# the shipped files it seeds its folder from, and installed into bin/ under the prefix.
function(orvane_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${ORVANE_BIN_SUBDIR})
  target_compile_options(${target} PRIVATE ${ORVANE_WARNINGS})
  add_dependencies(${target} shipped_data)
  install(TARGETS ${target} RUNTIME DESTINATION ${ORVANE_BIN_SUBDIR})
endfunction()

# orvane_test(<name> SOURCES ... DEPS ... [QT]) : one GoogleTest executable, discovered at test time.
# QT selects the test main that creates an offscreen QApplication.
function(orvane_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ORVANE_WARNINGS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE orvane_test_main_qt)
  else()
    target_link_libraries(${name} PRIVATE orvane_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    ORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ORVANE_BINARY_DIR="${PROJECT_BINARY_DIR}"
    ORVANE_SHIPPED_DIR="${ORVANE_SHIPPED_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
