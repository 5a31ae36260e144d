// SPDX-License-Identifier: MIT
// main() of the widget test executables: GoogleTest inside a running QApplication.
#include "TestEnvironment.h"

#ifdef RATEMESH_TEST_TRANSLATIONS
#include "Translations.h"
#endif

#include <cstdio>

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
    // RATEMESH_TEST_LANGUAGE=de runs the tests with the windows in that language (the locale,
    // and with it the number format, stays the fixed one): the layout tests run so in each
    // language the program speaks.
    if (const QByteArray language = qgetenv("RATEMESH_TEST_LANGUAGE"); !language.isEmpty()) {
#ifdef RATEMESH_TEST_TRANSLATIONS
        if (!InstallTranslations(QString::fromLatin1(language))) {
            std::fprintf(stderr, "no translation for the language %s\n", language.constData());
            return 1;
        }
#else
        std::fprintf(stderr, "this test executable carries no translations\n");
        return 1;
#endif
    }
    return RUN_ALL_TESTS();
}
