# Libraries without widgets: every <name>_core library, and those made with NO_WIDGETS (the drawing
# library, the views' plot, style and registry, the subsystems' interfaces). Two checks hold them:
# - compile: a folder whose QtWidgets/qtwidgetsglobal.h and QtPrintSupport/qtprintsupportglobal.h
#   stop the compile with a message stands before Qt's include path (Qt's folders come as system
#   folders, searched after it). Every Qt Widgets and Print Support header includes its module's
#   global header, so including one, directly or through any other header, fails. Every header the
#   library owns is compiled too, also one that no .cpp of the library includes: a generated file
#   headercheck/<library>.cpp includes them all, built as the object library headercheck_<library>
#   with the library's include folders, definitions, options and dependencies.
# - link: at configure time, the library's whole link closure (every dependency, transitively,
#   with those linked without their headers) must hold neither Qt Widgets nor Qt Print Support.

set(ORVANE_WIDGET_FREE_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/widgetfree)

# orvane_widget_free(<target>) : marks a library as one without widgets (orvane_library calls it).
function(orvane_widget_free target)
  set_property(GLOBAL APPEND PROPERTY ORVANE_WIDGET_FREE_LIBRARIES ${target})
  target_include_directories(${target} BEFORE PRIVATE ${ORVANE_WIDGET_FREE_INCLUDE})
endfunction()

# Sets <result> to the chain "a -> b -> Qt6::Widgets" by which <target> links a widget module, or
# to "" when it links none.
function(_orvane_widget_chain target result)
  get_property(known GLOBAL PROPERTY _ORVANE_WIDGET_CHAIN_${target} SET)
  if(known)
    get_property(chain GLOBAL PROPERTY _ORVANE_WIDGET_CHAIN_${target})
    set(${result} "${chain}" PARENT_SCOPE)
    return()
  endif()
  # Marked before the walk, so a cycle ends.
  set_property(GLOBAL PROPERTY _ORVANE_WIDGET_CHAIN_${target} "")
  set(chain "")
  if(target MATCHES "^Qt[0-9]*::(Widgets|PrintSupport)$")
    set(chain ${target})
  else()
    get_target_property(imported ${target} IMPORTED)
    get_target_property(type ${target} TYPE)
    set(deps "")
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(deps ${target} LINK_LIBRARIES)
    endif()
    get_target_property(passed ${target} INTERFACE_LINK_LIBRARIES)
    list(APPEND deps ${passed})
    foreach(dep IN LISTS deps)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
      if(dep MATCHES "\\$<" OR NOT TARGET ${dep})
        continue()
      endif()
      _orvane_widget_chain(${dep} sub)
      if(sub)
        set(chain "${target} -> ${sub}")
        break()
      endif()
    endforeach()
  endif()
  set_property(GLOBAL PROPERTY _ORVANE_WIDGET_CHAIN_${target} "${chain}")
  set(${result} "${chain}" PARENT_SCOPE)
endfunction()

# Compiles every header that <library> owns (see orvane_owned_files) in one generated file, with
# the library's own compile settings; a library without headers has no such check.
function(_orvane_header_check library)
  orvane_owned_files(${library} owned)
  set(text "// The headers of ${library}, compiled as the library compiles; see cmake/WidgetFree.cmake.\n")
  set(any OFF)
  foreach(file IN LISTS owned)
    if(file MATCHES "\\.h$")
      cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
      string(APPEND text "#include \"${file}\"\n")
      set(any ON)
    endif()
  endforeach()
  if(NOT any)
    return()
  endif()
  set(check headercheck_${library})
  set(source ${PROJECT_BINARY_DIR}/headercheck/${library}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "${text}")
  add_library(${check} OBJECT ${source})
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
    get_target_property(value ${library} ${property})
    if(value)
      set_property(TARGET ${check} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  get_target_property(deps ${library} LINK_LIBRARIES)
  if(deps)
    target_link_libraries(${check} PRIVATE ${deps})
  endif()
endfunction()

# orvane_widget_free_checks() : the header compile and the link check of every library without
# widgets (call it last).
function(orvane_widget_free_checks)
  get_property(libraries GLOBAL PROPERTY ORVANE_WIDGET_FREE_LIBRARIES)
  set(failures "")
  foreach(library IN LISTS libraries)
    _orvane_header_check(${library})
    _orvane_widget_chain(${library} chain)
    if(chain)
      string(APPEND failures "\n  ${chain}")
    endif()
  endforeach()
  if(failures)
    message(FATAL_ERROR "Libraries without widgets link Qt Widgets or Qt Print Support:${failures}\n"
                        "Move the widget code into a windows library, or draw on a Canvas (platform/draw).")
  endif()
endfunction()
