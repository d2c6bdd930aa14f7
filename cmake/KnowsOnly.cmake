# SPDX-License-Identifier: MIT-0
# decoupled_knows_only(<target> <interface header>...)
#
# Declares that <target>, an OBJECT library, knows the rest of the project only through the
# interface headers named (relative to the calling folder, or absolute). The build then keeps
# it to that, in every configuration, tests or not:
# - the include check runs the compiler with -MM on each source of the target before it is
#   compiled: what they reach may name no file of the project but the target's own files
#   and those headers;
# - the link check links the target's objects alone, as a module with every symbol resolved:
#   a function of another unit declared by hand, without its header, fails it.
# Either failure names the target and the headers it may reach.

set(DECOUPLED_KNOWS_ONLY_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckKnowsOnly.cmake)

function(decoupled_knows_only target)
    set(headers ${ARGN})
    list(TRANSFORM headers PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "OBJECT_LIBRARY" OR NOT headers)
        message(FATAL_ERROR "decoupled_knows_only(${target} <interface header>...): "
                            "${target} must be an OBJECT library, and at least one header named")
    endif()
    # Each list goes to the check as one argument; | cannot stand in a path make or Ninja takes.
    list(JOIN headers "|" may_reach)

    # -MM is g++'s and clang++'s; with another compiler the link check watches alone.
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        decoupled_check_includes(${target} "${headers}")
    else()
        message(STATUS "${target}: no include check with ${CMAKE_CXX_COMPILER_ID}")
    endif()

    # Part of every build; its link runs through the check, which names the target when it fails.
    add_library(${target}_links_alone MODULE)
    target_link_libraries(${target}_links_alone PRIVATE ${target})
    if(NOT WIN32)
        target_link_options(${target}_links_alone PRIVATE LINKER:-z,defs)
    endif()
    set_property(TARGET ${target}_links_alone PROPERTY RULE_LAUNCH_LINK
        "\"${CMAKE_COMMAND}\" -DCHECK=links -DCLIENT=${target} \"-DMAY_REACH=${may_reach}\" -P \"${DECOUPLED_KNOWS_ONLY_CHECK}\" --")
endfunction()

function(decoupled_check_includes target headers)
    list(JOIN headers "|" may_reach)
    get_target_property(folder ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    list(TRANSFORM sources PREPEND ${folder}/ REGEX "^[^/]")
    set(units ${sources})
    list(FILTER units INCLUDE REGEX "\\.(cc|cpp|cxx|c\\+\\+)$")
    list(JOIN sources "|" own_files)
    list(JOIN units "|" unit_list)

    # A project header can only come in through the target's own files and the headers it
    # may reach, so they are all the check depends on.
    set(includes $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    set(definitions $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.knows_only)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DCHECK=includes -DCLIENT=${target} "-DMAY_REACH=${may_reach}"
                "-DOWN_FILES=${own_files}" "-DUNITS=${unit_list}" -DPROJECT=${PROJECT_SOURCE_DIR}
                -DSTAMP=${stamp} -P ${DECOUPLED_KNOWS_ONLY_CHECK} --
                ${CMAKE_CXX_COMPILER} ${CMAKE_CXX17_STANDARD_COMPILE_OPTION}
                "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
                "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>"
        DEPENDS ${sources} ${headers} ${DECOUPLED_KNOWS_ONLY_CHECK}
        COMMENT "Checking that ${target} reaches no project header but its interfaces"
        COMMAND_EXPAND_LISTS VERBATIM)
    add_custom_target(${target}_includes DEPENDS ${stamp})
    add_dependencies(${target} ${target}_includes)
endfunction()
