# Flags for the project's own targets, carried by one interface target that each of them
# links privately; nothing here touches third-party code.
add_library(project_flags INTERFACE)

target_compile_features(project_flags INTERFACE cxx_std_17)

set(common_warnings
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wcast-align
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough -Wundef)
set(cxx_warnings
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wextra-semi)
set(gnu_cxx_warnings
    -Wduplicated-cond -Wduplicated-branches -Wlogical-op -Wuseless-cast)
target_compile_options(project_flags INTERFACE
    ${common_warnings} -Werror
    $<$<COMPILE_LANGUAGE:CXX>:${cxx_warnings}>
    $<$<COMPILE_LANG_AND_ID:CXX,GNU>:${gnu_cxx_warnings}>)

# Hardening as a distribution builds its packages (format-security comes with -Wformat=2);
# _FORTIFY_SOURCE needs the optimiser.
target_compile_options(project_flags INTERFACE -fstack-protector-strong)
target_compile_definitions(project_flags INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
target_link_options(project_flags INTERFACE LINKER:-z,relro LINKER:-z,now)

if(DECOUPLED_STATIC)
    # Lets the linker drop every function and object the program never reaches.
    target_compile_options(project_flags INTERFACE -ffunction-sections -fdata-sections)
endif()

if(DECOUPLED_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(project_flags INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(project_flags INTERFACE ${sanitizers})
endif()
