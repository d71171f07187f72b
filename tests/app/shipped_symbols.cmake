# SPDX-FileCopyrightText: 2026 The Orbalon developers
#
# SPDX-License-Identifier: MIT

cmake_minimum_required(VERSION 3.25)

# The shipped game holds the game alone: no symbol that the tests' own code defines (their
# doubles, fixtures, mains, helpers: every library of test support) may be defined in the
# executable. Test code is known by where it is defined, not by a list of names, so a new helper
# is caught the day it is written.
#
#   cmake -DNM=/usr/bin/nm -DGAME=/path/to/orbalon "-DTEST_CODE=lib1.a;lib2.a" -P shipped_symbols.cmake

# The names of the strong symbols a file defines (functions, data), demangled. Weak ones (inline
# functions and templates of shared headers, Qt's and the standard library's) are left out: the
# game and the tests may both hold a copy of those.
function(strong_symbols file out)
  execute_process(
    COMMAND ${NM} -C --defined-only --extern-only ${file} OUTPUT_VARIABLE listing
    RESULT_VARIABLE status
  )
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} ${file} failed (${status})")
  endif()
  # One list entry a line: a ";" or a bracket inside a name (operator[]) would split or join
  # entries.
  string(REPLACE ";" "," listing "${listing}")
  string(REPLACE "[" "<" listing "${listing}")
  string(REPLACE "]" ">" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-f]+ [TDBR] (.+)$")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

strong_symbols(${GAME} game)
list(LENGTH game gameCount)
if(gameCount LESS 100)
  message(FATAL_ERROR "${GAME} defines only ${gameCount} symbols: nothing to look at")
endif()

set(test "")
foreach(library IN LISTS TEST_CODE)
  strong_symbols(${library} names)
  list(APPEND test ${names})
endforeach()
list(REMOVE_DUPLICATES test)
# Every program has its own main.
list(REMOVE_ITEM test main)
list(LENGTH test testCount)
if(testCount LESS 20)
  message(FATAL_ERROR "the test code defines only ${testCount} symbols: nothing to compare")
endif()

set(found "")
foreach(name IN LISTS test)
  list(FIND game "${name}" at)
  if(at GREATER -1)
    string(APPEND found "\n  ${name}")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "the game carries code that only tests have:${found}")
endif()
message(STATUS "${gameCount} symbols, none of the ${testCount} that test code defines")
