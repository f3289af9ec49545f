# SPDX-FileCopyrightText: 2026 color_management developers
# SPDX-License-Identifier: MIT

# The widget library exports the page's class and nothing else.
#
#   cmake -DLIBRARY=<lib> -DNM=<nm> -DCXXFILT=<c++filt> -P check_widget_symbols.cmake
execute_process(
    COMMAND "${NM}" -D --defined-only "${LIBRARY}"
    COMMAND "${CXXFILT}"
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE results)
foreach(result IN LISTS results)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "check_widget_symbols: nm | c++filt failed (${results})")
    endif()
endforeach()
string(REPLACE "\n" ";" lines "${listing}")
set(found_apply FALSE)
foreach(line IN LISTS lines)
    if(line STREQUAL "")
        continue()
    endif()
    string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" symbol "${line}")
    if(symbol MATCHES "^(COMResourcesEditor::|typeinfo for COMResourcesEditor$|typeinfo name for COMResourcesEditor$|vtable for COMResourcesEditor$)")
        if(symbol STREQUAL "COMResourcesEditor::apply()")
            set(found_apply TRUE)
        endif()
    else()
        message(FATAL_ERROR "check_widget_symbols: exports more than the page: ${symbol}")
    endif()
endforeach()
if(NOT found_apply)
    message(FATAL_ERROR "check_widget_symbols: COMResourcesEditor::apply() is not exported")
endif()
