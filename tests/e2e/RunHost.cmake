# Runs mahjong-host and checks how it ended:
#   cmake -DHOST=... -DARGS="a|b" -DEXIT=<code>|ANY [-DEXPECT=<regex>] [-DFORBID=<regex>]
#         [-DLOGDIR=<dir>] [-DRUNS=<n>] [-DGAMELOGS="file=expected|..."] [-DMARK=<file>]
#         [-DMODEL_EXPECTED=<file>] [-DGAMELOG_EXPECT=<regex>] [-DGAMELOG_FORBID=<regex>]
#         [-DWORKDIR=<dir>] [-DPNGS="file=WxH|..."] [-DHOSTLOG_EXPECT=<regex>]
#         [-DHOSTLOG_FORBID=<regex>] [-DDESKTOP=<dir>] [-DDESKTOP_FILES="file=regex|..."]
#         [-DNO_DISPLAY=ON] [-DFILE_SIZE_LIMIT=<bytes>] [-DSTDOUT=<file>]
#         [-DLOCALE=<name> -DLOCALE_DIR=<dir>] -P RunHost.cmake
# EXIT: the exit code the run must end with; ANY: one of the host's own (0
# to 3), for a run judged by a sanitizer alone. A ThreadSanitizer report
# fails every run, whatever its exit code.
# EXPECT must match and FORBID must not match the combined stdout and stderr
# of every run, without the sound service's lines on a window's activation. The host runs with TZ=UTC, so that every time in its logs is
# the same from one run to the next.
# LOGDIR: the log folder the ARGS name; it is emptied before the first run.
# RUNS: how often the same command runs into that folder (default 1).
# GAMELOGS: after the last run the folder LOGDIR/games holds exactly these
#   game logs, each equal to its expected file, byte for byte.
# MARK: a game log that the first run writes; a line is added to it after the
#   first run and must still be there after the last (no run rewrites it).
# MODEL_EXPECTED: the round model when the game ends, as host.log records it
#   when the client goes from Gaming to GameOver, equals this file.
# GAMELOG_EXPECT / GAMELOG_FORBID: must match / must not match every game log
#   in LOGDIR/games (of which there must be one at least).
# WORKDIR: the folder the host runs in; it is emptied before the first run.
# HOSTLOG_EXPECT: must match LOGDIR/host.log, the module's log, after the last
#   run (the calls the movies' containers were given are recorded there).
# HOSTLOG_FORBID: must not match LOGDIR/host.log, the module's log, after the
#   last run (a text that must never be written there, such as a secret).
# DESKTOP: the user's desktop folder for the runs (emptied first), named in a
#   user-dirs.dirs of their own configuration folder (DESKTOP-config, as
#   XDG_CONFIG_HOME), so that nothing lands on the real desktop.
# DESKTOP_FILES: after the last run DESKTOP holds exactly these files, each
#   matching its regex.
# NO_DISPLAY: the host runs with no display to open (DISPLAY and
#   WAYLAND_DISPLAY unset), as on a machine without one.
# FILE_SIZE_LIMIT: the host runs where no file it writes may grow past that
#   many bytes (prlimit --fsize): the system refuses the writes beyond, as a
#   full disk would.
# LOCALE: the host runs in that locale (LC_ALL). A locale <lang>.<charset>
#   is made for the runs with localedef into LOCALE_DIR (given as LOCPATH),
#   from the sources of Debian's package locales; where it cannot be made the
#   script says "SKIPPED: " why and ends, and the test is told skipped.
# STDOUT: the host's standard output goes to this file (a device such as
#   /dev/full among them) instead of being checked; EXPECT and FORBID see
#   stderr alone. "closed": the host starts with its standard output closed;
#   "gone": on a pipe whose reader has gone before the host writes.
# PNGS: after the last run each of these files (in WORKDIR, unless the path
#   is absolute) is a PNG picture (of W x H pixels, when "=WxH" is given).
# PART_CHECKS: "picture@X,Y=strip:parts:index|..."; after the last run each
#   picture (in WORKDIR, unless the path is absolute) shows that part of the
#   button strip at (X, Y) as the button's mask leaves it, checked by
#   PART_CHECKER (the picture_part_check program).
# In ARGS and LOGDIR "<0xHH>" stands for the byte HH (SpeltBytes.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/SpeltBytes.cmake")
spelt_bytes(ARGS)
spelt_bytes(LOGDIR)
string(REPLACE "|" ";" args "${ARGS}")
if(NOT DEFINED RUNS)
  set(RUNS 1)
endif()
set(mark_line "# kept by the test: a later run must not rewrite this file\n")

function(fail what)
  message(FATAL_ERROR "${what}")
endfunction()

# The folder holds exactly the files named in the list `wanted`.
function(expect_exactly folder wanted what)
  file(GLOB present RELATIVE "${folder}" "${folder}/*")
  list(SORT present)
  list(SORT wanted)
  if(NOT present STREQUAL wanted)
    fail("${what} holds [${present}], expected [${wanted}]")
  endif()
endfunction()

if(DEFINED LOGDIR)
  file(REMOVE_RECURSE "${LOGDIR}")
  file(MAKE_DIRECTORY "${LOGDIR}")
endif()
if(DEFINED WORKDIR)
  file(REMOVE_RECURSE "${WORKDIR}")
  file(MAKE_DIRECTORY "${WORKDIR}")
else()
  set(WORKDIR "${CMAKE_CURRENT_BINARY_DIR}")
endif()

set(run_env TZ=UTC)
if(NO_DISPLAY)
  list(PREPEND run_env --unset=DISPLAY --unset=WAYLAND_DISPLAY)
endif()
if(DEFINED DESKTOP)
  file(REMOVE_RECURSE "${DESKTOP}" "${DESKTOP}-config")
  file(MAKE_DIRECTORY "${DESKTOP}")
  file(WRITE "${DESKTOP}-config/user-dirs.dirs" "XDG_DESKTOP_DIR=\"${DESKTOP}\"\n")
  list(APPEND run_env "XDG_CONFIG_HOME=${DESKTOP}-config")
endif()

if(DEFINED LOCALE)
  list(APPEND run_env "LC_ALL=${LOCALE}")
  string(REGEX MATCH "^([^.]+)\\.(.+)$" named "${LOCALE}")
  set(language "${CMAKE_MATCH_1}")
  set(charset "${CMAKE_MATCH_2}")
  if(named AND NOT language MATCHES "^(C|POSIX)$")
    file(REMOVE_RECURSE "${LOCALE_DIR}")
    file(MAKE_DIRECTORY "${LOCALE_DIR}")
    execute_process(COMMAND localedef -i ${language} -f ${charset} "${LOCALE_DIR}/${LOCALE}"
      RESULT_VARIABLE made OUTPUT_VARIABLE made_out ERROR_VARIABLE made_err)
    if(NOT made EQUAL 0 OR NOT EXISTS "${LOCALE_DIR}/${LOCALE}")
      message("SKIPPED: the locale ${LOCALE} cannot be made here (localedef: ${made} ${made_out}${made_err})")
      return()
    endif()
    list(APPEND run_env "LOCPATH=${LOCALE_DIR}")
  endif()
endif()

set(limit)
if(DEFINED FILE_SIZE_LIMIT)
  set(limit prlimit --fsize=${FILE_SIZE_LIMIT})
endif()

set(output OUTPUT_VARIABLE out)
set(stdout_wrap)
if(STDOUT STREQUAL "closed")
  set(stdout_wrap sh -c "exec \"$@\" >&-" sh)
elseif(STDOUT STREQUAL "gone")
  # No ";" in it: CMake would cut the script there.
  set(stdout_wrap perl -e "pipe(R, W) and close(R) and open(STDOUT, '>&W') and close(W) and exec(@ARGV) or die $!")
elseif(DEFINED STDOUT)
  set(output OUTPUT_FILE "${STDOUT}")
endif()

foreach(run RANGE 1 ${RUNS})
  set(out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${run_env} ${limit} ${stdout_wrap} ${HOST} ${args}
    WORKING_DIRECTORY "${WORKDIR}"
    RESULT_VARIABLE code ${output} ERROR_VARIABLE err)
  set(all "${out}${err}")
  # When the display activates or deactivates a window is the X server's
  # doing, not the scenario's: those lines may fall between any two steps, so
  # EXPECT and FORBID see the output without them.
  string(REGEX REPLACE "[^\n]*sound owner (activated|deactivated)[^\n]*\n" "" all "${all}")
  if(all MATCHES "WARNING: ThreadSanitizer:")
    fail("run ${run}: a ThreadSanitizer report (exit code ${code})\n${all}")
  endif()
  if(EXIT STREQUAL "ANY" AND NOT code MATCHES "^[0-3]$")
    fail("run ${run}: exit code ${code}, expected one of the host's own (0 to 3)\n${all}")
  elseif(NOT EXIT STREQUAL "ANY" AND NOT code STREQUAL EXIT)
    fail("run ${run}: exit code ${code}, expected ${EXIT}\n${all}")
  endif()
  if(DEFINED EXPECT AND NOT all MATCHES "${EXPECT}")
    fail("run ${run}: output does not match '${EXPECT}':\n${all}")
  endif()
  if(DEFINED FORBID AND all MATCHES "${FORBID}")
    fail("run ${run}: output matches '${FORBID}':\n${all}")
  endif()
  if(run EQUAL 1 AND DEFINED MARK)
    if(NOT EXISTS "${LOGDIR}/games/${MARK}")
      fail("the first run wrote no ${LOGDIR}/games/${MARK}")
    endif()
    file(READ "${LOGDIR}/games/${MARK}" first_log)
    file(APPEND "${LOGDIR}/games/${MARK}" "${mark_line}")
  endif()
endforeach()

if(DEFINED GAMELOGS)
  string(REPLACE "|" ";" pairs "${GAMELOGS}")
  set(wanted)
  foreach(pair IN LISTS pairs)
    string(REGEX MATCH "^([^=]+)=(.+)$" ok "${pair}")
    set(name "${CMAKE_MATCH_1}")
    set(expected_file "${CMAKE_MATCH_2}")
    list(APPEND wanted "${name}")
    set(path "${LOGDIR}/games/${name}")
    if(NOT EXISTS "${path}")
      fail("no game log ${path}")
    endif()
    file(READ "${path}" actual)
    file(READ "${expected_file}" expected)
    if(DEFINED MARK AND name STREQUAL MARK)
      string(APPEND expected "${mark_line}")
    endif()
    if(NOT actual STREQUAL expected)
      fail("game log ${path} differs from ${expected_file}:\n--- written:\n${actual}\n--- expected:\n${expected}")
    endif()
  endforeach()
  expect_exactly("${LOGDIR}/games" "${wanted}" "the game log folder")
endif()

if(DEFINED MODEL_EXPECTED)
  file(READ "${LOGDIR}/host.log" host_log)
  string(REGEX MATCH "change state from GameState 0x[0-9a-f]+ Gaming to GameState 0x[0-9a-f]+ GameOver"
         change "${host_log}")
  if(NOT change)
    fail("host.log records no change from Gaming to GameOver")
  endif()
  string(FIND "${host_log}" "${change}" at)
  string(SUBSTRING "${host_log}" ${at} -1 record)
  string(FIND "${record}" "\tGame ---> \n" from)
  string(FIND "${record}" "\tGameEndInfo ---> " to)
  if(from LESS 0 OR to LESS from)
    fail("the Gaming to GameOver record of host.log holds no round model:\n${record}")
  endif()
  math(EXPR length "${to} - ${from}")
  string(SUBSTRING "${record}" ${from} ${length} model)
  file(READ "${MODEL_EXPECTED}" expected_model)
  if(NOT model STREQUAL expected_model)
    fail("round model at the end differs from ${MODEL_EXPECTED}:\n--- logged:\n${model}\n--- expected:\n${expected_model}")
  endif()
endif()

if(DEFINED GAMELOG_EXPECT OR DEFINED GAMELOG_FORBID)
  file(GLOB logs "${LOGDIR}/games/*")
  if(NOT logs)
    fail("no game log in ${LOGDIR}/games")
  endif()
  foreach(path IN LISTS logs)
    file(READ "${path}" text)
    if(DEFINED GAMELOG_EXPECT AND NOT text MATCHES "${GAMELOG_EXPECT}")
      fail("game log ${path} does not match '${GAMELOG_EXPECT}':\n${text}")
    endif()
    if(DEFINED GAMELOG_FORBID AND text MATCHES "${GAMELOG_FORBID}")
      fail("game log ${path} matches '${GAMELOG_FORBID}':\n${text}")
    endif()
  endforeach()
endif()

if(DEFINED DESKTOP_FILES)
  string(REPLACE "|" ";" pairs "${DESKTOP_FILES}")
  set(wanted)
  foreach(pair IN LISTS pairs)
    string(REGEX MATCH "^([^=]+)=(.*)$" ok "${pair}")
    list(APPEND wanted "${CMAKE_MATCH_1}")
    set(pattern "${CMAKE_MATCH_2}")
    set(path "${DESKTOP}/${CMAKE_MATCH_1}")
    if(NOT EXISTS "${path}")
      fail("no file ${path} on the desktop")
    endif()
    file(READ "${path}" text)
    if(NOT text MATCHES "${pattern}")
      fail("${path} does not match '${pattern}':\n${text}")
    endif()
  endforeach()
  expect_exactly("${DESKTOP}" "${wanted}" "the desktop")
endif()

if(DEFINED PNGS)
  string(REPLACE "|" ";" pictures "${PNGS}")
  foreach(picture IN LISTS pictures)
    string(REGEX MATCH "^([^=]+)(=([0-9]+)x([0-9]+))?$" ok "${picture}")
    set(path "${CMAKE_MATCH_1}")
    set(width "${CMAKE_MATCH_3}")
    set(height "${CMAKE_MATCH_4}")
    if(NOT IS_ABSOLUTE "${path}")
      set(path "${WORKDIR}/${path}")
    endif()
    if(NOT EXISTS "${path}")
      fail("no picture ${path}")
    endif()
    # The signature, then the header chunk's width and height (big-endian).
    file(READ "${path}" head HEX LIMIT 24)
    string(SUBSTRING "${head}" 0 16 signature)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
      fail("${path} is not a PNG picture")
    endif()
    string(SUBSTRING "${head}" 32 8 w)
    string(SUBSTRING "${head}" 40 8 h)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    if(NOT width STREQUAL "" AND (NOT w EQUAL width OR NOT h EQUAL height))
      fail("${path} is ${w} x ${h} pixels, expected ${width} x ${height}")
    endif()
  endforeach()
endif()

if(DEFINED PART_CHECKS)
  string(REPLACE "|" ";" checks "${PART_CHECKS}")
  foreach(check IN LISTS checks)
    if(NOT check MATCHES "^([^@]+)@([0-9]+),([0-9]+)=(.+):([0-9]+):([0-9]+)$")
      fail("bad part check '${check}'")
    endif()
    set(path "${CMAKE_MATCH_1}")
    if(NOT IS_ABSOLUTE "${path}")
      set(path "${WORKDIR}/${path}")
    endif()
    execute_process(COMMAND ${PART_CHECKER} "${path}" ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} "${CMAKE_MATCH_4}"
                            ${CMAKE_MATCH_5} ${CMAKE_MATCH_6}
      RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
      fail("${out}${err}")
    endif()
  endforeach()
endif()

if(DEFINED HOSTLOG_EXPECT OR DEFINED HOSTLOG_FORBID)
  if(NOT EXISTS "${LOGDIR}/host.log")
    fail("no host log ${LOGDIR}/host.log")
  endif()
  file(READ "${LOGDIR}/host.log" host_log)
  if(DEFINED HOSTLOG_EXPECT AND NOT host_log MATCHES "${HOSTLOG_EXPECT}")
    fail("host.log does not match '${HOSTLOG_EXPECT}'")
  endif()
  if(DEFINED HOSTLOG_FORBID AND host_log MATCHES "${HOSTLOG_FORBID}")
    fail("host.log matches '${HOSTLOG_FORBID}'")
  endif()
endif()
