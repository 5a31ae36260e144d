// SPDX-License-Identifier: MIT
// The fixed environment every test executable runs in, set before any test reads it.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ctime>
#include <string>

namespace ratemesh::test {

/// The folder of this test process's private print system (a CUPS scheduler that a test may
/// start there, see tests/printing/private-cupsd). It sits in /tmp itself: jobs run as user lp,
/// which must reach the spool, and a private TMPDIR may be closed to it.
inline std::string privatePrintSystemDir()
{
    return "/tmp/ratemesh-cups-" + std::to_string(::getpid());
}

/// Every test talks to this process's own print system, never to the machine's: until a test
/// starts the private scheduler, nothing listens at its socket and there is no printer at all.
/// The print client reads CUPS_SERVER once, before anything has asked for a printer, so this
/// runs first in main(). A default printer named by the environment would point elsewhere.
inline void usePrivatePrintSystem()
{
    ::setenv("CUPS_SERVER", (privatePrintSystemDir() + "/cups.sock").c_str(), 1);
    ::unsetenv("PRINTER");
    ::unsetenv("LPDEST");
}

// The tests expect United States conventions and UTC, whatever the machine is set to, and see
// no printer but their own. ctest cannot hand several environment variables to tests that
// GoogleTest discovers (CMake 3.25 splits the list), so every test main sets them itself. Tests
// of other regions name their locale explicitly. RATEMESH_TEST_KEEP_ENV=1 keeps the caller's
// locale and zone for a manual run.
inline void useFixedEnvironment()
{
    // Printers are never the caller's, also for a manual run.
    usePrivatePrintSystem();
    // Nor are the settings (the recent loans): each test process keeps its own, and removes
    // them as it ends.
    static const std::string configHome = "/tmp/ratemesh-config-" + std::to_string(::getpid());
    ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    std::atexit([] { std::filesystem::remove_all(configHome); });
    if (const char *keep = std::getenv("RATEMESH_TEST_KEEP_ENV"); keep && *keep == '1')
        return;
    ::setenv("TZ", "UTC", 1);
    ::setenv("LANG", "en_US.UTF-8", 1);
    ::setenv("LC_ALL", "en_US.UTF-8", 1);
    ::unsetenv("LANGUAGE");
    ::tzset();
}

} // namespace ratemesh::test
