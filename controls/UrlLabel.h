// SPDX-License-Identifier: MIT
// TUrlLabel: a text label that works as a hyperlink to a web page or a mailbox.
#pragma once

#include <functional>

#include <QColor>
#include <QLabel>
#include <QString>

class QAction;
class QMenu;

// Drawn blue and underlined with the pointing-hand cursor. A left click opens URL (or, when
// URL holds only blanks, the caption) through the desktop's URL handler; while the left button
// is held the text takes ActiveColor. The context menu's "Copy" puts the caption (never the URL)
// on the clipboard. Tab reaches a visible link; Enter or Space then opens it, and a focus frame
// shows around the focused link. Assistive technology sees a link whose action opens it.
class TUrlLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE setURL)
    Q_PROPERTY(QColor ActiveColor READ ActiveColor WRITE setActiveColor)

public:
    // Hands a target to the desktop. Replaceable so that tests capture what would be opened
    // instead of starting a browser or a mail program.
    using Opener = std::function<void(const QString &target)>;

    explicit TUrlLabel(QWidget *parent = nullptr);
    explicit TUrlLabel(const QString &caption, QWidget *parent = nullptr);
    ~TUrlLabel() override;

    QString URL() const { return m_url; }
    void setURL(const QString &url) { m_url = url; }

    QColor ActiveColor() const { return m_activeColor; }
    void setActiveColor(const QColor &color) { m_activeColor = color; }

    // The text colour (the palette's foreground), which the label swaps while pressed.
    QColor fontColor() const;
    void setFontColor(const QColor &color);

    // The context menu and its one command, for those who want to look at them.
    QMenu *LinkMenu() const { return m_linkMenu; }
    QAction *CopyItem() const { return m_copyItem; }

    // Codes 0 to 32 count as blanks, as they would for a shell handed the text.
    static bool isBlank(const QString &text);

    // The target that Click() opens: URL as stored when it holds anything but blanks, otherwise
    // the caption. An all-blank result means nothing is opened.
    QString target() const;

    // Installs the opener used by every link label; an empty function restores the desktop's.
    // Returns the one that was installed before.
    static Opener setOpener(Opener opener);
    static void openWithDesktop(const QString &target);

public slots:
    // The click action: OnClick first, then the target is opened. The main window calls this
    // directly on its hidden labels; a failure to open is not reported to the user.
    void Click();
    void CopyCaption();

signals:
    void OnClick(TUrlLabel *sender);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void init();

    QString m_url;
    QColor m_savedColor;
    QColor m_activeColor {128, 0, 128};
    QMenu *m_linkMenu = nullptr;
    QAction *m_copyItem = nullptr;
    bool m_leftDown = false;
};
