# SPDX-FileCopyrightText: 2026 color_management developers
# SPDX-License-Identifier: MIT
#
# Doxygen leaves out, without a warning, the free functions and enums of a
# header that carries no \file comment: every public header needs one.
#
#   cmake "-DHEADERS=a.h;b.h" -P check_file_docs.cmake
set(undocumented "")
foreach(header IN LISTS HEADERS)
    file(READ "${header}" text)
    if(NOT text MATCHES "[\\\\@]file[ \t\n]")
        list(APPEND undocumented "${header}")
    endif()
endforeach()
if(undocumented)
    list(JOIN undocumented "\n  " names)
    message(FATAL_ERROR "these public headers have no \\file comment:\n  ${names}")
endif()
