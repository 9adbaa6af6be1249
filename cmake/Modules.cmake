# A module is one folder of sources. Modules are object libraries, because components register
# themselves and no linker may drop them. A layer collects modules; programs link layers.

add_library(kk_common INTERFACE)
target_include_directories(kk_common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(kk_common INTERFACE fmt::fmt glm::glm)

set(below kk_common)
foreach(layer engine services game levels)
  add_library(kk_${layer} INTERFACE)
  target_link_libraries(kk_${layer} INTERFACE ${below})
  set(below kk_${layer})
endforeach()

# kk_link_libraries(<target> <pkg-config name or CMake target>...)
function(kk_link_libraries target)
  foreach(library ${ARGN})
    if(NOT TARGET ${library})
      string(MAKE_C_IDENTIFIER ${library} id)
      if(NOT TARGET PkgConfig::${id})
        pkg_check_modules(${id} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
      endif()
      set(library PkgConfig::${id})
    endif()
    target_link_libraries(${target} PRIVATE ${library})
  endforeach()
endfunction()

# kk_module(<name> LAYER <layer> [SOURCES <file>...] [LIBRARIES <library>...])
# Without SOURCES, the module is every .cpp at or below the current folder.
function(kk_module name)
  cmake_parse_arguments(arg "" LAYER "SOURCES;LIBRARIES" ${ARGN})
  if(NOT arg_SOURCES)
    file(GLOB_RECURSE arg_SOURCES CONFIGURE_DEPENDS *.cpp)
  endif()
  if(NOT arg_SOURCES)
    return()
  endif()
  add_library(${name} OBJECT ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC kk_common)
  kk_link_libraries(${name} ${arg_LIBRARIES})
  target_link_libraries(kk_${arg_LAYER} INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
endfunction()

# Adds every folder of `parent` that has a CMakeLists.txt.
function(kk_add_subdirectories parent)
  file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# Drops from the list `files` what belongs to a level that KK_LEVELS leaves out. A level owns
# levels/<family>/<level>/ and tests/levels/<family>/<level>_test.cpp.
function(kk_filter_levels files)
  if(NOT KK_LEVELS)
    return()
  endif()
  foreach(file ${${files}})
    if(file MATCHES "/levels/([^/]+/[^/]+)(/|_test\\.cpp$)" AND NOT CMAKE_MATCH_1 IN_LIST KK_LEVELS
       AND NOT CMAKE_MATCH_1 MATCHES "/common$")
      list(REMOVE_ITEM ${files} ${file})
    endif()
  endforeach()
  set(${files} ${${files}} PARENT_SCOPE)
endfunction()
