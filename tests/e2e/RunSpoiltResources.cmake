# Runs mahjong-host as RunHost.cmake does, on a copy of the built resource
# folder that has been spoilt as a hostile hand would:
#   cmake -DRESOURCES=<built folder> -DSPOILT=<folder to make> [-DPICTURES=<file>]
#         [-DMARKUP=ON] [-DPOSITION=<file>:<name>:<x,y>] [-DSUBCLASS=<file>:<name>:<class>]
#         [-DINSERT=<file>:<name>:<xml>] [-DCOPY=<file>:<path>]
#         <RunHost.cmake's definitions>
#         -P RunSpoiltResources.cmake
# PICTURES: every .bmp of the copy becomes this file.
# MARKUP: every text of the copy's strings.txt becomes markup and style-sheet
#   text around its id.
# POSITION: in the copy's layout <file>, the object named <name> stands at
#   <x,y> (the position written first in it).
# SUBCLASS: in the copy's layout <file>, the object named <name> is made as
#   <class> (its subclass).
# INSERT: in the copy's layout <file>, <xml> is written first inside the
#   object named <name>, so that a property written there is the one read.
# COPY: the file is copied to <path> in the copy.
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
# In the copy's layout, what `pattern` matches around the object's name (NAME
# in it) gets the value between its two groups: SPEC is <file>:<name>:<value>.
function(respell_layout option spec pattern)
  if(NOT spec MATCHES "^([^:]+):([^:]+):(.+)$")
    message(FATAL_ERROR "bad ${option} '${spec}'")
  endif()
  set(layout "${SPOILT}/${CMAKE_MATCH_1}")
  set(name "${CMAKE_MATCH_2}")
  set(value "${CMAKE_MATCH_3}")
  string(REPLACE "NAME" "${name}" pattern "${pattern}")
  file(READ "${layout}" text)
  string(REGEX REPLACE "${pattern}" "\\1${value}\\2" respelt "${text}")
  if(respelt STREQUAL text)
    string(TOLOWER "${option}" what)
    message(FATAL_ERROR "${layout} holds no object ${name} with a ${what}")
  endif()
  file(WRITE "${layout}" "${respelt}")
endfunction()
if(DEFINED POSITION)
  respell_layout(POSITION "${POSITION}" "(name=\"NAME\"[^>]*>[ \n]*<pos>)[^<]*(</pos>)")
endif()
if(DEFINED SUBCLASS)
  respell_layout(SUBCLASS "${SUBCLASS}" "(name=\"NAME\" subclass=\")[^\"]*(\")")
endif()
if(DEFINED INSERT)
  respell_layout(INSERT "${INSERT}" "(name=\"NAME\"[^>]*>)()")
endif()
if(DEFINED COPY)
  if(NOT COPY MATCHES "^([^:]+):(.+)$")
    message(FATAL_ERROR "bad COPY '${COPY}'")
  endif()
  file(COPY_FILE "${CMAKE_MATCH_1}" "${SPOILT}/${CMAKE_MATCH_2}")
endif()
set(ARGS "${ARGS}|--resources|${SPOILT}")
include("${CMAKE_CURRENT_LIST_DIR}/RunHost.cmake")
