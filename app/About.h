// SPDX-License-Identifier: MIT
// TAboutBox: the small modal dialog that presents the maker, with links to its site and mailbox.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class TExplorerButton;
class TUrlLabel;

// Fixed-size, with neither close box nor system menu: BtnClose (or Escape) closes it. The main
// window creates a fresh one for each showing and frees it afterwards; the box keeps no state.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 428;
    static constexpr int ClientHeight = 273;

    explicit TAboutBox(QWidget *parent = nullptr);

    // The banner across the top of the panel, drawn for the program: 400 x 35 logical pixels.
    static QPixmap bannerPixmap(qreal devicePixelRatio = 1.0);

    QFrame *Panel1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label9 = nullptr;
    TUrlLabel *UrlLabel2 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label3 = nullptr;
    TUrlLabel *UrlLabel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label2 = nullptr;
    TExplorerButton *BtnClose = nullptr;

public slots:
    void BtnCloseClick(QObject *sender);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tellAsParagraphs();
};
