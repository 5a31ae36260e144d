// SPDX-License-Identifier: MIT
// main() of the test executables that need no QApplication.
#include "TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ratemesh::test::useFixedEnvironment();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
