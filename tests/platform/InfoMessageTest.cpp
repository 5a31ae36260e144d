// SPDX-License-Identifier: MIT
// The information message: how its line breaks show, and the hook that tests replace it with.
#include "InfoMessage.h"

#include <gtest/gtest.h>

#include <QStringList>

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

} // namespace
