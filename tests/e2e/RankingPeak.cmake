# A tournament table that lives for hours must not keep what each update of
# its ranking brought: runs mahjong-host with windows on a ranking of 32767
# loaded rows, the rank-info movie asking for every row, once with no update
# of the ranking and once with UPDATES (each hands the movie a document of
# the rows, about 2.5 million characters), and checks that the second
# run's peak resident memory stays within 1.5 times the first's.
#   cmake -DHOST=... -DTIME=/usr/bin/time -DSETUP=<scenario> -DUPDATES=<n> -DDIR=<dir>
#         [-DFORBID=<regex>] -P RankingPeak.cmake
# SETUP seats the user at a table of tournament 88; each run includes it.
# Each run goes through RunHost.cmake (its exit code, FORBID), under GNU
# time, which writes the process's peak resident memory in KiB.
set(kRows 32767)

function(fail what)
  message(FATAL_ERROR "${what}")
endfunction()

if(NOT EXISTS "${TIME}")
  fail("GNU time is needed to read a run's peak memory (Debian package time): '${TIME}'")
endif()

# The rows, a ranking step of a hundred each: the host tells every step it
# plays, and a line of all the rows would be hundreds of KB of its output.
set(ranking "")
math(EXPR last_hundred "(${kRows} - 1) / 100")
foreach(hundred RANGE 0 ${last_hundred})
  math(EXPR from "${hundred} * 100")
  set(step "ranking to=88 from=${from}")
  foreach(i RANGE 1 100)
    math(EXPR rank "${from} + ${i}")
    if(rank LESS_EQUAL kRows)
      string(APPEND step " P${rank}:100")
    endif()
  endforeach()
  string(APPEND ranking "${step}\n")
endforeach()

# The first program on a fresh display has the toolkit probe the display's
# GL, mapping a library of tens of MB; which run that is depends on what ran
# before. Neither run probes, so that both are measured alike.
set(ENV{GDK_GL} disable)

file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")

# Plays the ranking with `updates` updates; sets `peak_var` to the run's peak
# in KiB.
function(peak_with updates peak_var)
  set(name "updates-${updates}")
  set(scenario "${DIR}/${name}.scn")
  set(steps "include \"${SETUP}\"\n${ranking}movie rankInfo.swf calledByRankPanel getRankInfo 0 2147483647\n")
  if(updates GREATER 0)
    foreach(i RANGE 1 ${updates})
      string(APPEND steps "ranking to=88\n")
    endforeach()
  endif()
  string(APPEND steps "sessions\n")
  file(WRITE "${scenario}" "${steps}")

  set(peak_file "${DIR}/${name}.peak")
  set(logdir "${DIR}/${name}-logs")
  execute_process(COMMAND ${CMAKE_COMMAND} -DHOST=${TIME}
      "-DARGS=-f|%M|-o|${peak_file}|${HOST}|--scenario|${scenario}|--log-dir|${logdir}" -DEXIT=0
      -DWORKDIR=${DIR}/${name} -DLOGDIR=${logdir} "-DFORBID=${FORBID}"
      "-DEXPECT=getRankInfo\", \"0\", \"2147483647\"\\): handled.*${name}.scn finished"
      -P ${CMAKE_CURRENT_LIST_DIR}/RunHost.cmake
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code EQUAL 0)
    fail("the run with ${updates} updates failed:\n${out}")
  endif()

  # Each update sent the movie the whole ranking (its ask alone sends nothing).
  file(STRINGS "${logdir}/host.log" sent REGEX "Ranking of tournament 88: sent ${kRows} of ${kRows} rows")
  list(LENGTH sent sent_count)
  if(NOT sent_count EQUAL updates)
    fail("the run with ${updates} updates sent the movie the whole ranking ${sent_count} times")
  endif()

  file(STRINGS "${peak_file}" peak REGEX "^[0-9]+$")
  if(NOT peak)
    file(READ "${peak_file}" told)
    fail("no peak memory in ${peak_file}: ${told}")
  endif()
  set(${peak_var} ${peak} PARENT_SCOPE)
endfunction()

peak_with(0 baseline)
peak_with(${UPDATES} updated)
message(STATUS "peak resident memory: ${baseline} KiB with no update, ${updated} KiB after ${UPDATES}")
math(EXPR bound "${baseline} * 3 / 2")
if(updated GREATER bound)
  fail("the peak after ${UPDATES} updates, ${updated} KiB, is more than 1.5 times the peak with none (${baseline} KiB, so at most ${bound} KiB)")
endif()
