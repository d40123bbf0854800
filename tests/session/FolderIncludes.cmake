# Checks that the folders of session/ include one another one way:
#   cmake -DSESSION_DIR=<the session folder> -P FolderIncludes.cmake
# A folder may include itself and the folders listed for it below. Every
# other include of session/<folder>/ fails the check, named with its file,
# and so does an include that climbs out of its folder ("../"). A folder
# that has no line below fails too: it gets its place here first.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/IncludeRules.cmake)

set(builds_on_core core)
set(builds_on_seat core seat)
set(builds_on_ring core seat ring)
set(builds_on_tournament core seat tournament)
set(builds_on_observer core observer)
set(builds_on_probes core seat ring tournament observer probes)

if(NOT IS_DIRECTORY "${SESSION_DIR}")
  message(FATAL_ERROR "no session folder at '${SESSION_DIR}'")
endif()

set(wrong)
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SESSION_DIR}" "${SESSION_DIR}/*")
foreach(folder IN LISTS entries)
  if(NOT IS_DIRECTORY "${SESSION_DIR}/${folder}")
    continue()
  endif()
  if(NOT DEFINED builds_on_${folder})
    list(APPEND wrong "session/${folder}/ has no place among the folders of session/")
    continue()
  endif()
  file(GLOB_RECURSE sources "${SESSION_DIR}/${folder}/*.h" "${SESSION_DIR}/${folder}/*.cpp")
  include_faults(sources "${SESSION_DIR}/.." "[\"<]session/([^/\">]+)/" builds_on_${folder} wrong)
endforeach()

if(wrong)
  list(JOIN wrong "\n  " lines)
  message(FATAL_ERROR "includes that run against the folders of session/:\n  ${lines}")
endif()
message(STATUS "the folders of session/ include one another one way")
