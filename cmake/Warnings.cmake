# SPDX-License-Identifier: MIT
# Compiler settings every target of the project links: warnings, and the sanitizers when asked for.
add_library(ratemesh_warnings INTERFACE)
target_compile_options(ratemesh_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)

# g++ 12 reports impossible memcpy overlaps inside libstdc++'s std::string concatenation when it
# inlines it at -O2 (GCC bug 105329); the warning says nothing about our code there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(ratemesh_warnings INTERFACE -Wno-restrict)
endif()

# The loan arithmetic tests floating-point exception flags; these flags must never be relaxed.
target_compile_options(ratemesh_warnings INTERFACE -fno-fast-math)

if(RATEMESH_SANITIZE)
    target_compile_options(ratemesh_warnings INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(ratemesh_warnings INTERFACE -fsanitize=address,undefined)
endif()
