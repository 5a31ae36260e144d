// SPDX-License-Identifier: MIT
// The program's version and the title its windows carry, both from the build's one version.
#pragma once

#include <string>

/// The version the build was made as (the project's version in CMake), "1.2.0".
const char *ProgramVersion();

/// The program's name with its major and minor version, as the window titles show it:
/// "Ratemesh 32, 1.2".
std::string ProgramTitle();
