# SPDX-License-Identifier: MIT-0
# GoogleTest: the one installed, or else a pinned release, fetched and built with the tests
# (-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON fetches it even so). It installs nothing, and takes
# MSVC's runtime as the project does.
find_package(GTest)
if(GTest_FOUND)
    return()
endif()
include(FetchContent)
set(url https://github.com/google/googletest/archive/refs/tags/v1.14.0.tar.gz)
set(hash SHA256=8ad598c73ad796e0d8280b082cebd82a630d73e73cd3c70057938a6501bba5d7)
set(archive ${CMAKE_BINARY_DIR}/_deps/googletest-1.14.0.tar.gz)
# Fetched here, not by FetchContent, so that a failure can say what to do instead.
if(NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST AND NOT EXISTS ${archive})
    file(DOWNLOAD ${url} ${archive} STATUS status) # with no hash given, no error of its own
    file(SHA256 ${archive} got)
    if(status MATCHES "^0;" AND NOT hash STREQUAL "SHA256=${got}")
        set(status "its SHA256 is ${got}")
    endif()
    if(NOT status MATCHES "^0;")
        file(REMOVE ${archive})
        message(FATAL_ERROR "GoogleTest was not found, and fetching it failed: ${status}. "
            "Install it (Debian: libgtest-dev; macOS: brew install googletest; Windows: vcpkg "
            "install gtest), or configure with -DBUILD_TESTING=OFF to build the program alone.")
    endif()
endif()
FetchContent_Declare(googletest URL ${archive} URL_HASH ${hash})
set(gtest_force_shared_crt ON)
set(INSTALL_GTEST OFF)
set(BUILD_GMOCK OFF)
FetchContent_MakeAvailable(googletest)
# Its own code is not ours to hold to our warnings.
set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
