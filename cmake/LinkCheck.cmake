# The link check: every library links alone with its declared dependencies. For each library made
# by orvane_library, a tiny program links the whole archive (every object, used or not) and
# nothing else but what the library declares (DEPS and PRIVATE_DEPS, and theirs). A symbol that a
# library uses without declaring where it comes from fails the build here, in the library's own
# check, instead of only in a program that happens to link the provider too.
option(ORVANE_LINK_CHECKS "Check that every library links alone with its declared dependencies" ON)

# orvane_link_checks() : adds the check programs of every library made so far (call it last).
function(orvane_link_checks)
  if(NOT ORVANE_LINK_CHECKS)
    return()
  endif()
  set(main ${PROJECT_BINARY_DIR}/linkcheck/linkcheck_main.cpp)
  file(CONFIGURE OUTPUT ${main} CONTENT "// Links one library whole; see cmake/LinkCheck.cmake.\nint main() { return 0; }\n")
  get_property(libraries GLOBAL PROPERTY ORVANE_LIBRARIES)
  foreach(library IN LISTS libraries)
    set(check linkcheck_${library})
    add_executable(${check} ${main})
    set_target_properties(${check} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/linkcheck)
    target_link_libraries(${check} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  endforeach()
endfunction()
