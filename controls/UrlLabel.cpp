// SPDX-License-Identifier: MIT
// TUrlLabel: a text label that works as a hyperlink to a web page or a mailbox.
#include "UrlLabel.h"

#include "AccessibleParts.h"

#include <utility>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QPointer>
#include <QUrl>

namespace {

TUrlLabel::Opener &currentOpener()
{
    static TUrlLabel::Opener opener;
    return opener;
}

// A link to assistive technology, named by its caption; its action opens it once the caller
// has its answer (a browser or mail program starting is no business of the caller's).
class UrlLabelAccessible : public LabelLinkAccessible
{
public:
    explicit UrlLabelAccessible(TUrlLabel *label)
        : LabelLinkAccessible(label)
    {
        addControllingSignal(QStringLiteral("OnClick(TUrlLabel*)"));
    }
    TUrlLabel *urlLabel() const { return static_cast<TUrlLabel *>(object()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return urlLabel()->target();
        return LabelLinkAccessible::text(t);
    }

protected:
    void queuePress() override
    {
        QMetaObject::invokeMethod(urlLabel(), &TUrlLabel::Click, Qt::QueuedConnection);
    }
};

QAccessibleInterface *urlLabelFactory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<TUrlLabel *>(object))
        return new UrlLabelAccessible(label);
    return nullptr;
}

} // namespace

TUrlLabel::TUrlLabel(QWidget *parent)
    : QLabel(parent)
{
    init();
}

TUrlLabel::TUrlLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    init();
}

TUrlLabel::~TUrlLabel()
{
    // The menu goes before the label, so a "Copy" can never reach a half-destroyed label.
    delete m_linkMenu;
    m_linkMenu = nullptr;
}

void TUrlLabel::init()
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(urlLabelFactory);
        return true;
    }();
    (void)factoryInstalled;
    DropEarlyAccessibleInterface(this, QAccessible::Link);
    // Tab reaches the link; a click opens it without taking the focus from where the user was.
    setFocusPolicy(Qt::TabFocus);
    // Qt's pointing hand has its hot spot at the fingertip, which is where users aim.
    setCursor(Qt::PointingHandCursor);
    setFontColor(QColor(0, 0, 255));
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    // An address such as "<a@b.example>" must show as typed, not be taken for markup.
    setTextFormat(Qt::PlainText);

    m_linkMenu = new QMenu(this);
    m_linkMenu->setObjectName(QStringLiteral("LinkMenu"));
    m_copyItem = m_linkMenu->addAction(tr("Copy"));
    m_copyItem->setObjectName(QStringLiteral("CopyItem"));
    connect(m_copyItem, &QAction::triggered, this, &TUrlLabel::CopyCaption);
}

QColor TUrlLabel::fontColor() const
{
    return palette().color(foregroundRole());
}

void TUrlLabel::setFontColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

bool TUrlLabel::isBlank(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() > 32)
            return false;
    }
    return true;
}

QString TUrlLabel::target() const
{
    return isBlank(m_url) ? text() : m_url;
}

TUrlLabel::Opener TUrlLabel::setOpener(Opener opener)
{
    return std::exchange(currentOpener(), std::move(opener));
}

void TUrlLabel::openWithDesktop(const QString &target)
{
    // A shell would skip blanks around the address; QUrl wants them gone. Nothing here runs a
    // command: the desktop's URL handler decides which program receives the address.
    const QUrl url = QUrl::fromUserInput(target.trimmed());
    if (!url.isValid() || url.isEmpty())
        return;
    QDesktopServices::openUrl(url); // no browser or mail program: nothing to tell the user
}

void TUrlLabel::Click()
{
    emit OnClick(this);
    const QString t = target();
    if (isBlank(t))
        return;
    if (const Opener &opener = currentOpener())
        opener(t);
    else
        openWithDesktop(t);
}

void TUrlLabel::CopyCaption()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text());
}

void TUrlLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_savedColor = fontColor();
        setFontColor(m_activeColor);
        m_leftDown = true;
        event->accept(); // the press is the link's, not the window's below it
        return;
    }
    QLabel::mousePressEvent(event);
}

void TUrlLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_leftDown) {
        m_leftDown = false;
        // Opened while still drawn in the active colour, so the user sees which link went.
        if (rect().contains(event->position().toPoint())) {
            const QPointer<TUrlLabel> self(this);
            Click();
            if (!self)
                return; // an OnClick handler closed and deleted the label's window
        }
        setFontColor(m_savedColor);
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void TUrlLabel::contextMenuEvent(QContextMenuEvent *event)
{
    m_linkMenu->exec(event->globalPos());
    event->accept();
}

void TUrlLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            event->accept();
            Click();
            return;
        default:
            break;
        }
    }
    QLabel::keyPressEvent(event);
}

void TUrlLabel::paintEvent(QPaintEvent *)
{
    // QLabel lays out the text of a label that takes the focus through a text document, which
    // at a device pixel ratio of 2 puts the baseline a device pixel above that of the plain
    // labels beside the link. The link's text is plain, so it is drawn as theirs is.
    QPainter p(this);
    drawFrame(&p);
    const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&p, box, int(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), text(), foregroundRole());
    if (!hasFocus())
        return;
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &p, this);
}
