# In a git checkout several people build from one work tree; files that git
# neither tracks nor has staged are someone's work in progress and are left
# out of the build, so that a half-written file never breaks everyone else's
# build. `git add` a new file to build it. Outside a checkout every file counts.
option(QAVLIN_TRACKED_ONLY "Build only the files git tracks or has staged" ON)

set(QAVLIN_TRACKED_FILES "")
set(QAVLIN_HAVE_GIT_LIST OFF)
if(QAVLIN_TRACKED_ONLY)
  execute_process(COMMAND git ls-files --cached
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE _files RESULT_VARIABLE _rc ERROR_QUIET)
  execute_process(COMMAND git rev-parse --path-format=absolute --git-path index
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE _index OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(_rc EQUAL 0 AND EXISTS "${_index}")
    string(REPLACE "\n" ";" QAVLIN_TRACKED_FILES "${_files}")
    set(QAVLIN_HAVE_GIT_LIST ON)
    # Staging a file reconfigures, so it joins the build at once.
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_index}")
  endif()
endif()

# qavlin_tracked(OUT path...): keeps the absolute paths that git knows.
function(qavlin_tracked out)
  set(kept "")
  foreach(path ${ARGN})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${path})
    if(NOT QAVLIN_HAVE_GIT_LIST OR rel IN_LIST QAVLIN_TRACKED_FILES)
      list(APPEND kept ${path})
    else()
      message(STATUS "Not building untracked ${rel} (git add it to build it)")
    endif()
  endforeach()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# qavlin_add_tracked_subdirectory(dir): adds dir when its CMakeLists.txt is known.
function(qavlin_add_tracked_subdirectory dir)
  set(lists ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
  if(EXISTS ${lists})
    qavlin_tracked(known ${lists})
    if(known)
      add_subdirectory(${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_BINARY_DIR}/${dir})
    endif()
  endif()
endfunction()
