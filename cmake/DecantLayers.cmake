# The layers of the source tree, held by the build (see DESIGN.md: app and tools -> game ->
# packages -> engine and host, host -> engine). Each layer is a top-level folder and one library target:
# - it sees headers only through include roots in the build tree, one per layer, each holding a
#   link to that layer's folder; a layer gets the roots of the layers it uses and of theirs, so
#   engine code that names a game or package header does not compile;
# - the engine's platform libraries are linked privately, and above the engine a folder of
#   stand-ins that fail with the rule is searched first for every platform header (some, like
#   sqlite3.h and curl/curl.h, sit on the compiler's own search path);
# - a rules file lets the test layers.includes_follow_the_layers (tools/layers) name every include
#   that goes against the layers or closes a cycle between folders.

set(DECANT_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
set(DECANT_REFUSED_HEADERS ${DECANT_LAYER_ROOTS}/refused)
set(DECANT_LAYER_RULES ${DECANT_LAYER_ROOTS}/rules.txt)

# decant_include_root(FOLDER OUT): the include root holding only FOLDER (made on first use).
function(decant_include_root folder out)
  set(root ${DECANT_LAYER_ROOTS}/${folder})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# decant_layer(NAME [USES LAYER...] [PLATFORM] [INTERFACE] [EXCLUDE FILE...]
#              [PUBLIC_LIBS LIB...] [PRIVATE_LIBS LIB...])
# The layer NAME/ as the target decant_NAME: a static library of every .cpp below the folder but
# the EXCLUDE ones (relative to it), or, with INTERFACE or when there is none, an interface target
# (its programs have CMakeLists.txt of their own and call decant_refuse_platform_headers). It
# sees its own headers and those of the layers it USES, directly or through them. Only PLATFORM
# layers may include platform headers.
function(decant_layer name)
  cmake_parse_arguments(ARG "PLATFORM;INTERFACE" "" "USES;EXCLUDE;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  decant_include_root(${name} root)
  set(target decant_${name})
  list(TRANSFORM ARG_USES PREPEND decant_ OUTPUT_VARIABLE uses)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
  list(TRANSFORM ARG_EXCLUDE PREPEND ${PROJECT_SOURCE_DIR}/${name}/)
  list(REMOVE_ITEM sources ${ARG_EXCLUDE} "")
  if(ARG_INTERFACE OR NOT sources)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${uses} ${ARG_PUBLIC_LIBS})
  else()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${uses} ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    if(NOT ARG_PLATFORM)
      target_include_directories(${target} BEFORE PRIVATE ${DECANT_REFUSED_HEADERS})
    endif()
  endif()
  list(JOIN ARG_USES " " used)
  set_property(GLOBAL APPEND PROPERTY DECANT_LAYER_RULE_LINES "layer ${name} ${used}")
  if(ARG_PLATFORM)
    set_property(GLOBAL APPEND PROPERTY DECANT_LAYER_RULE_LINES "platform ${name}")
  endif()
endfunction()

# Every target made from here on in this folder and below it (a layer's programs) refuses
# platform headers.
macro(decant_refuse_platform_headers)
  include_directories(BEFORE ${DECANT_REFUSED_HEADERS})
endmacro()

# decant_platform_headers(PATTERN... SEARCH LIB...)
# Names the platform headers: a file name ("zip.h"), a folder ("curl": all below it) or a prefix
# ending in * ("SDL*"). For each one found on the compiler's search path or on the include path of
# a LIB, writes the stand-in that refuses it; the rules file takes the patterns as they are.
function(decant_platform_headers)
  cmake_parse_arguments(ARG "" "" "SEARCH" ${ARGN})
  set(search ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
  foreach(lib ${ARG_SEARCH})
    get_target_property(dirs ${lib} INTERFACE_INCLUDE_DIRECTORIES)
    if(dirs)
      list(APPEND search ${dirs})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES search)
  foreach(dir ${search})
    foreach(pattern ${ARG_UNPARSED_ARGUMENTS})
      file(GLOB found LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/${pattern})
      foreach(hit ${found})
        set(headers ${hit})
        if(IS_DIRECTORY ${dir}/${hit})
          file(GLOB_RECURSE headers RELATIVE ${dir} ${dir}/${hit}/*)
        endif()
        foreach(header ${headers})
          if(NOT EXISTS ${DECANT_REFUSED_HEADERS}/${header})
            file(WRITE ${DECANT_REFUSED_HEADERS}/${header}
                 "#error \"<${header}> is a platform header: only the engine (and host) may include it; "
                 "the layers above reach the platform through engine services (layer rule, see the root CMakeLists.txt)\"\n")
          endif()
        endforeach()
      endforeach()
    endforeach()
  endforeach()
  file(MAKE_DIRECTORY ${DECANT_REFUSED_HEADERS})
  list(JOIN ARG_UNPARSED_ARGUMENTS " " patterns)
  set_property(GLOBAL APPEND PROPERTY DECANT_LAYER_RULE_LINES "headers ${patterns}")
endfunction()

# Writes the rules file once every layer is declared.
function(decant_write_layer_rules)
  get_property(lines GLOBAL PROPERTY DECANT_LAYER_RULE_LINES)
  list(JOIN lines "\n" text)
  file(CONFIGURE OUTPUT ${DECANT_LAYER_RULES} CONTENT "# Written by CMake from the layers the build declares.\n${text}\n" @ONLY)
endfunction()
