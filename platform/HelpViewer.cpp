// SPDX-License-Identifier: MIT
// HelpViewer: the program's own help window over HTML pages compiled into the program.
#include "HelpViewer.h"

#include "AccessibleParts.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString readPage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The pages are our own, written to these simple patterns; no general HTML parsing is needed.
QString titleOf(const QString &html)
{
    static const QRegularExpression re(QStringLiteral("<title>(.*?)</title>"),
                                       QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(html);
    return m.hasMatch() ? m.captured(1).simplified() : QString();
}

QStringList keywordsOf(const QString &html)
{
    static const QRegularExpression re(
        QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    QStringList keywords;
    const QRegularExpressionMatch m = re.match(html);
    if (!m.hasMatch())
        return keywords;
    for (const QString &k : m.captured(1).split(QLatin1Char(';'))) {
        const QString word = k.simplified();
        if (!word.isEmpty())
            keywords.append(word);
    }
    return keywords;
}

constexpr int FileRole = Qt::UserRole;

} // namespace

HelpViewer::HelpViewer(const QString &root, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_root(root)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Ratemesh 32 Help"));
    // A plain widget window is a "filler" to assistive technology; the viewer is a window,
    // named by its title, like every other top-level window of the program.
    MarkWindowAccessible(this, QAccessible::Window);
    resize(780, 540);

    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Links between our pages are followed here; nothing in the help leaves the program.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (url.isRelative() || url.scheme() == m_browser->source().scheme())
            m_browser->setSource(m_browser->source().resolved(url));
    });

    m_contents = new QListWidget;
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    connect(m_contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { openPage(item->data(FileRole).toString()); });
    connect(m_contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { openPage(item->data(FileRole).toString()); });

    auto *searchPage = new QWidget;
    searchPage->setObjectName(QStringLiteral("HelpSearchPage"));
    m_searchEdit = new QLineEdit;
    m_searchEdit->setObjectName(QStringLiteral("HelpSearchEdit"));
    m_searchEdit->setPlaceholderText(tr("Type the first letters of a word"));
    m_searchEdit->setClearButtonEnabled(true);
    m_indexList = new QListWidget;
    m_indexList->setObjectName(QStringLiteral("HelpIndex"));
    auto *searchLayout = new QVBoxLayout(searchPage);
    searchLayout->setContentsMargins(4, 4, 4, 4);
    searchLayout->addWidget(m_searchEdit);
    searchLayout->addWidget(m_indexList);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &HelpViewer::filterIndex);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &HelpViewer::openFirstMatch);
    connect(m_indexList, &QListWidget::itemActivated, this, &HelpViewer::openIndexItem);
    connect(m_indexList, &QListWidget::itemClicked, this, &HelpViewer::openIndexItem);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("HelpTabs"));
    m_contents->setAccessibleName(tr("Contents"));
    m_indexList->setAccessibleName(tr("Keywords"));
    m_searchEdit->setAccessibleName(tr("Search for"));
    m_browser->setAccessibleName(tr("Help page"));
    m_tabs->addTab(m_contents, tr("Contents"));
    m_tabs->addTab(searchPage, tr("Search"));

    auto *toolBar = new QToolBar;
    toolBar->setAccessibleName(tr("Help tools"));
    QAction *back = toolBar->addAction(tr("Back"), m_browser, &QTextBrowser::backward);
    back->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction *forward = toolBar->addAction(tr("Forward"), m_browser, &QTextBrowser::forward);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    toolBar->addAction(tr("Contents"), this, &HelpViewer::showContents);

    auto *splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 540});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(splitter);

    loadPages();
    buildContents();
    buildIndex();
    // The viewer opens on the page, where Tab goes from link to link and Enter follows one.
    m_browser->setFocus();
}

void HelpViewer::keyPressEvent(QKeyEvent *event)
{
    // The lists, the search field and the page leave Escape alone, so it arrives here.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

HelpViewer *HelpViewer::forWindow(QWidget *owner, const QString &root)
{
    if (owner) {
        if (auto *viewer = owner->findChild<HelpViewer *>(QStringLiteral("HelpViewer"),
                                                          Qt::FindDirectChildrenOnly))
            return viewer;
    }
    return new HelpViewer(root, owner);
}

QString HelpViewer::pageUrl(const QString &file) const
{
    const QString path = m_root + QLatin1Char('/') + file;
    if (m_root.startsWith(QLatin1Char(':')))
        return QStringLiteral("qrc") + path;
    return QUrl::fromLocalFile(path).toString();
}

void HelpViewer::loadPages()
{
    const QStringList files
        = QDir(m_root).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString html = readPage(m_root + QLatin1Char('/') + file);
        m_pages.append(Page {file, titleOf(html), keywordsOf(html)});
    }
}

void HelpViewer::buildContents()
{
    // The contents page decides the order; its own entry comes first.
    const QString index = QString::fromLatin1(ContentsPage);
    const QString html = readPage(m_root + QLatin1Char('/') + index);
    if (html.isEmpty())
        return;
    auto add = [this](const QString &title, const QString &file) {
        auto *item = new QListWidgetItem(title, m_contents);
        item->setData(FileRole, file);
    };
    add(titleOf(html), index);
    static const QRegularExpression link(
        QStringLiteral("<a\\s+href=\"([^\"#:]+\\.html)\"[^>]*>(.*?)</a>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QStringList seen {index};
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (seen.contains(m.captured(1)))
            continue;
        seen.append(m.captured(1));
        add(m.captured(2).simplified(), m.captured(1));
    }
}

void HelpViewer::buildIndex()
{
    for (const Page &page : m_pages) {
        for (const QString &keyword : page.keywords)
            m_index.append(IndexEntry {keyword, page.file, keyword});
    }
    std::stable_sort(m_index.begin(), m_index.end(), [](const IndexEntry &a, const IndexEntry &b) {
        return QString::compare(a.keyword, b.keyword, Qt::CaseInsensitive) < 0;
    });
    // A keyword of several pages is listed once for each, told apart by the page's title.
    for (qsizetype i = 0; i < m_index.size(); ++i) {
        const auto same = [&](qsizetype j) {
            return j >= 0 && j < m_index.size()
                && QString::compare(m_index[j].keyword, m_index[i].keyword, Qt::CaseInsensitive)
                == 0;
        };
        if (same(i - 1) || same(i + 1)) {
            const auto page = std::find_if(m_pages.cbegin(), m_pages.cend(), [&](const Page &p) {
                return p.file == m_index[i].file;
            });
            m_index[i].label
                = m_index[i].keyword + QStringLiteral(" (") + page->title + QLatin1Char(')');
        }
    }
    for (const IndexEntry &entry : m_index) {
        auto *item = new QListWidgetItem(entry.label, m_indexList);
        item->setData(FileRole, entry.file);
    }
}

QStringList HelpViewer::matchingLabels(const QString &text) const
{
    QStringList labels;
    const QString wanted = text.trimmed();
    for (const IndexEntry &entry : m_index) {
        if (entry.keyword.startsWith(wanted, Qt::CaseInsensitive))
            labels.append(entry.label);
    }
    return labels;
}

void HelpViewer::filterIndex(const QString &text)
{
    const QString wanted = text.trimmed();
    QListWidgetItem *first = nullptr;
    for (int i = 0; i < m_indexList->count(); ++i) {
        QListWidgetItem *item = m_indexList->item(i);
        const bool match = m_index[i].keyword.startsWith(wanted, Qt::CaseInsensitive);
        item->setHidden(!match);
        if (match && !first)
            first = item;
    }
    m_indexList->setCurrentItem(first);
    if (first)
        m_indexList->scrollToItem(first);
}

void HelpViewer::openIndexItem(QListWidgetItem *item)
{
    if (item)
        openPage(item->data(FileRole).toString());
}

void HelpViewer::openFirstMatch()
{
    QListWidgetItem *item = m_indexList->currentItem();
    if (item && !item->isHidden())
        openIndexItem(item);
}

void HelpViewer::openPage(const QString &file)
{
    if (!QFile::exists(m_root + QLatin1Char('/') + file)) {
        m_browser->clear();
        return;
    }
    m_browser->setSource(QUrl(pageUrl(file)));
}

QString HelpViewer::currentPage() const
{
    return m_browser->source().fileName();
}

QRect HelpViewer::placeBeside(const QRect &owner, QSize size, const QRect &screen)
{
    // A little space between the two frames, so that they read as two windows.
    constexpr int gap = 8;
    size = size.boundedTo(screen.size());
    const int top = std::clamp(owner.top(), screen.top(), screen.bottom() + 1 - size.height());
    const int roomRight = screen.right() - owner.right() - gap;
    const int roomLeft = owner.left() - screen.left() - gap;
    // Narrower than asked, down to two thirds, rather than over the window: the pages wrap.
    const int narrowest = size.width() * 2 / 3;
    const int room = std::max(roomRight, roomLeft);
    if (room >= narrowest) {
        const int width = std::min(size.width(), room);
        // The right side where it has room enough, as reading goes from the window to its help.
        if (roomRight >= width)
            return QRect(owner.right() + 1 + gap, top, width, size.height());
        return QRect(owner.left() - gap - width, top, width, size.height());
    }
    QRect centred(QPoint(), size);
    centred.moveCenter(owner.center());
    centred.moveLeft(std::clamp(centred.left(), screen.left(), screen.right() + 1 - size.width()));
    centred.moveTop(std::clamp(centred.top(), screen.top(), screen.bottom() + 1 - size.height()));
    return centred;
}

// Each time the viewer opens it comes up beside the window it helps with, so that the user
// can read the help and use the window at once; left to itself the window system put it at the
// screen's left edge, over the window.
void HelpViewer::placeBesideWindow(QWidget *window)
{
    if (!window || !window->isVisible() || !window->screen())
        return;
    const QRect available = window->screen()->availableGeometry();
    // The viewer has no frame before it is first shown; the window's shows what the window
    // system will add.
    const QSize frameMargins = window->frameGeometry().size() - window->geometry().size();
    const QRect frame = placeBeside(window->frameGeometry(), size() + frameMargins, available);
    resize(frame.size() - frameMargins);
    move(frame.topLeft());
}

void HelpViewer::bringUp(QWidget *beside)
{
    if (!isVisible())
        placeBesideWindow(beside ? beside->window()
                                 : parentWidget() ? parentWidget()->window() : nullptr);
    show();
    raise();
    activateWindow();
}

void HelpViewer::showContents()
{
    m_tabs->setCurrentIndex(0);
    openPage(QString::fromLatin1(ContentsPage));
    bringUp();
}

void HelpViewer::showSearch(const QString &keyword)
{
    m_tabs->setCurrentIndex(1);
    m_searchEdit->setText(keyword);
    filterIndex(keyword); // also when the text did not change
    if (currentPage().isEmpty())
        openPage(QString::fromLatin1(ContentsPage));
    bringUp();
    m_searchEdit->setFocus();
    m_searchEdit->selectAll();
}

void HelpViewer::showHowToUse()
{
    showPage(QString::fromLatin1(HowToUsePage));
}

void HelpViewer::showPage(const QString &file, QWidget *beside)
{
    openPage(file);
    bringUp(beside);
    m_browser->setFocus();
}
