// SPDX-License-Identifier: MIT
// TDateEdit: a one-line field for a date, typed as text or chosen from a calendar.
#pragma once

#include "DateTextRules.h"

#include <QLineEdit>

class QCalendarWidget;

/// A field that holds one date. The user types it freely, in the short date format of their
/// locale or in ISO form (DateTextRules); Enter or leaving the field takes it. A text that is
/// no date, or a day that does not exist, is refused: the field shows the date it holds again
/// and raises dateRefused with the reason, for the window to tell. F4 or Alt+Down opens a
/// calendar below the field; Enter or a click there takes the day, Escape closes it.
///
/// Text set from outside through QLineEdit (as assistive technology and dictation do) is taken
/// at once, as if typed and confirmed with Enter.
class TDateEdit : public QLineEdit
{
    Q_OBJECT

public:
    /// Shows `date` in the user's short date format (QLocale().dateFormat).
    explicit TDateEdit(QWidget *parent = nullptr);
    ~TDateEdit() override;

    CivilDate date() const { return m_date; }
    /// Shows `date`; raises no signal.
    void setDate(const CivilDate &date);
    /// Takes `date` as the user's choice: shows it and raises dateChanged where it differs.
    void chooseDate(const CivilDate &date);

    /// The rules of the user's locale: its short date format and its names of the months.
    static DateTextRules userRules();

    const DateTextRules &rules() const { return m_rules; }
    /// The format of the texts; re-shows the date in it.
    void setRules(const DateTextRules &rules);

    /// The calendar while it is open, else nullptr.
    QCalendarWidget *calendar() const;

    /// Never narrower than the widest date in the field's format: a layout short of room
    /// squeezes other parts before it hides digits of a date.
    QSize minimumSizeHint() const override;
    void showCalendar();

Q_SIGNALS:
    /// The user took another date (typed, set from outside or chosen in the calendar).
    void dateChanged(const CivilDate &date);
    /// The text the user gave is no date; the field shows its date again.
    void dateRefused(const QString &reason);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void take();
    void showDate(const CivilDate &date);
    void onTextChanged();

    DateTextRules m_rules;
    CivilDate m_date;
    bool m_own = false; // the field itself is changing its text
    QWidget *m_popup = nullptr;
};
