# Runs mahjong-host as RunHost.cmake does, on a copy of the built resource
# folder that has been spoilt as a hostile hand would:
#   cmake -DRESOURCES=<built folder> -DSPOILT=<folder to make> [-DPICTURES=<file>]
#         [-DMARKUP=ON] <RunHost.cmake's definitions> -P RunSpoiltResources.cmake
# PICTURES: every .bmp of the copy becomes this file.
# MARKUP: every text of the copy's strings.txt becomes markup and style-sheet
#   text around its id.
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
set(ARGS "${ARGS}|--resources|${SPOILT}")
include("${CMAKE_CURRENT_LIST_DIR}/RunHost.cmake")
