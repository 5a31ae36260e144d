// SPDX-License-Identifier: MIT
// Sanitizer settings compiled into the test executables, so no environment is needed for them.

extern "C" {

// Allocations the toolkit keeps for the life of the process (fontconfig caches, the platform
// plugin, dbus). They are not leaks of the program.
const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libQt6Core\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Widgets\n"
           "leak:libdbus\n";
}

const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
}
