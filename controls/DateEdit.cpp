// SPDX-License-Identifier: MIT
// TDateEdit: a one-line field for a date, typed as text or chosen from a calendar.
#include "DateEdit.h"

#include <algorithm>

#include <QCalendarWidget>
#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

DateTextRules TDateEdit::userRules()
{
    return DateTextRules(QLocale());
}

TDateEdit::TDateEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_rules(userRules())
{
    showDate(m_date);
    connect(this, &QLineEdit::textChanged, this, &TDateEdit::onTextChanged);
    connect(this, &QLineEdit::returnPressed, this, &TDateEdit::take);
}

TDateEdit::~TDateEdit() = default;

QSize TDateEdit::minimumSizeHint() const
{
    QSize hint = QLineEdit::minimumSizeHint();
    // The widest digits in every place the format has: a two-digit day and month.
    int widest = 0;
    const QFontMetrics metrics(font());
    for (const CivilDate &date : {CivilDate {2088, 12, 28}, CivilDate {2000, 10, 20}})
        widest = std::max(widest, metrics.horizontalAdvance(m_rules.format(date)));
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame
        = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) : 0;
    // The frame, the text margins and the 2 pixels Qt's line edit keeps each side of its text.
    const int around = 2 * frame + textMargins().left() + textMargins().right() + 4;
    hint.setWidth(std::max(hint.width(), widest + around));
    return hint;
}

void TDateEdit::setDate(const CivilDate &date)
{
    m_date = date;
    showDate(date);
}

void TDateEdit::chooseDate(const CivilDate &date)
{
    const bool changed = !(date == m_date);
    m_date = date;
    showDate(m_date);
    if (changed)
        emit dateChanged(m_date);
}

void TDateEdit::setRules(const DateTextRules &rules)
{
    m_rules = rules;
    showDate(m_date);
}

void TDateEdit::showDate(const CivilDate &date)
{
    QScopedValueRollback own(m_own, true);
    setText(m_rules.format(date));
}

void TDateEdit::take()
{
    const DateTextRules::Reading reading = m_rules.read(text());
    if (!reading.date) {
        showDate(m_date);
        selectAll();
        emit dateRefused(reading.reason);
        return;
    }
    chooseDate(*reading.date);
}

void TDateEdit::onTextChanged()
{
    // Typing changes the text inside a key event and is taken at Enter or on leaving; a text
    // set from outside (assistive technology, dictation) is the user's whole answer.
    if (m_own)
        return;
    take();
}

void TDateEdit::keyPressEvent(QKeyEvent *event)
{
    const bool opens = event->key() == Qt::Key_F4
        || ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)
            && event->modifiers() & Qt::AltModifier);
    if (opens) {
        showCalendar();
        return;
    }
    QScopedValueRollback own(m_own, true);
    QLineEdit::keyPressEvent(event);
}

void TDateEdit::inputMethodEvent(QInputMethodEvent *event)
{
    QScopedValueRollback own(m_own, true);
    QLineEdit::inputMethodEvent(event);
}

void TDateEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu's Paste and Delete are edits as typing is: taken at Enter or on leaving.
    QPointer<QMenu> menu = createStandardContextMenu();
    QScopedValueRollback own(m_own, true);
    menu->exec(event->globalPos());
    delete menu;
}

void TDateEdit::focusOutEvent(QFocusEvent *event)
{
    // The calendar borrows the focus and gives it back; a menu opened from the field too.
    if (event->reason() != Qt::PopupFocusReason)
        take();
    QLineEdit::focusOutEvent(event);
}

QCalendarWidget *TDateEdit::calendar() const
{
    return m_popup ? m_popup->findChild<QCalendarWidget *>() : nullptr;
}

void TDateEdit::showCalendar()
{
    // The text typed so far, where it is a date, is where the calendar opens.
    const DateTextRules::Reading typed = m_rules.read(text());
    const CivilDate at = typed.date ? *typed.date : m_date;
    delete m_popup;
    m_popup = new QWidget(this, Qt::Popup);
    m_popup->setAttribute(Qt::WA_DeleteOnClose);
    m_popup->setAccessibleName(tr("Calendar"));
    auto *layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(1, 1, 1, 1);
    auto *cal = new QCalendarWidget(m_popup);
    cal->setObjectName(QStringLiteral("calDate"));
    cal->setAccessibleName(accessibleName().isEmpty() ? tr("Calendar") : accessibleName());
    const CivilDate latest = m_rules.latest();
    cal->setDateRange(QDate(DateTextRules::MinYear, 1, 1),
                      QDate(latest.Year, latest.Month, latest.Day));
    cal->setSelectedDate(QDate(at.Year, at.Month, at.Day));
    cal->setGridVisible(true);
    layout->addWidget(cal);
    QPointer<QWidget> popup = m_popup;
    auto choose = [this, popup](const QDate &day) {
        const CivilDate chosen {day.year(), day.month(), day.day()};
        if (popup)
            popup->close();
        setFocus(Qt::PopupFocusReason);
        chooseDate(chosen);
    };
    connect(cal, &QCalendarWidget::activated, this, choose);
    connect(cal, &QCalendarWidget::clicked, this, choose);
    connect(m_popup, &QObject::destroyed, this, [this] { m_popup = nullptr; });
    m_popup->adjustSize();
    QPoint below = mapToGlobal(QPoint(0, height()));
    if (QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        if (below.y() + m_popup->height() > area.bottom())
            below.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
        below.setX(std::clamp(below.x(), area.left(), area.right() - m_popup->width()));
    }
    m_popup->move(below);
    m_popup->show();
    cal->setFocus(Qt::PopupFocusReason);
}
