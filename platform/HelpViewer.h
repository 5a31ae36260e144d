// SPDX-License-Identifier: MIT
// HelpViewer: the program's own help window over HTML pages compiled into the program.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;

// A window with the page on the right and, on the left, a Contents tab (the pages linked from
// the contents page, in its order) and a Search tab (the keywords of every page, narrowed to
// those that start with what the user types). Each page names its keywords in
// <meta name="keywords" content="one; two; ...">.
//
// One viewer serves a window: forWindow() finds it or creates it as a child window, so it
// closes with the program and never keeps the program running on its own.
class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    struct Page
    {
        QString file; // file name inside the root folder, e.g. "modes.html"
        QString title;
        QStringList keywords;
    };
    struct IndexEntry
    {
        QString keyword;
        QString file;
        QString label; // as listed: the keyword, with the page title when it has several pages
    };

    static constexpr const char *ContentsPage = "index.html";
    static constexpr const char *HowToUsePage = "usinghelp.html";

    // root: the folder of the pages, for example ":/help".
    explicit HelpViewer(const QString &root, QWidget *parent = nullptr);

    // The viewer that belongs to the given window, created on first use.
    static HelpViewer *forWindow(QWidget *owner, const QString &root);

    // The three ways in: the contents, the keyword search starting at the given keyword (the
    // empty keyword lists them all), and the page on using this viewer. Each shows and raises
    // the window. A missing page leaves the browser empty rather than failing.
    void showContents();
    void showSearch(const QString &keyword);
    void showHowToUse();
    /// Opens `file` with the focus in the page; a viewer that was closed comes up beside
    /// `beside` (one of the owner's own windows, a schedule say), or beside the owner.
    void showPage(const QString &file, QWidget *beside = nullptr);

    // Shows one page, by file name within the root.
    void openPage(const QString &file);

    QString root() const { return m_root; }
    QString currentPage() const; // file name of the page shown, empty when none
    const QList<Page> &pages() const { return m_pages; }
    const QList<IndexEntry> &index() const { return m_index; }

    QTabWidget *tabs() const { return m_tabs; }
    QListWidget *contentsList() const { return m_contents; }
    QLineEdit *searchEdit() const { return m_searchEdit; }
    QListWidget *indexList() const { return m_indexList; }
    QTextBrowser *browser() const { return m_browser; }

    // The keywords that start with the text (case does not matter), in index order.
    QStringList matchingLabels(const QString &text) const;

    // Where the viewer's window frame of the given size opens for an owner window whose frame
    // is `owner`, within the `screen` area that windows may take: beside the owner, on its right
    // or else on its left, level with its top, narrowed down to two thirds of its width where a
    // side has that much room; where neither has, centred on the owner. Always inside the
    // screen area, shrunk to it when larger.
    static QRect placeBeside(const QRect &owner, QSize size, const QRect &screen);

protected:
    // Escape closes the viewer, from wherever in it the focus is, as it closes the program's
    // other secondary windows.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void loadPages();
    void buildContents();
    void buildIndex();
    void filterIndex(const QString &text);
    void openIndexItem(QListWidgetItem *item);
    void openFirstMatch();
    void bringUp(QWidget *beside = nullptr);
    void placeBesideWindow(QWidget *window);
    QString pageUrl(const QString &file) const;

    QString m_root;
    QList<Page> m_pages;
    QList<IndexEntry> m_index;
    QTabWidget *m_tabs = nullptr;
    QListWidget *m_contents = nullptr;
    QLineEdit *m_searchEdit = nullptr;
    QListWidget *m_indexList = nullptr;
    QTextBrowser *m_browser = nullptr;
};
