# SPDX-FileCopyrightText: 2026 color_management developers
# SPDX-License-Identifier: MIT
#
# The README shows the examples that CI builds and runs: the fenced block
# after each "<!-- example: PATH -->" line must be PATH's text as it stands
# (less its SPDX comment lines), and every file named in EXAMPLES must be
# shown.
#
#   cmake -DSOURCE_DIR=<tree> -DREADME=README.md "-DEXAMPLES=a;b" -P check_readme_examples.cmake

file(READ "${SOURCE_DIR}/${README}" readme)
set(failures "")
foreach(example IN LISTS EXAMPLES)
    set(marker "<!-- example: ${example} -->\n")
    string(FIND "${readme}" "${marker}" at)
    if(at EQUAL -1)
        string(APPEND failures "${README} does not show ${example} (no '${marker}' line)\n")
        continue()
    endif()
    string(LENGTH "${marker}" marker_length)
    math(EXPR at "${at} + ${marker_length}")
    string(SUBSTRING "${readme}" ${at} -1 rest)
    # The opening fence, with its language, on the marker's next line.
    string(FIND "${rest}" "\n" eol)
    string(SUBSTRING "${rest}" 0 3 fence)
    if(NOT fence STREQUAL "```" OR eol EQUAL -1)
        string(APPEND failures "${README}: no code block after the marker of ${example}\n")
        continue()
    endif()
    math(EXPR eol "${eol} + 1")
    string(SUBSTRING "${rest}" ${eol} -1 rest)
    string(FIND "${rest}" "\n```" end)
    if(end EQUAL -1)
        string(APPEND failures "${README}: the code block of ${example} is not closed\n")
        continue()
    endif()
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${rest}" 0 ${end} shown)

    file(READ "${SOURCE_DIR}/${example}" text)
    # The licence lines and the blank lines after them stay out of the README.
    string(REGEX REPLACE "^(((//|#) SPDX-[^\n]*)?\n)+" "" text "${text}")
    if(NOT shown STREQUAL text)
        string(MAKE_C_IDENTIFIER "${example}" name)
        file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/readme-${name}.shown" "${shown}")
        string(APPEND failures "${README} shows another ${example} than the tree's "
            "(written to readme-${name}.shown; diff it with ${example})\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
