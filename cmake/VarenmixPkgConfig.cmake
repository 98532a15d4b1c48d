# varenmix_install_pkgconfig(<name> LIBRARY <lib> INCLUDE_SUBDIR <dir> DESCRIPTION <text>)
#
# Installs <name>.pc into <libdir>/pkgconfig for a library whose headers lie
# in <includedir>/<dir>. The file is written when installing, not when
# configuring, so that its prefix is the one actually installed into:
# `cmake --install --prefix DIR` and cpack (which installs for /usr) each
# get their own.
function(varenmix_install_pkgconfig name)
    cmake_parse_arguments(PARSE_ARGV 1 pc "" "LIBRARY;INCLUDE_SUBDIR;DESCRIPTION" "")
    # Folders below the prefix are written relative to ${prefix}, so that the
    # file stays right for pkg-config's --define-prefix or a sysroot. They are
    # escaped once more than usual because they go into the install code.
    foreach(kind IN ITEMS LIBDIR INCLUDEDIR)
        if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
            set(pc_${kind} "${CMAKE_INSTALL_${kind}}")
        else()
            set(pc_${kind} "\\\${prefix}/${CMAKE_INSTALL_${kind}}")
        endif()
    endforeach()
    if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
        set(destination "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
    else()
        set(destination "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig")
    endif()
    install(CODE "
        set(pc_prefix \"\${CMAKE_INSTALL_PREFIX}\")
        set(pc_libdir \"${pc_LIBDIR}\")
        set(pc_includedir \"${pc_INCLUDEDIR}\")
        set(pc_name \"${name}\")
        set(pc_description \"${pc_DESCRIPTION}\")
        set(pc_version \"${PROJECT_VERSION}\")
        set(pc_library \"${pc_LIBRARY}\")
        set(pc_include_subdir \"${pc_INCLUDE_SUBDIR}\")
        # One generated file per destination: two installs at the same time
        # (a test and cpack, say) must not hand each other their prefix.
        string(MD5 pc_key \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
        set(pc_file \"${CMAKE_CURRENT_BINARY_DIR}/pkgconfig/\${pc_key}/${name}.pc\")
        configure_file(\"${PROJECT_SOURCE_DIR}/cmake/pkgconfig.pc.in\" \"\${pc_file}\" @ONLY)
        file(INSTALL \"\${pc_file}\" DESTINATION \"${destination}\")")
endfunction()
