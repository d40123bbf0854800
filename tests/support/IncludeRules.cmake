# What the include checks share, for cmake -P scripts:
#   include_faults(<files> <root> <regex> <allowed> <out>)
# appends to <out> every include of the list of files <files> (named relative to
# <root>) that climbs out of its folder ("../"), or that <regex> matches with
# a first group not in the list <allowed>; each argument but <root> and
# <regex> names a variable.
function(include_faults files_var root regex allowed_var out)
  set(faults ${${out}})
  foreach(source IN LISTS ${files_var})
    file(RELATIVE_PATH name "${root}" "${source}")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "[\"<]\\.\\./")
        list(APPEND faults "${name}: ${line} (climbs out of its folder)")
      elseif(line MATCHES "${regex}" AND NOT CMAKE_MATCH_1 IN_LIST ${allowed_var})
        list(APPEND faults "${name}: ${line}")
      endif()
    endforeach()
  endforeach()
  set(${out} ${faults} PARENT_SCOPE)
endfunction()
