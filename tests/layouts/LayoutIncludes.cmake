# Checks that the window layouts' code needs only the host library, the
# toolkit and the standard library:
#   cmake -DLAYOUTS_DIR=<the layouts folder> -P LayoutIncludes.cmake
# An include of a file of the module's other folders fails the check, named
# with its file and line, and so does one that climbs out of the folder
# ("../"): the checks must stay usable by every window of every folder.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/IncludeRules.cmake)

set(higher model session scene table windows dialogs console)

if(NOT IS_DIRECTORY "${LAYOUTS_DIR}")
  message(FATAL_ERROR "no layouts folder at '${LAYOUTS_DIR}'")
endif()

list(JOIN higher "|" alternatives)
set(wrong)
set(none)
file(GLOB_RECURSE sources "${LAYOUTS_DIR}/*.h" "${LAYOUTS_DIR}/*.cpp")
include_faults(sources "${LAYOUTS_DIR}/.." "[\"<](${alternatives})/" none wrong)

if(wrong)
  list(JOIN wrong "\n  " lines)
  message(FATAL_ERROR "includes of layouts/ that reach the module's other folders:\n  ${lines}")
endif()
message(STATUS "layouts/ includes only the host library, the toolkit and the standard library")
