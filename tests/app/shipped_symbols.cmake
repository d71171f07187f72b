# SPDX-FileCopyrightText: 2026 The Orbalon developers
#
# SPDX-License-Identifier: MIT

cmake_minimum_required(VERSION 3.25)

# The shipped game holds the game alone: none of these names may appear among the symbols of the
# executable. Each pattern is matched against one line of `nm -C`.
#
#   cmake -DNM=/usr/bin/nm -DGAME=/path/to/orbalon -P shipped_symbols.cmake

set(forbidden
    "TApplication::ReportedErrors\\("
    "TMainForm::FloodFill\\("
    "(^| |::)CompareResults\\("
    "(^| |::)CheckedSubU\\("
    "(^| |::)CheckedMulU\\("
    "(^| |::)SetProgramFolder\\("
    "(^| |::)SetResultsWriter\\("
)

execute_process(COMMAND ${NM} -C ${GAME} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} -C ${GAME} failed (${status})")
endif()
# One list entry a line: a ";" or a bracket inside a name (operator[]) would split or join
# entries.
string(REPLACE ";" "," symbols "${symbols}")
string(REPLACE "[" "<" symbols "${symbols}")
string(REPLACE "]" ">" symbols "${symbols}")
string(REPLACE "\n" ";" lines "${symbols}")
list(LENGTH lines count)
if(count LESS 100)
  message(FATAL_ERROR "${GAME} lists only ${count} symbols: nothing to look at")
endif()

set(found "")
foreach(line IN LISTS lines)
  foreach(pattern IN LISTS forbidden)
    if(line MATCHES "${pattern}")
      string(APPEND found "\n  ${line}")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "the game carries code that only tests need:${found}")
endif()
message(STATUS "${count} symbols, none of them test code")
