// SPDX-License-Identifier: MIT
// Small pieces the schedule's windows are put together with.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace windowparts {

/// A caption before its figure, with the colon as the language writes it ("Durée\u00a0:").
inline QString withColon(const QString &caption)
{
    return QCoreApplication::translate("TfrmSchedule", "%1:", "a caption before its figure")
        .arg(caption);
}

/// `object`, named `name` (tests and assistive technology find the window's parts by name).
template<class T> T *named(T *object, const QString &name)
{
    object->setObjectName(name);
    return object;
}

} // namespace windowparts
