# Checks that every file and folder of the repository the documents name is
# there, so that a document naming a moved or renamed file fails:
#   cmake -DSOURCE_DIR=<the repository> -P DocPaths.cmake
#
# Documents: README.md and docs/*.md. What is read of them:
# - their code: inline code spans (across line breaks too) and fenced code
#   blocks (lines between ``` fences; indented code blocks are not read), cut
#   into words at spaces and "=" (so `-dict=fuzz/dict/xml.dict` names the
#   dictionary); each word loses the ( [ " ' before it and the ) ] " ' , ; : .
#   after it;
# - the targets of their links and pictures, `](target)`, taken relative to
#   the document's folder (web addresses and anchors of the same page aside).
#
# A word of code names a repository path when
# 1. it starts with a top-level folder and "/" (host/, model/, session/,
#    scene/, table/, windows/, dialogs/, console/, layouts/, resources/,
#    devhost/, tests/, testbed/, bench/, docs/, fuzz/, scripts/, tools/, .ci/,
#    and any other folder at the top but the build trees): `table/view/`,
#    `scripts/demo.sh`, `.ci/run`. A bare folder name (`session`) is a word of
#    text. A path ending in "/" must be a folder. A path without an extension
#    that is not there names a class by its files' stem (`fuzz/ModelInvariants`
#    for ModelInvariants.h and .cpp): some file `<path>.*` must be there;
# 2. or it is a scenario file (ending in .scn) that does not start with a
#    top-level folder: `ring.scn`, `common/ring_deal.scn` must end the path of
#    a file under devhost/scenarios/ or tests/e2e/scenarios/;
# 3. or it is a bare file name (no "/") ending in .h, .cpp, .cmake, .sh, .xrc,
#    .txt, .md, .supp or .dict: `MessageTypes.h`, `strings.txt`, `README.md`
#    must be the name of a file at the top or in one of those folders. Bare
#    .xml names are left out: the build makes some of the resource folder's
#    tables (`resourceinfo.xml`), and so are other kinds (`frame.png`,
#    `host.log`), most of them files a run makes.
# A placeholder (`<subsystem>`) or a "*" stands for one path component or part
# of one: `tests/<subsystem>/test_fuzz_regressions.cpp` must match at least one
# file. A bare name or a scenario word holding one is left out (`track_<User>.txt`
# is a file a run makes, not one of the repository).
# Not repository paths, never checked: words starting with anything else, such
# as the build trees (`build/demo/frame.png`, `<build>/bin/`, `build-fuzz/bin/`),
# absolute paths (`/tmp/corpus-model`), a run's own files (`shots/a.png`,
# `DIR/games`, `.../console.xrc`, `host.log`), and any word holding ":"
# (`file:line: reason`, addresses, `ring.scn:12`): that is output. An example
# scenario the documents make up is named outside the repository (`/tmp/x.scn`).
cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "no repository at '${SOURCE_DIR}'")
endif()

set(top_folders host model session scene table windows dialogs console layouts
    resources devhost tests testbed bench docs fuzz scripts tools .ci)
file(GLOB top_entries LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*" "${SOURCE_DIR}/.*")
foreach(entry IN LISTS top_entries)
  if(IS_DIRECTORY "${SOURCE_DIR}/${entry}" AND NOT entry MATCHES "^(build|\\.git$|\\.\\.?$)")
    list(APPEND top_folders ${entry})
  endif()
endforeach()
list(REMOVE_DUPLICATES top_folders)
string(REPLACE "." "\\." top_pattern "${top_folders}")
string(REPLACE ";" "|" top_pattern "${top_pattern}")
set(top_pattern "^(${top_pattern})/")

# The repository's own files, for the bare names and the scenarios.
set(repo_files)
foreach(folder IN LISTS top_folders)
  if(IS_DIRECTORY "${SOURCE_DIR}/${folder}")
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*")
    list(APPEND repo_files ${found})
  endif()
endforeach()
file(GLOB top_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(entry IN LISTS top_files)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${entry}")
    list(APPEND repo_files ${entry})
  endif()
endforeach()

# A path whose placeholders and stars become a pattern: true when something
# of the kind (a folder for a path ending in "/") is there.
function(path_is_there path result)
  set(there FALSE)
  string(REGEX REPLACE "<[^>]*>" "*" pattern "${path}")
  if(pattern MATCHES "/$")
    string(REGEX REPLACE "/+$" "" pattern "${pattern}")
    file(GLOB matches LIST_DIRECTORIES true "${SOURCE_DIR}/${pattern}")
    foreach(match IN LISTS matches)
      if(IS_DIRECTORY "${match}")
        set(there TRUE)
      endif()
    endforeach()
  elseif(pattern MATCHES "\\*")
    file(GLOB matches LIST_DIRECTORIES true "${SOURCE_DIR}/${pattern}")
    if(matches)
      set(there TRUE)
    endif()
  elseif(EXISTS "${SOURCE_DIR}/${pattern}")
    set(there TRUE)
  elseif(NOT pattern MATCHES "\\.[^/]*$")
    file(GLOB matches "${SOURCE_DIR}/${pattern}.*")
    if(matches)
      set(there TRUE)
    endif()
  endif()
  set(${result} ${there} PARENT_SCOPE)
endfunction()

# True when a file of the repository is a path that `folders` (a pattern)
# matches, followed by `name` as it is written.
function(repo_file_ends_with folders name result)
  string(REPLACE "." "\\." name "${name}")
  set(found FALSE)
  foreach(file IN LISTS repo_files)
    if(file MATCHES "${folders}${name}$")
      set(found TRUE)
      break()
    endif()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# Characters the list commands would take for separators or brackets.
string(ASCII 2 semicolon)
string(ASCII 3 open_bracket)
string(ASCII 4 close_bracket)
string(ASCII 5 backslash)

set(documents README.md)
file(GLOB doc_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/docs/*.md")
list(APPEND documents ${doc_files})

set(missing)
set(checked 0)
foreach(document IN LISTS documents)
  if(NOT EXISTS "${SOURCE_DIR}/${document}")
    list(APPEND missing "${document}: the document itself is not there")
    continue()
  endif()
  file(READ "${SOURCE_DIR}/${document}" text)
  string(REPLACE "\\" "${backslash}" text "${text}")
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "[" "${open_bracket}" text "${text}")
  string(REPLACE "]" "${close_bracket}" text "${text}")

  # Fenced blocks apart from the prose, whose code spans may cross lines.
  string(REPLACE "\n" ";" lines "${text}")
  set(prose "")
  set(code_words)
  set(in_fence FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*```")
      if(in_fence)
        set(in_fence FALSE)
      else()
        set(in_fence TRUE)
      endif()
    elseif(in_fence)
      string(REGEX MATCHALL "[^ \t=]+" words "${line}")
      list(APPEND code_words ${words})
    else()
      string(APPEND prose "${line}\n")
    endif()
  endforeach()
  string(REGEX MATCHALL "`[^`]+`" spans "${prose}")
  foreach(span IN LISTS spans)
    string(REGEX MATCHALL "[^ \t\n=`]+" words "${span}")
    list(APPEND code_words ${words})
  endforeach()

  foreach(word IN LISTS code_words)
    string(REGEX REPLACE "^[(${open_bracket}\"']+" "" word "${word}")
    string(REGEX REPLACE "[)${close_bracket}\"',${semicolon}:.]+$" "" word "${word}")
    if(word STREQUAL "" OR word MATCHES ":")
      continue()
    endif()
    if(word MATCHES "${top_pattern}")
      math(EXPR checked "${checked} + 1")
      path_is_there("${word}" there)
      if(NOT there)
        list(APPEND missing "${document}: `${word}` names no file or folder of the repository")
      endif()
    elseif(word MATCHES "\\.scn$" AND NOT word MATCHES "^(/|\\.\\./)" AND NOT word MATCHES "[<*]")
      math(EXPR checked "${checked} + 1")
      repo_file_ends_with("^(devhost/scenarios|tests/e2e/scenarios)/(.*/)?" "${word}" found)
      if(NOT found)
        list(APPEND missing "${document}: `${word}` is no scenario of devhost/scenarios/ or tests/e2e/scenarios/")
      endif()
    elseif(word MATCHES "^[^/<>*]+\\.(h|cpp|cmake|sh|xrc|txt|md|supp|dict)$")
      math(EXPR checked "${checked} + 1")
      repo_file_ends_with("(^|/)" "${word}" found)
      if(NOT found)
        list(APPEND missing "${document}: `${word}` is the name of no file of the repository")
      endif()
    endif()
  endforeach()

  # Links and pictures, relative to the document's folder.
  get_filename_component(doc_folder "${document}" DIRECTORY)
  string(REGEX MATCHALL "${close_bracket}\\([^) \t\n]+\\)" links "${prose}")
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^${close_bracket}\\(([^)]*)\\)$" "\\1" target "${link}")
    string(REGEX REPLACE "#.*$" "" target "${target}")
    if(target STREQUAL "" OR target MATCHES "^[a-zA-Z][a-zA-Z0-9+.-]*:")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    if(doc_folder)
      set(target "${doc_folder}/${target}")
    endif()
    get_filename_component(resolved "${SOURCE_DIR}/${target}" ABSOLUTE)
    if(NOT EXISTS "${resolved}")
      list(APPEND missing "${document}: the link to ${target} leads to no file of the repository")
    endif()
  endforeach()
endforeach()

if(missing)
  list(JOIN missing "\n  " lines)
  message(FATAL_ERROR "documents naming what is not there:\n  ${lines}")
endif()
if(checked EQUAL 0)
  message(FATAL_ERROR "the documents name no repository path at all: nothing was checked")
endif()
list(LENGTH documents count)
message(STATUS "${checked} repository paths named in ${count} documents, each of them there")
