# SPDX-License-Identifier: MIT-0
# Run by cpack after it made the .deb (CPACK_POST_BUILD_SCRIPTS): CPack writes no field of a
# package's control file but its own, so the .deb is unpacked, given Static-Built-Using
# before its description, and packed again. dpkg-deb keeps the members' times as they were,
# or clamps them to SOURCE_DATE_EPOCH, so the same input makes the same bytes.
cmake_policy(VERSION 3.25)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(tree "${package}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    file(READ "${tree}/DEBIAN/control" control)
    string(REPLACE "\nDescription:"
                   "\nStatic-Built-Using: ${CPACK_DECOUPLED_STATIC_BUILT_USING}\nDescription:"
                   control "${control}")
    file(WRITE "${tree}/DEBIAN/control" "${control}")
    execute_process(COMMAND dpkg-deb --root-owner-group --build "${tree}" "${package}"
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
