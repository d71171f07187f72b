# SPDX-FileCopyrightText: 2026 The Orbalon developers
#
# SPDX-License-Identifier: MIT

# cmake-format's settings for the CMake files (./dev fmt): the same 100 columns as the C++.
with section("format"):
    line_width = 100
    tab_size = 2
    max_subgroups_hwrap = 3
    max_pargs_hwrap = 6
    dangle_parens = True

with section("markup"):
    # Comments are prose: leave their lines as written.
    enable_markup = False

with section("parse"):
    additional_commands = {
        "orb_add_test_suite": {"pargs": {"nargs": "1+"}},
    }
