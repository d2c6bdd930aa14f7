# SPDX-License-Identifier: MIT-0
# decoupled_knows_only(<target> <interface header>...)
#
# Declares that <target>, an OBJECT, STATIC or SHARED library, knows the rest of the build only
# through the interface headers named (relative to the calling folder, or absolute). The build
# then keeps it to that, in every configuration, tests or not:
# - the include check runs inside the build's own compile of each of its units and reads the
#   compiler's own list of what that compile read: it may name no file of the project but the
#   target's own files and those headers;
# - the link check links the target's objects alone into an executable with an empty main,
#   with the target's link options and only the libraries from outside the build: a function
#   of another unit declared by hand, without its header, fails it.
# Its own files are its sources (and header sets) that no other target of the build lists; a
# file that another target lists too is that target's, as its headers are. Either failure
# names the target, the unit, what it reaches and the headers it may reach.
# The checks are set up once the whole build is configured, when every target and its
# sources are known; the file may be included from anywhere (a parent project, an install).

function(decoupled_knows_only target)
    set(headers "")
    foreach(header IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
        list(APPEND headers ${header})
    endforeach()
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
    set_target_properties(${target} PROPERTIES
        DECOUPLED_MAY_REACH "${headers}" DECOUPLED_PROJECT "${PROJECT_SOURCE_DIR}")
    set_property(GLOBAL APPEND PROPERTY DECOUPLED_KNOWS_ONLY_CLIENTS ${target})
    get_property(scheduled GLOBAL PROPERTY DECOUPLED_KNOWS_ONLY_SCHEDULED)
    if(NOT scheduled)
        set_property(GLOBAL PROPERTY DECOUPLED_KNOWS_ONLY_SCHEDULED TRUE)
        cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _decoupled_knows_only_set_up)
    endif()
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
    get_target_property(files ${target} SOURCES)
    if(NOT files)
        set(files "")
    endif()
    foreach(sets IN ITEMS HEADER_SETS INTERFACE_HEADER_SETS)
        get_target_property(names ${target} ${sets})
        foreach(name IN LISTS names)
            if(name STREQUAL "HEADERS")
                get_target_property(set_files ${target} HEADER_SET)
            else()
                get_target_property(set_files ${target} HEADER_SET_${name})
            endif()
            if(set_files)
                list(APPEND files ${set_files})
            endif()
        endforeach()
    endforeach()
    set(absolute "")
    foreach(file IN LISTS files)
        if(NOT file MATCHES "\\$<")
            cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${folder} NORMALIZE)
            list(APPEND absolute ${file})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES absolute)
    set(${out} "${absolute}" PARENT_SCOPE)
endfunction()

# <out>: what the link of <target>'s objects needs from outside the build: the imported
# targets and plain libraries it links, directly or through the build's own targets, whose
# code it does not get. A link switched on by any generator expression but LINK_ONLY and
# BUILD_INTERFACE is left out.
function(_decoupled_outside_libraries target out)
    get_target_property(items ${target} LINK_LIBRARIES)
    set(seen ${target})
    set(outside "")
    while(items)
        list(POP_FRONT items item)
        string(REGEX REPLACE "^\\$<(LINK_ONLY|BUILD_INTERFACE):(.*)>$" "\\2" item "${item}")
        if(item STREQUAL "" OR item MATCHES "^::@|\\$<" OR item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${item})
        if(NOT TARGET ${item})
            list(APPEND outside ${item})
            continue()
        endif()
        get_target_property(aliased ${item} ALIASED_TARGET)
        if(aliased)
            list(APPEND items ${aliased})
            continue()
        endif()
        get_target_property(imported ${item} IMPORTED)
        if(imported)
            list(APPEND outside ${item})
            continue()
        endif()
        get_target_property(more ${item} INTERFACE_LINK_LIBRARIES)
        if(more)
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
    _decoupled_targets_under(${CMAKE_SOURCE_DIR} targets)
    list(REMOVE_DUPLICATES clients)

    # Both checks run as launchers of the build's own commands, which only these generators
    # take; the include check reads the dependency file that only these compilers write, and
    # a toolchain for a bare target may link no executable at all.
    set(includes_checked FALSE)
    set(links_checked FALSE)
    set(not_checked "")
    if(NOT CMAKE_GENERATOR MATCHES "Make|Ninja")
        set(not_checked "no design check with the ${CMAKE_GENERATOR} generator")
    else()
        if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
            set(includes_checked TRUE)
        else()
            set(not_checked "no include check with ${CMAKE_CXX_COMPILER_ID}; the link check runs")
        endif()
        if(NOT CMAKE_TRY_COMPILE_TARGET_TYPE STREQUAL "STATIC_LIBRARY")
            set(links_checked TRUE)
        elseif(includes_checked)
            set(not_checked "no link check, as this toolchain links no executable; the include check runs")
        else()
            set(not_checked "no design check with ${CMAKE_CXX_COMPILER_ID} and a toolchain that links no executable")
        endif()
    endif()

    foreach(client IN LISTS clients)
        get_target_property(may_reach ${client} DECOUPLED_MAY_REACH)
        get_target_property(project ${client} DECOUPLED_PROJECT)
        _decoupled_files_of(${client} own)
        set(others "")
        foreach(other IN LISTS targets)
            if(NOT other STREQUAL client)
                _decoupled_files_of(${other} files)
                list(APPEND others ${files})
            endif()
        endforeach()
        list(REMOVE_DUPLICATES others)
        # An interface header may be listed by its own target; it stays reachable.
        list(REMOVE_ITEM others ${may_reach})
        if(others)
            list(REMOVE_ITEM own ${others})
        endif()
        set(units ${own})
        list(FILTER units INCLUDE REGEX "\\.(cc|cpp|cxx|c\\+\\+|C)$")

        # What the check reads, rewritten only when it changes; a change checks the units again.
        set(data ${CMAKE_BINARY_DIR}/decoupled_knows_only/${client}.cmake)
        string(CONFIGURE [[
set(CLIENT [==[@client@]==])
set(MAY_REACH [==[@may_reach@]==])
set(OWN_FILES [==[@own@]==])
set(OTHERS_FILES [==[@others@]==])
set(UNITS [==[@units@]==])
set(PROJECT [==[@project@]==])
]] content @ONLY)
        file(CONFIGURE OUTPUT ${data} CONTENT "${content}")
        set(check "\"${CMAKE_COMMAND}\" \"-DDATA=${data}\"")

        if(not_checked)
            message(STATUS "${client}: ${not_checked}")
        endif()
        if(includes_checked)
            # Runs whatever launcher the target had, then the compile.
            get_target_property(folder ${client} SOURCE_DIR)
            get_target_property(launcher ${client} RULE_LAUNCH_COMPILE)
            if(NOT launcher)
                get_property(launcher DIRECTORY ${folder} PROPERTY RULE_LAUNCH_COMPILE)
            endif()
            if(NOT launcher)
                get_property(launcher GLOBAL PROPERTY RULE_LAUNCH_COMPILE)
            endif()
            set_property(TARGET ${client} PROPERTY RULE_LAUNCH_COMPILE
                         "${check} -DCHECK=includes -P \"${script}\" -- ${launcher}")
            set_property(SOURCE ${units} DIRECTORY ${folder} APPEND PROPERTY OBJECT_DEPENDS
                         ${data} ${script})
        endif()
        if(NOT links_checked)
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
        set_target_properties(${client}_links_alone PROPERTIES EXCLUDE_FROM_ALL "${excluded}"
            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/decoupled_knows_only
            RULE_LAUNCH_LINK "${check} -DCHECK=links -P \"${script}\" --")
    endforeach()
endfunction()
