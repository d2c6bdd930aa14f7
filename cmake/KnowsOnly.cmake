# SPDX-License-Identifier: MIT-0
# decoupled_knows_only(<target> <interface header>...)
#
# Declares that <target>, an OBJECT, STATIC or SHARED library, knows the rest of the build only
# through the interface headers named (relative to the calling folder, or absolute). In every
# configuration, the build then checks each compile of it, through its CXX_COMPILER_LAUNCHER
# (before any launcher it had): what the compiler read, a precompiled header's files included,
# may be no file of the project (its source and build folders) but the target's own and those
# headers; and links its objects alone, through an executable's CXX_LINKER_LAUNCHER, with only
# the libraries from outside the build. Its own files are its sources and header sets that no
# other library lists, the installed ones' included, and what the build generates for it.
# Files are compared as what they are, links resolved (CheckKnowsOnly.cmake). The checks are
# set up once the whole build is configured; the file may be included from anywhere.

function(decoupled_knows_only target)
    set(headers "")
    foreach(header IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
        list(APPEND headers ${header})
    endforeach()
    # Where it is declared: the line of the call that names it, which a function cannot ask for.
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_LIST_FILE BASE_DIRECTORY ${PROJECT_SOURCE_DIR}
               OUTPUT_VARIABLE declared)
    file(READ ${CMAKE_CURRENT_LIST_FILE} text)
    string(REGEX REPLACE "([.+])" "\\\\\\1" name "${target}")
    if(text MATCHES "^(.*\n)?[ \t]*decoupled_knows_only[ \t]*\\([ \t\n]*${name}[ \t\n)]")
        string(REGEX REPLACE "[^\n]" "" lines "${CMAKE_MATCH_1}")
        string(LENGTH "_${lines}" line)
        string(APPEND declared ":${line}")
    endif()
    if(TARGET ${target})
        get_target_property(aliased ${target} ALIASED_TARGET)
        if(aliased)
            set(target ${aliased})
        endif()
        get_target_property(type ${target} TYPE)
        get_target_property(imported ${target} IMPORTED)
    endif()
    if(NOT type MATCHES "^(OBJECT|STATIC|SHARED)_LIBRARY$" OR imported OR NOT headers)
        message(FATAL_ERROR "decoupled_knows_only(${target} <interface header>...): "
                            "${target} must be an OBJECT, STATIC or SHARED library of this "
                            "build, and at least one header named")
    endif()
    set_target_properties(${target} PROPERTIES DECOUPLED_MAY_REACH "${headers}"
        DECOUPLED_PROJECT "${PROJECT_SOURCE_DIR};${PROJECT_BINARY_DIR}" DECOUPLED_DECLARED "${declared}")
    get_property(clients GLOBAL PROPERTY DECOUPLED_KNOWS_ONLY_CLIENTS)
    if(NOT clients)
        cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _decoupled_knows_only_set_up)
    endif()
    set_property(GLOBAL APPEND PROPERTY DECOUPLED_KNOWS_ONLY_CLIENTS ${target})
endfunction()

# <out>: the build's own targets (not imported), folder by folder from <folder>.
function(_decoupled_targets_under folder out)
    get_property(found DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        _decoupled_targets_under(${subfolder} more)
        list(APPEND found ${more})
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# <out>: the files <target> lists as its sources and in its header sets, absolute; those
# only a generator expression can name are left out.
function(_decoupled_files_of target out)
    get_target_property(folder ${target} SOURCE_DIR)
    get_property(files TARGET ${target} PROPERTY SOURCES)
    get_property(private TARGET ${target} PROPERTY HEADER_SETS)
    get_property(public TARGET ${target} PROPERTY INTERFACE_HEADER_SETS)
    foreach(name IN LISTS private public)
        get_property(listed TARGET ${target} PROPERTY HEADER_SET_${name})
        list(APPEND files ${listed})
    endforeach()
    set(absolute "")
    foreach(file IN LISTS files)
        if(NOT file MATCHES "\\$<")
            cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${folder} NORMALIZE)
            list(APPEND absolute ${file})
        endif()
    endforeach()
    set(${out} "${absolute}" PARENT_SCOPE)
endfunction()

# <out>: what the link of <target>'s objects needs from outside the build: the imported
# targets and plain libraries it links, directly or through the build's own targets, whose
# code it does not get. A link switched on by any generator expression but LINK_ONLY and
# BUILD_INTERFACE is left out.
function(_decoupled_outside_libraries target out)
    get_property(items TARGET ${target} PROPERTY LINK_LIBRARIES)
    set(seen ${target})
    while(items)
        list(POP_FRONT items item)
        string(REGEX REPLACE "^\\$<(LINK_ONLY|BUILD_INTERFACE):(.*)>$" "\\2" item "${item}")
        if(item STREQUAL "" OR item MATCHES "^::@|\\$<" OR item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${item})
        set(imported TRUE)
        if(TARGET ${item})
            get_target_property(imported ${item} IMPORTED)
        endif()
        if(imported)
            list(APPEND outside ${item})
        else()
            get_property(more TARGET ${item} PROPERTY INTERFACE_LINK_LIBRARIES)
            list(APPEND items ${more})
        endif()
    endwhile()
    set(${out} "${outside}" PARENT_SCOPE)
endfunction()

# Run at the end of the top folder's configure: every target and its sources are known.
function(_decoupled_knows_only_set_up)
    get_property(clients GLOBAL PROPERTY DECOUPLED_KNOWS_ONLY_CLIENTS)
    # Beside this file, wherever the function is called from.
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckKnowsOnly.cmake)
    # The build's targets, and those the top folder imports: an install's headers.
    _decoupled_targets_under(${CMAKE_SOURCE_DIR} targets)
    get_property(imported DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY IMPORTED_TARGETS)
    list(APPEND targets ${imported})
    list(REMOVE_DUPLICATES clients)
    # Both checks are launchers, which only these generators run; the include check reads the
    # dependency file that only these compilers write, and a toolchain for a bare target may
    # link no executable at all.
    if(CMAKE_GENERATOR MATCHES "Make|Ninja")
        if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
            list(APPEND checks includes)
        endif()
        if(NOT CMAKE_TRY_COMPILE_TARGET_TYPE STREQUAL "STATIC_LIBRARY")
            list(APPEND checks links)
        endif()
    endif()

    foreach(client IN LISTS clients)
        if(NOT checks STREQUAL "includes;links")
            message(STATUS "${client}: the design check runs only \"${checks}\" with this toolchain")
        endif()
        get_target_property(may_reach ${client} DECOUPLED_MAY_REACH)
        get_target_property(project ${client} DECOUPLED_PROJECT)
        get_target_property(declared ${client} DECOUPLED_DECLARED)
        _decoupled_files_of(${client} own)
        set(others "")
        set(libraries "")
        foreach(other IN LISTS targets)
            if(NOT other STREQUAL client)
                _decoupled_files_of(${other} files)
                get_target_property(type ${other} TYPE)
                list(APPEND others ${files})
                if(NOT type STREQUAL "EXECUTABLE")
                    list(APPEND libraries ${files})
                endif()
            endif()
        endforeach()
        # What the build generates for a target lies in its own folder: unity sources, a
        # precompiled header, or the one it reuses, whose own files count as the client's.
        set(generated "")
        get_target_property(reused ${client} PRECOMPILE_HEADERS_REUSE_FROM)
        foreach(target IN LISTS client reused)
            if(TARGET ${target})
                get_target_property(folder ${target} BINARY_DIR)
                list(APPEND generated ${folder}/CMakeFiles/${target}.dir)
            endif()
        endforeach()
        # What the check reads, rewritten only when it changes; a change checks the units again.
        set(data ${CMAKE_BINARY_DIR}/decoupled_knows_only/${client}.cmake)
        set(content "")
        foreach(name IN ITEMS client declared may_reach own others libraries project generated)
            string(TOUPPER ${name} upper)
            string(APPEND content "set(${upper} [==[${${name}}]==])\n")
        endforeach()
        file(CONFIGURE OUTPUT ${data} CONTENT "${content}")

        if("includes" IN_LIST checks)
            get_property(launcher TARGET ${client} PROPERTY CXX_COMPILER_LAUNCHER)
            set_property(TARGET ${client} PROPERTY CXX_COMPILER_LAUNCHER
                         ${CMAKE_COMMAND} -DDATA=${data} -DCHECK=includes -P ${script} -- ${launcher})
            set_property(SOURCE ${own} TARGET_DIRECTORY ${client} APPEND PROPERTY OBJECT_DEPENDS
                         ${data} ${script})
        endif()
        if(NOT "links" IN_LIST checks)
            continue()
        endif()
        set(main ${CMAKE_BINARY_DIR}/decoupled_knows_only/${client}_links_alone.cpp)
        file(CONFIGURE OUTPUT ${main} CONTENT "int main() { return 0; }\n")
        _decoupled_outside_libraries(${client} outside)
        add_executable(${client}_links_alone ${main} $<TARGET_OBJECTS:${client}>)
        target_link_options(${client}_links_alone PRIVATE $<TARGET_PROPERTY:${client},LINK_OPTIONS>)
        target_link_directories(${client}_links_alone PRIVATE
                                $<TARGET_PROPERTY:${client},LINK_DIRECTORIES>)
        target_link_libraries(${client}_links_alone PRIVATE ${outside})
        # Built with its client: not by default when the client is not.
        get_target_property(excluded ${client} EXCLUDE_FROM_ALL)
        get_property(launcher TARGET ${client}_links_alone PROPERTY CXX_LINKER_LAUNCHER)
        set_target_properties(${client}_links_alone PROPERTIES EXCLUDE_FROM_ALL "${excluded}"
            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/decoupled_knows_only)
        set_property(TARGET ${client}_links_alone PROPERTY CXX_LINKER_LAUNCHER
                     ${CMAKE_COMMAND} -DDATA=${data} -DCHECK=links -P ${script} -- ${launcher})
    endforeach()
endfunction()
