# Runs mahjong-host as RunHost.cmake does, on a copy of the built resource
# folder that has been spoilt as a hostile hand would:
#   cmake -DRESOURCES=<built folder> -DSPOILT=<folder to make> [-DPICTURES=<file>]
#         [-DMARKUP=ON] [-DPOSITION=<file>:<name>:<x,y>] <RunHost.cmake's definitions>
#         -P RunSpoiltResources.cmake
# PICTURES: every .bmp of the copy becomes this file.
# MARKUP: every text of the copy's strings.txt becomes markup and style-sheet
#   text around its id.
# POSITION: in the copy's layout <file>, the object named <name> stands at
#   <x,y> (the position written first in it).
# The host is given the copy (--resources).
file(REMOVE_RECURSE "${SPOILT}")
file(COPY "${RESOURCES}/" DESTINATION "${SPOILT}")
if(DEFINED PICTURES)
  file(GLOB_RECURSE pictures "${SPOILT}/*.bmp")
  foreach(picture IN LISTS pictures)
    file(COPY_FILE "${PICTURES}" "${picture}")
  endforeach()
endif()
if(MARKUP)
  file(READ "${SPOILT}/strings.txt" texts)
  string(REGEX REPLACE "\n([0-9]+)\t[^\n]*"
         "\n\\1\t<span foreground=\"red\">\\1</span> <b>x</b> & \"q\" {font: 99px} '"
         texts "\n${texts}")
  string(SUBSTRING "${texts}" 1 -1 texts)
  file(WRITE "${SPOILT}/strings.txt" "${texts}")
endif()
if(DEFINED POSITION)
  if(NOT POSITION MATCHES "^([^:]+):([^:]+):(.+)$")
    message(FATAL_ERROR "bad POSITION '${POSITION}'")
  endif()
  set(layout "${SPOILT}/${CMAKE_MATCH_1}")
  set(name "${CMAKE_MATCH_2}")
  set(at "${CMAKE_MATCH_3}")
  file(READ "${layout}" text)
  string(REGEX REPLACE "(name=\"${name}\"[^>]*>[ \n]*<pos>)[^<]*(</pos>)" "\\1${at}\\2" moved "${text}")
  if(moved STREQUAL text)
    message(FATAL_ERROR "${layout} holds no object ${name} with a position")
  endif()
  file(WRITE "${layout}" "${moved}")
endif()
set(ARGS "${ARGS}|--resources|${SPOILT}")
include("${CMAKE_CURRENT_LIST_DIR}/RunHost.cmake")
