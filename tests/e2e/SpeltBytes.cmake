# Test definitions are UTF-8 text, which cannot hold an argument or a path
# that is not: there "<0xHH>" stands for the byte HH.
#   spelt_bytes(<variable>) writes each such spelling of the variable as its byte.
function(spelt_bytes var)
  set(text "${${var}}")
  string(REGEX MATCHALL "<0x[0-9A-Fa-f][0-9A-Fa-f]>" spelt "${text}")
  foreach(byte IN LISTS spelt)
    string(SUBSTRING "${byte}" 1 4 code)
    math(EXPR code "${code}")
    string(ASCII ${code} raw)
    string(REPLACE "${byte}" "${raw}" text "${text}")
  endforeach()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
