# SPDX-License-Identifier: MIT-0
# What cmake --install puts in place, in two components: "program", the program with its
# manual page, LICENSE and README; "development", the headers (in include/decoupled/), the
# static libraries and the CMake files, so that find_package(decoupled) gives another project
# decoupled::ithing, decoupled::things, decoupled::holder and decoupled_knows_only.
# Included only when DECOUPLED_INSTALL is on.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS decoupled RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES LICENSE README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT program)

# The manual page, with the version, compressed as distributions ship it where gzip is there
# (no name or time in its header, so the same page makes the same bytes); man reads either.
set(manual ${PROJECT_BINARY_DIR}/${PROJECT_NAME}.1)
configure_file(${PROJECT_SOURCE_DIR}/man/program.1 ${manual} @ONLY)
find_program(DECOUPLED_GZIP gzip)
mark_as_advanced(DECOUPLED_GZIP)
if(DECOUPLED_GZIP)
    set(compressed ${PROJECT_BINARY_DIR}/${PROJECT_NAME}.1.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${DECOUPLED_GZIP} -9nc ${manual} > ${compressed}
        DEPENDS ${manual} COMMENT "Compressing the manual page")
    add_custom_target(decoupled_manual ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
else()
    install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
endif()

# The libraries with their header sets, in include/decoupled/: a thing added to the things'
# header set is installed with it, and the installed design check knows it for a concrete
# header of the install.
set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${PROJECT_NAME})
install(TARGETS decoupled_ithing decoupled_things decoupled_holder EXPORT decoupled
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
        FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/decoupled COMPONENT development)
install(EXPORT decoupled NAMESPACE decoupled:: FILE ${PROJECT_NAME}-targets.cmake
        DESTINATION ${config_dir} COMPONENT development)
# Any 1.x serves who asks for 1.0; 2.0 would break what 1.x offered.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/${PROJECT_NAME}-config-version.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-config-version.cmake
              ${CMAKE_CURRENT_LIST_DIR}/KnowsOnly.cmake ${CMAKE_CURRENT_LIST_DIR}/CheckKnowsOnly.cmake
        DESTINATION ${config_dir} COMPONENT development)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/InstalledConfig.cmake DESTINATION ${config_dir}
        RENAME ${PROJECT_NAME}-config.cmake COMPONENT development)
