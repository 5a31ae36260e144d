// SPDX-License-Identifier: MIT
// The user's short date format, for the dates of the schedule.
#pragma once

#include "DateFormat.h"

#include <QLocale>

/// `locale`'s short date format with its month and day names, as the schedule's dates are
/// written for people (FormatDate writes every year with four digits).
DateFormat UserDateFormat(const QLocale &locale = QLocale());
