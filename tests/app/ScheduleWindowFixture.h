// SPDX-License-Identifier: MIT
// A main window with its table computed, from which the tests open schedule windows; files the
// window saves go where the test says.
#pragma once

#include "MainWindowFixture.h"

#include "DateEdit.h"
#include "ScheduleWindow.h"

#include <QApplication>
#include <QTest>

class ScheduleWindowTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        TfrmSchedule::setFileChooser([this](QWidget *, const QString &) { return chosenFile; });
    }

    void TearDown() override
    {
        TfrmSchedule::setFileChooser({});
        MainWindowFixture::TearDown();
    }

    QList<TfrmSchedule *> schedules() const
    {
        return window->findChildren<TfrmSchedule *>(QString(), Qt::FindDirectChildrenOnly);
    }

    void doubleClickCell(int col, int row)
    {
        TStringAlignGrid *g = window->grdLS;
        const QPoint at = g->viewport()->mapTo(window.get(),
                                               g->visualRect(g->model()->index(row, col)).center());
        // Through the window system, as a user's double-click arrives: press, release, then a
        // second press that Qt turns into a double click, and its release.
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
    }

    // The window of the centre loan with the first payment on 31 January 2027.
    TfrmSchedule *centreSchedule()
    {
        press(Qt::Key_Tab); // leaving the loan field computes the table
        TfrmSchedule *s = window->openSchedule(4, 6);
        if (s)
            s->edtFirstPayment->chooseDate({2027, 1, 31});
        return s;
    }

    // Waits until `w` is the active window itself: a window that belongs to the active main
    // window reports itself active before the activation has arrived.
    static bool activate(QWidget *w)
    {
        w->activateWindow();
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 2000);
    }

    void typeExtra(TfrmSchedule *s, const QString &digits)
    {
        (void)activate(s);
        s->edtExtra->setFocus(Qt::TabFocusReason);
        s->edtExtra->selectAll();
        QTest::keyClicks(s->edtExtra, digits);
    }

    QString chosenFile;
};
