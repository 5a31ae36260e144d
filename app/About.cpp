// SPDX-License-Identifier: MIT
// TAboutBox: the small modal dialog that presents the maker, with links to its site and mailbox.
#include "About.h"

#include "Addresses.h"
#include "ArialFont.h"
#include "BevelPanel.h"
#include "ExplorerButton.h"
#include "Pictures.h"
#include "UrlLabel.h"
#include "WindowManagerHints.h"

#include "AccessibleParts.h"

#include <algorithm>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QShowEvent>

namespace {

// Every line of the text starts at one left edge (the paragraphs' first lines and the notice
// once stood 2 px left and 1 px right of it).
constexpr int TextLeft = 25;
// The notice line's grey: 4.95 : 1 against the white panel, above the 4.5 : 1 that small text
// needs to be read comfortably (Qt's light grey gave 2.6 : 1).
const QColor NoticeGrey(0x70, 0x70, 0x70);

QLabel *makeLabel(QWidget *parent, const char *name, int left, int top, const QString &text,
                  const QColor &colour = Qt::black)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(ArialFont(11));
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->adjustSize();
    label->move(left, top);
    return label;
}

TUrlLabel *makeLink(QWidget *parent, const char *name, int left, int top, const QString &caption,
                    const QString &url)
{
    auto *link = new TUrlLabel(caption, parent);
    link->setObjectName(QLatin1String(name));
    QFont f = ArialFont(11);
    f.setUnderline(true);
    link->setFont(f);
    link->setURL(url);
    link->adjustSize();
    link->move(left, top);
    return link;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("Compliments of Millbranch Software"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(ArialFont(13));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    Panel1 = new TBevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(4, 6, 421, 226);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(bannerPixmap(devicePixelRatioF()));
    Image1->setGeometry(10, 9, 400, 35);

    Label9 = makeLabel(Panel1, "Label9", TextLeft, 50, tr("PO Box 214, Millbranch, VT 05999"));
    UrlLabel2 = makeLink(Panel1, "UrlLabel2", 239, 50, QLatin1String(Addresses::CustomWorkMailbox),
                         Addresses::mailTo(Addresses::CustomWorkMailbox));

    Label4
        = makeLabel(Panel1, "Label4", TextLeft, 76,
                    tr("Millbranch Software writes small, dependable calculators for people who"));
    Label5 = makeLabel(Panel1, "Label5", TextLeft, 90,
                       tr("borrow and lend: home buyers, lenders and the agents between them. We"));
    Label6 = makeLabel(Panel1, "Label6", TextLeft, 105,
                       tr("also build custom calculators for banks, credit unions and web sites."));

    Label3 = makeLabel(Panel1, "Label3", TextLeft, 129, tr("For news and updates, please visit"));
    UrlLabel1 = makeLink(Panel1, "UrlLabel1", 208, 129, QLatin1String(Addresses::WebHost),
                         Addresses::homePage());
    Label1 = makeLabel(Panel1, "Label1", 334, 129, tr("any time."));
    // Centred down its box as the other labels are, so that it shares their baseline at any
    // scale.
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A longer word than "any time." (French) takes room to the right, towards the edge.
    Label1->setFixedWidth(std::max(60, Label1->sizeHint().width()));

    Label7 = makeLabel(Panel1, "Label7", TextLeft, 144,
                       tr("There you can download our other free calculators for savings, car"));
    Label10 = makeLabel(Panel1, "Label10", TextLeft, 159,
                        tr("loans and retirement. Lenders and realtors show our calculators on"));
    Label12 = makeLabel(Panel1, "Label12", TextLeft, 174,
                        tr("their own web pages to help their clients compare offers."));

    Label2 = makeLabel(Panel1, "Label2", TextLeft, 198,
                       tr("Copyright \u00a9 2026 Millbranch Software. Free under the "
                          "MIT licence."),
                       NoticeGrey);

    BtnClose = new TExplorerButton(this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setGeometry(106, 239, 216, 29);
    BtnClose->setPicture(PictureIcon(Picture::Exit), PictureSize(Picture::Exit));
    BtnClose->setBevel(true);
    connect(BtnClose, &TExplorerButton::clicked, this, [this] { BtnCloseClick(BtnClose); });

    // Without a mouse: Tab visits the two links and the close button, Enter or Space uses the one
    // with the focus, and the box opens with the focus on the close button.
    BtnClose->setAccessibleName(tr("Close"));
    BtnClose->setAccessibleDescription(tr("Closes this box"));
    BtnClose->setFocusPolicy(Qt::TabFocus);
    UrlLabel2->setAccessibleDescription(tr("Writes an e-mail to this address"));
    UrlLabel1->setAccessibleDescription(tr("Opens the web site"));
    Panel1->setAccessibleName(tr("About Millbranch Software"));
    Image1->setAccessibleName(tr("Millbranch Software banner"));
    setTabOrder(UrlLabel2, UrlLabel1);
    setTabOrder(UrlLabel1, BtnClose);
    BtnClose->setFocus(Qt::OtherFocusReason);
    tellAsParagraphs();
}

namespace {

constexpr const char *kParagraph = "ratemeshParagraph";
constexpr const char *kContinuationLine = "ratemeshContinuationLine";

// The box's text is laid out one label per line; a screen reader reads it as paragraphs: the
// first line of each stands for the whole, and the lines after it are left out of the panel.
class ParagraphAccessible : public QAccessibleWidget
{
public:
    explicit ParagraphAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::Paragraph)
    { }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return object()->property(kParagraph).toString();
        return QAccessibleWidget::text(t);
    }
};

class ParagraphPanelAccessible : public QAccessibleWidget
{
public:
    explicit ParagraphPanelAccessible(QWidget *panel)
        : QAccessibleWidget(panel, QAccessible::Grouping)
    { }
    QList<QWidget *> shown() const
    {
        QList<QWidget *> parts;
        for (QObject *child : object()->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (w && !w->isWindow() && !w->property(kContinuationLine).toBool())
                parts << w;
        }
        return parts;
    }
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> parts = shown();
        return index >= 0 && index < parts.size()
            ? QAccessible::queryAccessibleInterface(parts.at(index))
            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(shown().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }
};

QAccessibleInterface *aboutFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (label && label->property(kParagraph).isValid())
        return new ParagraphAccessible(label);
    auto *panel = qobject_cast<QWidget *>(object);
    if (panel && panel->objectName() == QLatin1String("Panel1")
        && qobject_cast<TAboutBox *>(panel->parentWidget()))
        return new ParagraphPanelAccessible(panel);
    return nullptr;
}

} // namespace

void TAboutBox::tellAsParagraphs()
{
    static const bool installed = [] {
        QAccessible::installFactory(aboutFactory);
        return true;
    }();
    (void)installed;
    const std::vector<std::vector<QLabel *>> paragraphs {
        {Label4, Label5, Label6}, {Label1, Label7, Label10, Label12}};
    for (const auto &lines : paragraphs) {
        QStringList texts;
        for (QLabel *line : lines)
            texts << line->text().trimmed();
        lines.front()->setProperty(kParagraph, texts.join(QLatin1Char(' ')));
        for (std::size_t i = 1; i < lines.size(); ++i)
            lines[i]->setProperty(kContinuationLine, true);
        for (QLabel *line : lines) {
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(line))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        }
    }
    DropEarlyAccessibleInterface(Panel1, QAccessible::Grouping);
}

void TAboutBox::BtnCloseClick(QObject *)
{
    // The main window does not look at the result; cancel is what closing a modal box gives.
    reject();
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The box has a title and nothing else in its title bar: no window menu, no minimise,
    // maximise or close button; its own button closes it. The window exists by now and is
    // mapped right after this event.
    using namespace WindowManagerHint;
    AskWindowManagerFor(this, FunctionMove, DecorationBorder | DecorationTitle);
    // Centred on the screen each time, wherever the main window stands.
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    move(frame.topLeft());
}

QPixmap TAboutBox::bannerPixmap(qreal devicePixelRatio)
{
    const QSize size(400, 35);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, size.width(), 0);
    sky.setColorAt(0.0, QColor(23, 58, 92));
    sky.setColorAt(0.7, QColor(43, 95, 143));
    sky.setColorAt(1.0, QColor(96, 150, 196));
    p.fillRect(QRect(QPoint(0, 0), size), sky);

    // A small loan grid with its yellow cross, the program's own picture, at the right end.
    const int cell = 7;
    const QPoint origin(size.width() - 5 * cell - 12, 3);
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 4; ++r) {
            const QRect box(origin + QPoint(c * cell, r * cell + 1), QSize(cell, cell));
            const bool cross = c == 3 || r == 2;
            p.fillRect(box, cross ? QColor(255, 225, 77) : QColor(255, 255, 255, 220));
            p.setPen(QColor(91, 120, 148));
            p.drawRect(box);
        }
    }

    // The mill wheel the maker is named after: a ring with six paddles.
    const QPointF hub(22, 17.5);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(hub, 12, 12);
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(hub);
        p.rotate(i * 60.0);
        p.drawLine(QPointF(0, 4), QPointF(0, 12));
        p.restore();
    }

    p.setFont(ArialFont(20, true));
    p.setPen(Qt::white);
    p.drawText(QRect(44, 0, 240, size.height()), Qt::AlignVCenter | Qt::AlignLeft,
               tr("Millbranch Software"));
    QFont tag = ArialFont(11);
    tag.setItalic(true);
    p.setFont(tag);
    p.setPen(QColor(220, 232, 245));
    p.drawText(QRect(250, 0, 90, size.height()), Qt::AlignVCenter | Qt::AlignLeft,
               tr("Ratemesh 32"));
    return pixmap;
}
