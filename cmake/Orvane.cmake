# Shared build helpers for OrvaneTD.
include(${CMAKE_CURRENT_LIST_DIR}/WidgetFree.cmake)

set(ORVANE_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(ORVANE_WERROR)
  list(APPEND ORVANE_WARNINGS -Werror)
endif()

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

# orvane_library(<target> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...] [QT] [NO_WIDGETS]) : one static
# library. DEPS are the libraries whose headers the target's own headers include (its dependants
# get them too); PRIVATE_DEPS those only its sources use. A header without a .cpp of the same stem
# is listed in SOURCES. QT turns on moc for the target's QObject classes. A <name>_core library,
# and one made with NO_WIDGETS, is held without widgets (cmake/WidgetFree.cmake). Which folder may
# include which is checked by scripts/check-layering.sh; that the library includes only the
# headers of what it declares, and uses everything it declares, by cmake/IncludeCheck.cmake; that
# it links with its declared dependencies alone, by cmake/LinkCheck.cmake. Every include is rooted
# at the source root ("folder/File.h"), so the source root is the one include path a library gives
# its dependants.
function(orvane_library target)
  cmake_parse_arguments(ARG "QT;NO_WIDGETS" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "orvane_library(${target}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  add_library(${target} STATIC ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY ORVANE_LIBRARIES ${target})
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
  if(ARG_NO_WIDGETS OR target MATCHES "_core$")
    orvane_widget_free(${target})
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

# orvane_owned_files(<library> <result>) : sets <result> to the files, absolute, that a library
# made by orvane_library owns: its sources under the source root, the headers it lists and the
# header of the same stem as each listed .cpp.
function(orvane_owned_files library result)
  get_target_property(dir ${library} SOURCE_DIR)
  get_target_property(sources ${library} SOURCES)
  set(owned "")
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${path} NORMALIZE inside)
    if(NOT inside OR NOT path MATCHES "\\.(cpp|h)$")
      continue()
    endif()
    list(APPEND owned ${path})
    if(path MATCHES "\\.cpp$")
      string(REGEX REPLACE "\\.cpp$" ".h" header ${path})
      if(EXISTS ${header})
        list(APPEND owned ${header})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES owned)
  set(${result} ${owned} PARENT_SCOPE)
endfunction()

# orvane_program(<target>) : one of the two programs: built into bin/ of the build tree beside
# the shipped files it seeds its folder from, and installed into bin/ under the prefix.
function(orvane_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${ORVANE_BIN_SUBDIR})
  target_compile_options(${target} PRIVATE ${ORVANE_WARNINGS})
  add_dependencies(${target} shipped_data)
  install(TARGETS ${target} RUNTIME DESTINATION ${ORVANE_BIN_SUBDIR})
endfunction()

# orvane_test(<name> SOURCES ... DEPS ... [QT] [WINDOW] [SANITIZE]) : one GoogleTest executable,
# discovered at test time. QT selects the test main that creates an offscreen QApplication. Its
# tests carry the ctest label "window" when WINDOW is given (they drive windows: the main window,
# dialogs, child windows), "unit" otherwise. SANITIZE puts the program into the target
# sanitize_tests: the unit tests of parsing, files and the database, which scripts/test.sh
# --sanitize builds alone and runs under the sanitizers.
function(orvane_test name)
  cmake_parse_arguments(ARG "QT;WINDOW;SANITIZE" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # A test's own sources only drive the code under test, which its libraries build optimised;
  # compiled without optimisation they build in about half the time.
  target_compile_options(${name} PRIVATE ${ORVANE_WARNINGS} -O0)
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
  set(label unit)
  if(ARG_WINDOW)
    set(label window)
  endif()
  if(ARG_SANITIZE)
    add_dependencies(sanitize_tests ${name})
  endif()
  # The listing runs before each test program; under the sanitizers on a busy two-core machine it
  # can take longer than the default five seconds.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${label})
endfunction()
