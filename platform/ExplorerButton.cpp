// SPDX-License-Identifier: MIT
// TExplorerButton: a flat button with a picture left of its caption that lights up under the
// pointer.
#include "ExplorerButton.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>

static constexpr int kGap = 3;

TExplorerButton::TExplorerButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setIconSize(QSize(16, 16));
}

void TExplorerButton::setPicture(const QIcon &picture, const QSize &size)
{
    setIconSize(size);
    setIcon(picture);
    update();
}

void TExplorerButton::setBevel(bool on)
{
    m_bevel = on;
    update();
}

void TExplorerButton::setPopupMark(bool on)
{
    m_popupMark = on;
    update();
}

void TExplorerButton::setCaptionColor(const QColor &color)
{
    m_captionColor = color;
    update();
}

void TExplorerButton::setHotCaptionColor(const QColor &color)
{
    m_hotCaptionColor = color;
    update();
}

void TExplorerButton::setHint(const QString &hint)
{
    setToolTip(hint);
    setStatusTip(hint);
}

QSize TExplorerButton::sizeHint() const
{
    QSize s(6, 6);
    if (!icon().isNull())
        s += iconSize();
    if (!text().isEmpty()) {
        const QSize t = fontMetrics().size(Qt::TextShowMnemonic, text());
        s.rwidth() += t.width() + (icon().isNull() ? 0 : kGap);
        s.rheight() = std::max(s.height(), t.height() + 6);
    }
    if (m_popupMark)
        s.rwidth() += 8;
    return s;
}

void TExplorerButton::enterEvent(QEnterEvent *event)
{
    m_hot = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TExplorerButton::leaveEvent(QEvent *event)
{
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TExplorerButton::changeEvent(QEvent *event)
{
    // A disabled button gets no leave event, so it would stay lit when enabled again.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        m_hot = false;
    QAbstractButton::changeEvent(event);
}

void TExplorerButton::keyPressEvent(QKeyEvent *event)
{
    // Space is the button's own; Enter presses a focused flat button too, as users expect.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)) {
        event->accept();
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TExplorerButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown() || isChecked();
    const bool focused = hasFocus();

    // The focused button stands raised as under the pointer, so that it reads as the one that
    // Enter presses even before the eye finds the focus frame.
    if (m_bevel && isEnabled() && (down || m_hot || focused)) {
        // Two-tone bevel: light on top and left when raised, the other way round when pressed.
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        const QColor topLeft = down ? dark : light;
        const QColor bottomRight = down ? light : dark;
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }

    const int shift = down ? 1 : 0;
    QRect content = r.adjusted(3 + shift, 3 + shift, -3 + shift, -3 + shift);
    if (m_popupMark)
        content.setRight(content.right() - 8);

    // Picture and caption are centred together as one block.
    const QSize pic = icon().isNull() ? QSize() : iconSize();
    const QSize txt = text().isEmpty() ? QSize() : fontMetrics().size(Qt::TextShowMnemonic, text());
    const int gap = (!pic.isEmpty() && !txt.isEmpty()) ? kGap : 0;
    const int blockWidth = pic.width() + gap + txt.width();
    int x = content.left() + (content.width() - blockWidth) / 2;

    if (!pic.isEmpty()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QRect picRect(x, content.top() + (content.height() - pic.height()) / 2, pic.width(),
                            pic.height());
        icon().paint(&p, picRect, Qt::AlignCenter, mode);
        x += pic.width() + gap;
    }
    if (!txt.isEmpty()) {
        QColor color = (m_hot && m_hotCaptionColor.isValid()) ? m_hotCaptionColor : m_captionColor;
        if (!isEnabled())
            color = palette().color(QPalette::Disabled, QPalette::WindowText);
        p.setPen(color);
        p.setFont(font());
        const QRect textRect(x, content.top(), txt.width(), content.height());
        p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic, text());
    }
    if (m_popupMark) {
        const int cx = r.right() - 6 + shift;
        const int cy = r.center().y() + shift;
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? palette().color(QPalette::WindowText)
                               : palette().color(QPalette::Disabled, QPalette::WindowText));
        const QPoint tri[3] = {{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx, cy + 2}};
        p.drawPolygon(tri, 3);
    }
    if (focused) {
        // The button never takes the focus from a click, only from the keyboard or from a
        // window that hands it on (the disclaimer does, so that Enter agrees). The style draws
        // its frame only after a Tab; here it always shows while the button has the focus.
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.state |= QStyle::State_KeyboardFocusChange;
        frame.backgroundColor = palette().color(backgroundRole());
        frame.rect = r.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &p, this);
    }
}
