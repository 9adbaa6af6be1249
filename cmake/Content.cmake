# The target `content` bakes content/ and the level folders into bin/content/. The bake works out
# for itself what has changed, so all that the build must know is when to run it.

set(KK_CONTENT_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/content)

block()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS content/* src/levels/*.abc src/levels/*.svg
       src/levels/*.yaml)
  kk_filter_levels(sources)

  set(folders)
  foreach(source ${sources})
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
    if(path MATCHES "^(content/[^/]+|src/levels/[^/]+/[^/]+)/")
      list(APPEND folders ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)

  # Rewritten only when the list changes, which is how a removed source is noticed.
  set(source_list ${PROJECT_BINARY_DIR}/content_sources.txt)
  file(CONFIGURE OUTPUT ${source_list} CONTENT "${sources}")

  add_custom_command(
    OUTPUT ${KK_CONTENT_DIR}/package.json
    COMMAND bake package --root ${PROJECT_SOURCE_DIR} --out ${KK_CONTENT_DIR} ${folders}
    DEPENDS bake ${source_list} ${sources}
    COMMENT "Baking content"
    VERBATIM)
  add_custom_target(content ALL DEPENDS ${KK_CONTENT_DIR}/package.json)
endblock()
