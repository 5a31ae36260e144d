// SPDX-License-Identifier: MIT
// TExplorerButton: a flat button with a picture left of its caption that lights up under the
// pointer.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QIcon>

/// A flat picture button. It lies flat on its panel until the pointer rests on it, then shows a
/// raised bevel (when Bevel is on), and a sunken one while pressed. The picture sits left of the
/// caption; a caption with "&" gives the button its Alt accelerator. By default it never takes
/// the keyboard focus, so clicking it leaves the focus where the user was typing; a window may
/// give a button Qt::TabFocus, and the focused button then stands raised with a focus frame
/// (however the focus came to it) and is pressed with Enter or Space. Disabled, it draws its
/// picture and caption greyed. The caption colour may differ while the pointer is over the
/// button (the disclaimer's agree button turns red).
class TExplorerButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TExplorerButton(QWidget *parent = nullptr);

    QIcon picture() const { return icon(); }
    /// The picture and the size it is drawn at, in logical pixels.
    void setPicture(const QIcon &picture, const QSize &size);

    bool bevel() const { return m_bevel; }
    void setBevel(bool on);

    /// A small downward arrow at the right edge, for buttons that open a menu.
    bool popupMark() const { return m_popupMark; }
    void setPopupMark(bool on);

    /// The caption's colour while the pointer is not over the button.
    QColor captionColor() const { return m_captionColor; }
    void setCaptionColor(const QColor &color);
    /// The caption's colour while the pointer is over the button; invalid: as captionColor.
    QColor hotCaptionColor() const { return m_hotCaptionColor; }
    void setHotCaptionColor(const QColor &color);

    /// The tool tip, also shown on the status line while the pointer rests on the button.
    void setHint(const QString &hint);

    bool isHot() const { return m_hot; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_bevel = true;
    bool m_popupMark = false;
    bool m_hot = false;
    QColor m_captionColor = Qt::black;
    QColor m_hotCaptionColor;
};
