# The Debian package of the whole product, made with `cpack -G DEB` in a
# build configured for /usr (-DCMAKE_INSTALL_PREFIX=/usr), as Debian's own
# packages are: the library folder (lib/<multiarch>) and the Python module's
# folder (lib/python3/dist-packages) follow the prefix at configure time, so a
# build for /usr/local cannot be packaged for /usr.

set(VARENMIX_PACKAGE_MAINTAINER "VarenMIX developers <varenmix@merrow.invalid>" CACHE STRING
    "Maintainer named in the Debian package (Name <address>)")

set(CPACK_PACKAGE_NAME varenmix)
set(CPACK_PACKAGE_VENDOR Merrow)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VARENMIX_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "service tool for gyroscopic can mixers")
# Debian's extended description: CPack indents the lines and writes an empty
# line as " .".
set(CPACK_PACKAGE_DESCRIPTION
"VarenMix keeps a project of gyroscopic can mixers with their cycles and
settings, sends it to a machine over RS-232 and receives it back, shows live
status and alarms, starts and stops cycles, edits configuration data and
display messages, and updates a machine's firmware from Intel HEX files.

The package also holds varenmix-cli for scripts, the Python 3 module Kovrin,
the libraries Kovrin (the mixer protocol) and Dorsel (the local tables) with
their headers, and mixersim, a simulated mixer on a pseudo-terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
# Debug information stays in the build; the package gets lean binaries.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the Qt, Boost, SQLite and C++ runtime packages the
# binaries link; the shlibs file tells other packages that libKovrin.so.1 and
# libDorsel.so.1 come from this one (and CPack adds the ldconfig calls).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# Not linked, so dpkg-shlibdeps cannot see them: the interpreter the module
# was built for, and Qt's own translations (the standard buttons in Italian).
math(EXPR next_python_minor "${Python3_VERSION_MINOR} + 1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}~), python3 (<< ${Python3_VERSION_MAJOR}.${next_python_minor}), qt6-translations-l10n")

# Read by cpack itself, where it refuses a package for the wrong prefix.
configure_file(${CMAKE_CURRENT_LIST_DIR}/VarenmixCPackOptions.cmake.in
               ${CMAKE_BINARY_DIR}/VarenmixCPackOptions.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/VarenmixCPackOptions.cmake)

include(CPack)
