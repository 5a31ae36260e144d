// SPDX-License-Identifier: MIT
// Pictures of the windows and of a printed page in one language, for a person to look at:
//     window_screenshots <folder> [de|fr|en]
// (cmake --build --preset test --target window_screenshots; runs headless on the offscreen
// platform). Writes main.png, schedule.png, compare.png, about.png, change.png, preview.png and
// the printed pages chart-page.png and schedule-page-1.png.
#include "About.h"
#include "ChangeDialog.h"
#include "ChangesList.h"
#include "ExplorerButton.h"
#include "CompareWindow.h"
#include "InfoMessage.h"
#include "Main.h"
#include "PaymentPlansPanel.h"
#include "Preview.h"
#include "QRPreview.h"
#include "QuickReport.h"
#include "ScheduleWindow.h"
#include "Translations.h"
#include "WindowTexts.h"

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Set once in main before the first picture is taken; save and savePages build their paths from
// it.
QString folder;

// Runs the pending events first, so that queued layout and paint work is done before the widget is
// grabbed. A picture that can't be written is reported on stderr and the run goes on.
void save(QWidget *w, const char *name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(QLatin1String(name));
    if (!w->grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// The pages of the report being previewed, drawn as the preview draws them.
void savePages(const char *base, int count)
{
    // Page numbers start at 1, and count is an upper limit: a report with fewer pages gives fewer
    // files.
    for (int n = 1; n <= std::min(count, QRPrinter().pageCount()); ++n) {
        const TQRPage &page = QRPrinter().page(n);
        // Two pixels per page unit for sharper text, matched by the painter's first scale: a 600
        // by 800 page gives a 1200 by 1600 image.
        QImage image(page.size.toSize() * 2, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(2, 2);
        // The offset comes before the page's own scale, so that scale doesn't shrink it. With
        // offset 20 and scale 0.5, an item at x = 10 lands on pixel (20 + 10 * 0.5) * 2 = 50.
        painter.translate(page.offset);
        painter.scale(page.scale, page.scale);
        for (const TQRPageItem &item : page.items) {
            switch (item.kind) {
            case TQRPageItem::Kind::Text:
                painter.setFont(item.font);
                painter.setPen(item.color);
                painter.drawText(item.rect, int(item.alignment), item.text);
                break;
            case TQRPageItem::Kind::Rectangle:
                painter.setPen(QPen(item.color, item.penWidth));
                // An invalid fill means outline only; setting NoBrush also clears the brush left
                // by an earlier item.
                painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : Qt::NoBrush);
                painter.drawRect(item.rect);
                break;
            case TQRPageItem::Kind::Line:
                painter.setPen(QPen(item.color, item.penWidth));
                // A line is the top edge of its rectangle; the height plays no part.
                painter.drawLine(item.rect.topLeft(), item.rect.topRight());
                break;
            case TQRPageItem::Kind::Drawing:
                if (item.paint)
                    item.paint(painter, item.rect);
                break;
            }
        }
        painter.end();
        image.save(
            QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(base)).arg(n)));
    }
}

using windowtexts::whileModal;

} // namespace

int main(int argc, char **argv)
{
    // Has to precede the QApplication, which picks its platform plugin when constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_screenshots <folder> [de|fr|en]\n");
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    InstallTranslations(argc > 2 ? QString::fromLatin1(argv[2]) : UiLanguage());
    SetInfoMessageHook([](const QString &text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    // Discard is answered at once, so closing a changed schedule needs no user.
    TfrmSchedule::setCloseQuestion(
        [](QWidget *, const QString &) { return TfrmSchedule::CloseAnswer::Discard; });

    TfrmMain window;
    frmMain = &window;
    window.show();
    QTest::qWaitForWindowExposed(&window);
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    save(&window, "main.png");
    window.mnuHelpDisclaimClick(nullptr);
    save(&window, "main-disclaimer.png");
    window.btnAgreeClick(nullptr);

    // The click doesn't return while the preview is modal. whileModal's timer fires inside that
    // nested event loop, runs the lambda and closes the preview, which lets main go on. The pages
    // are drawn in the lambda, while their report is still being previewed.
    whileModal([&] { QTest::mouseClick(window.btnPrint, Qt::LeftButton); },
               [](QWidget *preview) {
                   save(preview, "chart-preview.png");
                   savePages("chart-page", 1);
               });

    TfrmSchedule *s = window.openSchedule(4, 6);
    s->btnPlans->click();
    LoanChanges changes;
    changes.List.push_back({LoanChangeKind::LumpSum, {2028, 1, 31}, 500'000, 0});
    s->lstChanges->setChanges(changes);
    // Keeps the event loop running for 50 ms, so timers and repaints due after the change can run
    // before the grab.
    QTest::qWait(50);
    save(s, "schedule.png");
    whileModal([s] { s->btnPrintClick(); },
               [](QWidget *preview) {
                   save(preview, "schedule-preview.png");
                   savePages("schedule-page", 2);
               });
    {
        // Opened with show, which returns at once, so no whileModal is needed; the block destroys
        // the dialog before the next window opens.
        ChangeDialog dialog(LoanChange {}, {}, s);
        dialog.show();
        save(&dialog, "change.png");
    }
    window.openSchedule(3, 6);
    s->mnuFileCompareClick();
    // Found by type among the main window's descendants. They share one file name, so with several
    // the last one found remains.
    for (auto *compare : window.findChildren<TfrmCompare *>())
        save(compare, "compare.png");
    {
        TAboutBox about;
        about.show();
        save(&about, "about.png");
    }
    return 0;
}
