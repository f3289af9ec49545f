# Installation: the library, its headers, a CMake package and a pkg-config
# file, so that hosts can use either find_package or pkg-config.
include(CMakePackageConfigHelpers)

set(COLOR_MANAGEMENT_QT_MIN_VERSION 5.15)
set(CM_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/color_management)

# The library finds zeb_info beside it; zeb_info needs nothing but Qt. The
# default run path is meant for programs in bin/.
set_target_properties(color_management PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(zeb_info PROPERTIES INSTALL_RPATH "")

install(TARGETS color_management EXPORT color_managementTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/color_management)
# The stand-in for the host's zeb_info goes along: the library needs it at run time.
install(TARGETS zeb_info EXPORT color_managementTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

install(EXPORT color_managementTargets
    NAMESPACE color_management::
    DESTINATION ${CM_PACKAGE_DIR})

configure_package_config_file(
    ${CMAKE_CURRENT_LIST_DIR}/color_managementConfig.cmake.in
    ${CMAKE_BINARY_DIR}/color_managementConfig.cmake
    INSTALL_DESTINATION ${CM_PACKAGE_DIR})
write_basic_package_version_file(
    ${CMAKE_BINARY_DIR}/color_managementConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES
    ${CMAKE_BINARY_DIR}/color_managementConfig.cmake
    ${CMAKE_BINARY_DIR}/color_managementConfigVersion.cmake
    DESTINATION ${CM_PACKAGE_DIR})

# The .pc file names its prefix relative to itself: the prefix is only
# known at install time (cmake --install --prefix).
file(RELATIVE_PATH CM_PCFILEDIR_TO_PREFIX
    ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" CM_PCFILEDIR_TO_PREFIX "${CM_PCFILEDIR_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/color_management.pc.in
    ${CMAKE_BINARY_DIR}/color_management.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/color_management.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
