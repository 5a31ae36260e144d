// SPDX-License-Identifier: MIT
// The fixed environment every test executable runs in, set before any test reads it.
#pragma once

#include <cstdlib>
#include <ctime>

namespace ratemesh::test {

// The tests expect United States conventions and UTC, whatever the machine is set to. ctest
// cannot hand several environment variables to tests that GoogleTest discovers (CMake 3.25 splits
// the list), so every test main sets them itself. Tests of other regions name their locale
// explicitly. RATEMESH_TEST_KEEP_ENV=1 keeps the caller's settings for a manual run.
inline void useFixedEnvironment()
{
    if (const char *keep = std::getenv("RATEMESH_TEST_KEEP_ENV"); keep && *keep == '1')
        return;
    ::setenv("TZ", "UTC", 1);
    ::setenv("LANG", "en_US.UTF-8", 1);
    ::setenv("LC_ALL", "en_US.UTF-8", 1);
    ::unsetenv("LANGUAGE");
    ::tzset();
}

} // namespace ratemesh::test
