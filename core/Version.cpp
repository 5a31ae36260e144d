// SPDX-License-Identifier: MIT
// The program's version and the title its windows carry, both from the build's one version.
#include "Version.h"

#include <string_view>

#ifndef RATEMESH_VERSION
#error "RATEMESH_VERSION comes from the build: project(VERSION) in CMakeLists.txt"
#endif

const char *ProgramVersion()
{
    return RATEMESH_VERSION;
}

std::string ProgramTitle()
{
    // Major.minor: the version up to its second dot.
    const std::string_view version = RATEMESH_VERSION;
    const std::string_view shortVersion
        = version.substr(0, version.find('.', version.find('.') + 1));
    return "Ratemesh 32, " + std::string(shortVersion);
}
