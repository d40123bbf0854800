# Runs mahjong-host once and checks how it ended:
#   cmake -DHOST=... -DARGS="a|b" -DEXIT=<code> [-DEXPECT=<regex>] [-DFORBID=<regex>] -P RunHost.cmake
# EXPECT must match and FORBID must not match the combined stdout and stderr.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${HOST} ${args}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(NOT code STREQUAL EXIT)
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT}\n${all}")
endif()
if(DEFINED EXPECT AND NOT all MATCHES "${EXPECT}")
  message(FATAL_ERROR "output does not match '${EXPECT}':\n${all}")
endif()
if(DEFINED FORBID AND all MATCHES "${FORBID}")
  message(FATAL_ERROR "output matches '${FORBID}':\n${all}")
endif()
