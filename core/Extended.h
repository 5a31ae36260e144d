// SPDX-License-Identifier: MIT
// Extended-precision arithmetic with floating-point failure checks.
#pragma once
