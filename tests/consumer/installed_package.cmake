# SPDX-FileCopyrightText: 2026 color_management developers
# SPDX-License-Identifier: MIT

# What every consumer host's CMakeLists.txt shares, included after
# project(): C++17, the package's name (a Qt 5 host writes
# find_package(color_management), a Qt 6 host find_package(color_management6);
# the test builds a host for either), and cm_find_installed_package().
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)

set(CM_PACKAGE color_management CACHE STRING "color_management (Qt 5) or color_management6 (Qt 6)")

# cm_find_installed_package([COMPONENTS <component>...])
# find_package as a host calls it. The test installs into a prefix of its
# own; a package found anywhere else would make the run prove nothing.
macro(cm_find_installed_package)
    find_package(${CM_PACKAGE} 1.0 CONFIG REQUIRED ${ARGN})
    if(DEFINED CM_EXPECTED_PACKAGE_DIR AND NOT ${CM_PACKAGE}_DIR STREQUAL CM_EXPECTED_PACKAGE_DIR)
        message(FATAL_ERROR "found ${${CM_PACKAGE}_DIR}, expected ${CM_EXPECTED_PACKAGE_DIR}")
    endif()
endmacro()
