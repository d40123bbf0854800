# Runs mahjong-host as RunHost.cmake does, on a copy of the built resource
# folder that has been spoilt as a hostile hand would:
#   cmake -DRESOURCES=<built folder> -DSPOILT=<folder to make> [-DPICTURES=<file>]
#         [-DMARKUP=ON] [-DPOSITION=<file>:<name>:<x,y>] [-DSUBCLASS=<file>:<name>:<class>]
#         [-DINSERT=<file>:<name>:<xml>] [-DCOPY=<file>:<path>]
#         [-DBORDER=<file>:<border>] [-DMINSIZE=<file>:<w,h>] [-DNAMED=<name>]
#         <RunHost.cmake's definitions>
#         -P RunSpoiltResources.cmake
# PICTURES: every .bmp of the copy becomes this file.
# MARKUP: every text of the copy's strings.txt becomes markup and style-sheet
#   text around its id.
# POSITION: in the copy's layout <file>, the object named <name> stands at
#   <x,y> (the position written first in it).
# SUBCLASS: in the copy's layout <file>, the object named <name> is made as
#   <class> (its subclass).
# INSERT: in the copy's layout <file>, <xml> is written first inside every
#   object whose name matches <name> (a regular expression without groups),
#   so that a property written there is the one read.
# COPY: the file is copied to <path> in the copy.
# BORDER: in the copy's layout <file>, the first sizer item's border (the
#   first written) is <border>.
# MINSIZE: in the copy's layout <file>, every sizer item with a border has
#   the minimal size <w,h> as well.
# NAMED: the copy is made at SPOILT/<name>, each "<0xHH>" of the name written
#   as the byte HH (a name that is not UTF-8, or not of the locale's charset).
# The host is given the copy (--resources).
file(REMOVE_RECURSE "${SPOILT}")
if(DEFINED NAMED)
  include("${CMAKE_CURRENT_LIST_DIR}/SpeltBytes.cmake")
  spelt_bytes(NAMED)
  set(SPOILT "${SPOILT}/${NAMED}")
endif()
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
# SPEC is <file>:<value>: in the copy's layout <file>, what `pattern` matches
# (the first match only, with FIRST) is made `replacement`, VALUE in it the
# value.
function(respell_items option spec pattern replacement)
  if(NOT spec MATCHES "^([^:]+):(.+)$")
    message(FATAL_ERROR "bad ${option} '${spec}'")
  endif()
  set(layout "${SPOILT}/${CMAKE_MATCH_1}")
  string(REPLACE "VALUE" "${CMAKE_MATCH_2}" replacement "${replacement}")
  file(READ "${layout}" text)
  if(NOT text MATCHES "${pattern}")
    string(TOLOWER "${option}" what)
    message(FATAL_ERROR "${layout} holds no sizer item to give a ${what}")
  endif()
  if(ARGN STREQUAL "FIRST")
    set(match "${CMAKE_MATCH_0}")
    string(FIND "${text}" "${match}" at)
    string(LENGTH "${match}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${text}" 0 ${at} head)
    string(SUBSTRING "${text}" ${after} -1 tail)
    string(REGEX REPLACE "${pattern}" "${replacement}" match "${match}")
    set(respelt "${head}${match}${tail}")
  else()
    string(REGEX REPLACE "${pattern}" "${replacement}" respelt "${text}")
  endif()
  file(WRITE "${layout}" "${respelt}")
endfunction()
if(DEFINED BORDER)
  respell_items(BORDER "${BORDER}" "<border>[^<]*</border>" "<border>VALUE</border>" FIRST)
endif()
if(DEFINED MINSIZE)
  respell_items(MINSIZE "${MINSIZE}" "(<border>[^<]*</border>)" "\\1<minsize>VALUE</minsize>")
endif()
set(ARGS "${ARGS}|--resources|${SPOILT}")
include("${CMAKE_CURRENT_LIST_DIR}/RunHost.cmake")
