// SPDX-License-Identifier: MIT
// The information message: how its line breaks show, and the hook that tests replace it with.
#include "InfoMessage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

TEST(InfoMessageTest, EachKindOfLineBreakShowsAsOneBreak)
{
    EXPECT_EQ(InfoMessageDisplayText(QStringLiteral("a\n\rb\n\r\n\rc")), "a\nb\n\nc");
    EXPECT_EQ(InfoMessageDisplayText(QStringLiteral("a\r\nb")), "a\nb");
    EXPECT_EQ(InfoMessageDisplayText(QStringLiteral("a\rb\nc")), "a\nb\nc");
    EXPECT_EQ(InfoMessageDisplayText(QStringLiteral("one line")), "one line");
}

TEST(InfoMessageTest, HookReceivesTheTextAsWrittenAndShowsNoBox)
{
    QStringList shown;
    SetInfoMessageHook([&](const QString &text) { shown << text; });
    ShowInfoMessage(QStringLiteral("first\n\rsecond"));
    const InfoMessageHook previous = SetInfoMessageHook({});
    EXPECT_EQ(shown, QStringList({"first\n\rsecond"}));
    EXPECT_TRUE(bool(previous));
}

// The box belongs to the window the user was working in, so that a window manager keeps that
// window, and not another of the program's, under the message; it is still centred on the
// screen.
TEST(InfoMessageTest, BoxBelongsToTheActiveWindowAndIsCentredOnTheScreen)
{
    QWidget first;
    QWidget second;
    first.setGeometry(10, 10, 200, 150);
    second.setGeometry(300, 200, 200, 150);
    first.show();
    second.show();
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &second; }, 2000));

    QWindow *owner = nullptr;
    QPoint centre;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box) {
            seen = true;
            owner = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
            centre = box->frameGeometry().center();
            box->accept();
        }
    });
    QTimer::singleShot(5000, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    ShowInfoMessage(QStringLiteral("Saved."));
    ASSERT_TRUE(seen);
    EXPECT_EQ(owner, second.windowHandle());
    const QPoint screenCentre = second.screen()->availableGeometry().center();
    // Within a few pixels: the box settles its size as it is shown.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 10);
}

} // namespace
