# SPDX-License-Identifier: MIT
# Compiler settings every target of the project links: warnings, and the sanitizers when asked for.
add_library(ratemesh_warnings INTERFACE)
target_compile_options(ratemesh_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)

# The loan arithmetic tests floating-point exception flags; these flags must never be relaxed.
target_compile_options(ratemesh_warnings INTERFACE -fno-fast-math)

if(RATEMESH_SANITIZE)
    target_compile_options(ratemesh_warnings INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(ratemesh_warnings INTERFACE -fsanitize=address,undefined)
endif()
