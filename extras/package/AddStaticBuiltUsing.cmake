# SPDX-License-Identifier: MIT-0
# Run by cpack after it made the .deb (CPACK_POST_BUILD_SCRIPTS): CPack writes no field of a
# package's control file but its own, so the .deb is unpacked, given Static-Built-Using
# before its description, and packed again. dpkg-deb keeps the members' times as they were,
# or clamps them to SOURCE_DATE_EPOCH, so the same input makes the same bytes.
cmake_policy(VERSION 3.25)

# The source packages, with their versions, of the libraries a static C++ program takes in,
# as dpkg knows them; none where dpkg does not know them.
find_program(dpkg_query dpkg-query)
if(NOT dpkg_query)
    return()
endif()
set(sources "")
foreach(archive IN ITEMS libc.a libstdc++.a libgcc.a libgcc_eh.a)
    execute_process(COMMAND ${CPACK_DECOUPLED_CXX_COMPILER} -print-file-name=${archive}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH "${path}" path)
    execute_process(COMMAND ${dpkg_query} --search "${path}" OUTPUT_VARIABLE owner
                    RESULT_VARIABLE unowned ERROR_QUIET)
    if(unowned)
        continue()
    endif()
    string(REGEX REPLACE ":.*" "" owner "${owner}")
    execute_process(COMMAND ${dpkg_query} --show
                            "--showformat=\${source:Package} (= \${source:Version})" ${owner}
                    OUTPUT_VARIABLE source)
    list(APPEND sources "${source}")
endforeach()
if(NOT sources)
    return()
endif()
list(REMOVE_DUPLICATES sources)
list(SORT sources)
list(JOIN sources ", " built_using)

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(tree "${package}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    file(READ "${tree}/DEBIAN/control" control)
    string(REPLACE "\nDescription:"
                   "\nStatic-Built-Using: ${built_using}\nDescription:"
                   control "${control}")
    file(WRITE "${tree}/DEBIAN/control" "${control}")
    execute_process(COMMAND dpkg-deb --root-owner-group --build "${tree}" "${package}"
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
