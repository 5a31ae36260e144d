// SPDX-License-Identifier: MIT
// A main window shown on the offscreen platform, with its messages captured instead of shown.
#pragma once

#include "Application.h"
#include "ExplorerButton.h"
#include "FnpNumericEdit.h"
#include "InfoMessage.h"
#include "Main.h"
#include "RadioGroup.h"
#include "ScheduleWindow.h"
#include "StringAlignGrid.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <memory>

class MainWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected texts are those of United States conventions, whatever the machine's
        // own locale; the window reads the conventions from the environment.
        qputenv("LC_ALL", "en_US.UTF-8");
        SetInfoMessageHook([this](const QString &text) {
            messages << text;
            // As the real message box does: a modal window takes the activation and the focus,
            // runs its own event loop, and gives both back when it closes. Without this, focus
            // changes that a message interrupts in the program complete in the tests.
            QWidget *owner = QApplication::activeWindow();
            QDialog box(owner);
            box.setModal(true);
            QTimer::singleShot(0, &box, &QDialog::accept);
            box.exec();
            // A desktop hands the activation back to the owner; the offscreen platform does not.
            if (owner)
                owner->activateWindow();
        });
        // A schedule window whose loan changed asks before it closes: the tests answer.
        TfrmSchedule::setCloseQuestion([this](QWidget *, const QString &question) {
            closeQuestions << question;
            return closeAnswer;
        });
        window = std::make_unique<TfrmMain>();
        frmMain = window.get();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        closeAnswer = TfrmSchedule::CloseAnswer::Discard;
        window.reset();
        TfrmSchedule::setCloseQuestion({});
        TApplication::setOnException({});
        TApplication::setOnActivate({});
        SetInfoMessageHook({});
    }

    // A key as the user presses it: through the window, so focus handling takes part.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    void chooseMode(int index)
    {
        QTest::mouseClick(window->rgCalculate->button(index), Qt::LeftButton);
    }

    void clickCell(int col, int row)
    {
        TStringAlignGrid *g = window->grdLS;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(row, col)).center());
    }

    QString focusName() const
    {
        // A message hands the activation back to the window only once its own loop has ended,
        // and the window moves the focus once the event that failed has run its course.
        QCoreApplication::processEvents();
        if (!window->isActiveWindow())
            (void)QTest::qWaitForWindowActive(window.get());
        QWidget *f = QApplication::focusWidget();
        // A radio group's focus rests on its chosen button; the group is the stop the user met.
        if (f && qobject_cast<TRadioGroup *>(f->parentWidget()))
            f = f->parentWidget();
        return f ? f->objectName() : QStringLiteral("(none)");
    }

    // The messages exactly as shown and as a screen reader reads them: plain text, with no
    // invisible characters.
    QStringList readMessages() const { return messages; }

    std::unique_ptr<TfrmMain> window;
    QStringList messages;
    QStringList closeQuestions;
    TfrmSchedule::CloseAnswer closeAnswer = TfrmSchedule::CloseAnswer::Discard;
};
