# The include check: every library includes only the project headers of what it declares; and
# the check of unused dependencies: every library uses each library it declares. At configure time
# orvane_include_manifest() writes, for every library made by orvane_library, the libraries whose
# headers it may include, the libraries it declares, the files it owns and its archive;
# scripts/check-includes.sh then reads every owned file's includes against it (the test
# Includes.EveryLibraryIncludesWhatItDeclares) and, once the libraries are built, finds each
# declared library of which nothing is included or called (Includes.EveryDeclaredLibraryIsUsed).
#
# A library may include its own headers, those of its direct dependencies (DEPS and PRIVATE_DEPS)
# and, through each, those the dependency passes on publicly (its DEPS, transitively): the set
# CMake hands include paths through. A library owns its sources, the headers it lists and the
# header of the same stem as each listed .cpp; a header without a .cpp of its own is listed in the
# SOURCES of its library.
#
# A library uses a library it declares (DEPS or PRIVATE_DEPS) when one of its files includes a
# header of that library, or one of its objects refers to a symbol that library defines. Linking a
# library only so that its code runs at start-up does not count: from a static library the linker
# takes only objects whose symbols are referred to.

# Sets <result> to the targets whose headers the link items <items> give: each item that is a
# target (not linked through $<LINK_ONLY:...>, which gives no headers) and, transitively, what it
# passes on publicly.
function(_orvane_headers_through items result)
  set(through "")
  foreach(dep IN LISTS items)
    if(dep MATCHES "^\\$<LINK_ONLY:" OR NOT TARGET ${dep})
      continue()
    endif()
    get_property(known GLOBAL PROPERTY _ORVANE_PUBLIC_${dep} SET)
    if(NOT known)
      set(closure ${dep})
      # Marked before the walk, so a cycle ends.
      set_property(GLOBAL PROPERTY _ORVANE_PUBLIC_${dep} ${dep})
      get_target_property(imported ${dep} IMPORTED)
      if(NOT imported)
        get_target_property(passed ${dep} INTERFACE_LINK_LIBRARIES)
        _orvane_headers_through("${passed}" sub)
        list(APPEND closure ${sub})
        list(REMOVE_DUPLICATES closure)
      endif()
      set_property(GLOBAL PROPERTY _ORVANE_PUBLIC_${dep} ${closure})
    endif()
    get_property(closure GLOBAL PROPERTY _ORVANE_PUBLIC_${dep})
    list(APPEND through ${closure})
  endforeach()
  list(REMOVE_DUPLICATES through)
  set(${result} ${through} PARENT_SCOPE)
endfunction()

# orvane_include_manifest(<file>) : writes the manifest of every library made so far (call it last).
function(orvane_include_manifest manifest)
  get_property(libraries GLOBAL PROPERTY ORVANE_LIBRARIES)
  set(text "")
  foreach(library IN LISTS libraries)
    get_target_property(direct ${library} LINK_LIBRARIES)
    _orvane_headers_through("${direct}" visible)
    list(PREPEND visible ${library})
    set(own "")
    foreach(lib IN LISTS visible)
      if(lib IN_LIST libraries)
        list(APPEND own ${lib})
      endif()
    endforeach()
    list(JOIN own "\t" own)
    string(APPEND text "lib\t${library}\t${own}\n")

    set(declared "")
    foreach(dep IN LISTS direct)
      if(dep IN_LIST libraries AND NOT dep STREQUAL library)
        list(APPEND declared ${dep})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES declared)
    if(declared)
      list(JOIN declared "\t" declared)
      string(APPEND text "dep\t${library}\t${declared}\n")
    endif()
    string(APPEND text "archive\t${library}\t$<TARGET_FILE:${library}>\n")

    orvane_owned_files(${library} owned)
    foreach(file IN LISTS owned)
      cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
      string(APPEND text "own\t${library}\t${file}\n")
    endforeach()
  endforeach()
  # Written when the build is generated, which gives the archives' paths.
  file(GENERATE OUTPUT ${manifest} CONTENT "${text}")
endfunction()
