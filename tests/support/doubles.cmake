# SPDX-FileCopyrightText: 2026 The Orbalon developers
#
# SPDX-License-Identifier: MIT

# The stand-ins for the desktop and the disk with the guard that installs them, and the reader of
# board pictures: shared by the tests, the second copy of the game in tests/results and the
# benchmarks. No GoogleTest in here, so a program with its own main can link it.
add_library(
  orb_test_doubles STATIC
  ${PROJECT_SOURCE_DIR}/tests/support/doubles.cpp ${PROJECT_SOURCE_DIR}/tests/support/doubles.h
  ${PROJECT_SOURCE_DIR}/tests/support/board_picture.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/board_picture.h
)
target_include_directories(orb_test_doubles PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(orb_test_doubles PUBLIC orb_form)
