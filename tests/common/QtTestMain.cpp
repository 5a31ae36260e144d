// SPDX-License-Identifier: MIT
// main() of the widget test executables: GoogleTest inside a running QApplication.
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

int main(int argc, char **argv)
{
    ratemesh::test::useFixedEnvironment();
    // ctest sets the platform; a developer running a test binary by hand gets the same
    // headless behaviour instead of a window on the desktop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
