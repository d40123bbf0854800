# Runs mahjong-host with windows and checks the game console's lines in the
# host's log:
#   cmake -DHOST=... -DARGS="a|b" -DLOGDIR=<dir> -DEXPECT=<regex> [-DFORBID=<regex>]
#         -P RunConsoleHost.cmake
# LOGDIR (emptied first) is the log folder the ARGS name; the run must end
# with exit code 0, its host.log must match EXPECT and must not match FORBID.
string(REPLACE "|" ";" args "${ARGS}")
file(REMOVE_RECURSE "${LOGDIR}")
file(MAKE_DIRECTORY "${LOGDIR}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${HOST} ${args}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "exit code ${code}, expected 0\n${out}${err}")
endif()
file(READ "${LOGDIR}/host.log" host_log)
if(NOT host_log MATCHES "${EXPECT}")
  message(FATAL_ERROR "host.log does not match '${EXPECT}':\n${host_log}")
endif()
if(DEFINED FORBID AND host_log MATCHES "${FORBID}")
  message(FATAL_ERROR "host.log matches '${FORBID}':\n${host_log}")
endif()
