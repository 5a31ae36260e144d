// SPDX-License-Identifier: MIT
// The wait cursor over the whole program for as long as a piece of work runs, given back however
// the work ends (an exception included).
#pragma once

#include <QApplication>

class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};
