// SPDX-License-Identifier: MIT
// The report engine: bands of labels and shapes laid out into stored pages, previewed and printed.
#include "QuickReport.h"

#include "QRPreview.h"
#include "WholeFile.h"

#include <cups/cups.h>

#include <dlfcn.h>

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <cmath>
#include <memory>

#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

namespace {

// What the C library's locale data say: the paper's width and height in millimetres, as
// LC_PAPER holds them; nothing where the locale the environment names is not installed.
std::optional<QSizeF> paperOfLocaleData()
{
    const locale_t paper = ::newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
    if (paper == static_cast<locale_t>(nullptr))
        return std::nullopt;
    // The two items are numbers stored in the pointer's place.
    const auto width = int(reinterpret_cast<std::intptr_t>(::nl_langinfo_l(_NL_PAPER_WIDTH, paper)));
    const auto height
        = int(reinterpret_cast<std::intptr_t>(::nl_langinfo_l(_NL_PAPER_HEIGHT, paper)));
    ::freelocale(paper);
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return QSizeF(width, height);
}

// The locale's name as the environment gives it for LC_PAPER.
QString paperLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"})
        if (const QByteArray value = qgetenv(variable); !value.isEmpty())
            return QString::fromLocal8Bit(value);
    return QStringLiteral("C");
}

} // namespace

QPageSize LocalePaperSize()
{
    if (const std::optional<QSizeF> size = paperOfLocaleData()) {
        const QPageSize::PageSizeId id
            = QPageSize::id(*size, QPageSize::Millimeter, QPageSize::FuzzyMatch);
        return QPageSize(id == QPageSize::Custom ? QPageSize::A4 : id);
    }
    // A locale that is not installed: the countries whose locales use Letter.
    const QString name = paperLocaleName().section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    static const QList<QLocale::Territory> letter {
        QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,      QLocale::Chile,
        QLocale::Colombia,     QLocale::CostaRica, QLocale::Guatemala,   QLocale::Panama,
        QLocale::Philippines,  QLocale::PuertoRico, QLocale::Venezuela,  QLocale::ElSalvador,
        QLocale::Nicaragua,    QLocale::DominicanRepublic,
    };
    const QLocale locale(name);
    return QPageSize(name.contains(QLatin1Char('_')) && letter.contains(locale.territory())
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

void UseLocalePaper(QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setPageSize(LocalePaperSize());
}

QPrinter &CurrentPrinter()
{
    static std::unique_ptr<QPrinter> printer;
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPageOrientation(QPageLayout::Portrait);
        // Qt's own files are A4 whatever the user's country; a printer keeps its own default.
        UseLocalePaper(*printer);
        // The printer talks to the print system through the application's plugins: it must go
        // while the application still exists, not after it at the end of the process.
        qAddPostRoutine([] { printer.reset(); });
    }
    return *printer;
}

void PaintReportPage(QPainter &painter, const TQRPage &page)
{
    painter.save();
    painter.translate(page.offset);
    painter.scale(page.scale, page.scale);
    for (const TQRPageItem &item : page.items) {
        switch (item.kind) {
        case TQRPageItem::Kind::Text: {
            painter.setPen(item.color);
            painter.setFont(item.font);
            int flags = int(item.alignment) | Qt::AlignTop | Qt::TextSingleLine;
            if (!item.clip)
                flags |= Qt::TextDontClip;
            painter.drawText(item.rect, flags, item.text);
            break;
        }
        case TQRPageItem::Kind::Rectangle: {
            // The outline lies inside the box, one unit wide unless made wider, as the designer
            // drew it; the fill is inside the outline.
            const double half = item.penWidth / 2;
            const QRectF outline = item.rect.adjusted(half, half, -half, -half);
            if (item.fill.isValid())
                painter.fillRect(outline, item.fill);
            painter.setPen(
                QPen(item.color, item.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(outline);
            break;
        }
        case TQRPageItem::Kind::Line:
            painter.setPen(QPen(item.color, 1.0, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(item.rect.left(), item.rect.top() + 0.5),
                             QPointF(item.rect.right(), item.rect.top() + 0.5));
            break;
        case TQRPageItem::Kind::Drawing:
            if (item.paint) {
                painter.save();
                item.paint(painter, item.rect);
                painter.restore();
            }
            break;
        }
    }
    painter.restore();
}

// ---- printables

TQRPrintable::TQRPrintable(TQRBand *band)
    : QObject(band)
{
    setFont(QFont(QStringLiteral("Arial")));
}

void TQRPrintable::setFont(const QFont &font)
{
    m_font = font;
    // Sizes are report units: a printer would take points at its own resolution and the page's
    // scale on top, printing such text many times too large. A size in points becomes pixels at
    // 96 per inch, which measure and print alike on the screen and on every printer.
    if (m_font.pixelSize() <= 0 && m_font.pointSizeF() > 0)
        m_font.setPixelSize(std::max(1, int(std::lround(m_font.pointSizeF() * 96.0 / 72.0))));
    // Printed text is unhinted; measuring it unhinted too keeps autosized boxes exact on paper.
    m_font.setHintingPreference(QFont::PreferNoHinting);
    fontChanged();
}

TQRLabel::TQRLabel(TQRBand *band)
    : TQRPrintable(band)
{ }

void TQRLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    adjustBounds();
}

void TQRLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    adjustBounds();
}

void TQRLabel::adjustBounds()
{
    if (!m_autoSize)
        return;
    const QFontMetricsF metrics(m_font);
    const int width = int(std::ceil(metrics.horizontalAdvance(m_caption)));
    const int height = int(std::ceil(metrics.height()));
    QRect bounds = m_geometry;
    if (m_alignment & Qt::AlignRight)
        bounds.setLeft(bounds.left() + bounds.width() - width);
    bounds.setSize(QSize(width, height));
    m_geometry = bounds;
}

void TQRLabel::fontChanged()
{
    m_metrics.reset();
    m_latin1Advances.fill(0);
    m_advances.clear();
    adjustBounds();
}

bool TQRLabel::fits(double room) const
{
    if (!m_metrics) {
        m_metrics.emplace(m_font);
        m_kerningMargin = 0.25 * m_metrics->height();
    }
    // Most captions fit with room to spare: the sum of their characters' advances shows it
    // without shaping the text, where the characters are simple Latin ones (no marks, no
    // joining, no other direction) and the sum leaves a margin wider than any kerning of such
    // text could add. Anything else is measured as a whole.
    qreal sum = 0;
    bool simple = true;
    for (const QChar c : m_caption) {
        const char16_t u = c.unicode();
        if (!(u >= 0x20 && u < 0x300) && u != 0x202F && u != 0x2009) {
            simple = false;
            break;
        }
        if (u < m_latin1Advances.size()) {
            qreal &advance = m_latin1Advances[u];
            if (advance <= 0)
                advance = m_metrics->horizontalAdvance(c);
            sum += advance;
            continue;
        }
        auto advance = m_advances.constFind(u);
        if (advance == m_advances.cend())
            advance = m_advances.insert(u, m_metrics->horizontalAdvance(c));
        sum += *advance;
    }
    if (simple && sum + m_kerningMargin <= room)
        return true;
    return m_metrics->horizontalAdvance(m_caption) <= room;
}

QFont TQRLabel::printFont() const
{
    const double room = m_geometry.width();
    const auto fits = [this, room](const QFont &font) {
        return QFontMetricsF(font).horizontalAdvance(m_caption) <= room;
    };
    if (m_autoSize || m_caption.isEmpty() || this->fits(room))
        return m_font;
    // Sizes are whole pixels where the font was given in pixels (as every report font is),
    // since a painter turns a fractional pixel size into a whole one; otherwise half points.
    QFont font = m_font;
    if (m_font.pixelSize() > 0) {
        for (int pixels = m_font.pixelSize() - 1; pixels > 1; --pixels) {
            font.setPixelSize(pixels);
            if (fits(font))
                break;
        }
    } else {
        for (double points = m_font.pointSizeF() - 0.5; points > 1; points -= 0.5) {
            font.setPointSizeF(points);
            if (fits(font))
                break;
        }
    }
    return font;
}

void TQRLabel::print(TQRPage &page, QPointF origin) const
{
    TQRPageItem item;
    item.kind = TQRPageItem::Kind::Text;
    item.name = objectName();
    item.rect = QRectF(m_geometry).translated(origin);
    item.text = m_caption;
    item.font = printFont();
    item.color = m_color;
    item.alignment = m_alignment & Qt::AlignHorizontal_Mask;
    // The text fits its box; cutting it at the box would only cost a glyph's last sliver where
    // the printer's font measures a hair wider than the screen's.
    item.clip = false;
    page.items.push_back(std::move(item));
}

TQRShape::TQRShape(TQRBand *band)
    : TQRPrintable(band)
{ }

void TQRShape::print(TQRPage &page, QPointF origin) const
{
    TQRPageItem item;
    item.name = objectName();
    item.color = m_color;
    const QRectF box = QRectF(m_geometry).translated(origin);
    if (m_shape == TQRShapeType::qrsHorLine) {
        item.kind = TQRPageItem::Kind::Line;
        const double y = box.top() + std::floor(box.height() / 2);
        item.rect = QRectF(box.left(), y, box.width(), 0);
    } else {
        item.kind = TQRPageItem::Kind::Rectangle;
        item.rect = box;
        item.fill = m_fill;
        item.penWidth = m_penWidth;
    }
    page.items.push_back(std::move(item));
}

TQRSysData::TQRSysData(TQRBand *band)
    : TQRPrintable(band)
{ }

QString TQRSysData::printedText() const
{
    const QDateTime now = m_clock();
    const QLocale locale; // the user's, unless the program chose another
    return m_text + locale.toString(now.date(), QLocale::ShortFormat)
        + QLatin1Char(' ')
        // Formatted from the date-time, so that a zone in the format is the clock's own.
        + locale.toString(now, locale.timeFormat(QLocale::LongFormat));
}

void TQRSysData::print(TQRPage &page, QPointF origin) const
{
    TQRPageItem item;
    item.kind = TQRPageItem::Kind::Text;
    item.name = objectName();
    item.text = printedText();
    item.font = m_font;
    item.color = m_color;
    item.alignment = m_alignment & Qt::AlignHorizontal_Mask;
    const QFontMetricsF metrics(m_font);
    item.rect = QRectF(
        QPointF(m_geometry.topLeft()) + origin,
        QSizeF(std::ceil(metrics.horizontalAdvance(item.text)), std::ceil(metrics.height())));
    page.items.push_back(std::move(item));
}

// ---- bands and the report

TQRBand::TQRBand(TQuickReport *report, TQRBandType type, int height)
    : QObject(report)
    , m_type(type)
    , m_height(height)
{ }

std::vector<TQRPrintable *> TQRBand::printables() const
{
    std::vector<TQRPrintable *> result;
    for (QObject *child : children())
        if (auto *printable = qobject_cast<TQRPrintable *>(child))
            result.push_back(printable);
    return result;
}

TQuickReport::TQuickReport(QObject *parent)
    : QObject(parent)
{ }

TQRBand *TQuickReport::band(TQRBandType type) const
{
    for (QObject *child : children())
        if (auto *b = qobject_cast<TQRBand *>(child); b && b->bandType() == type)
            return b;
    return nullptr;
}

QSizeF TQuickReport::pageAreaOf(const QPrinter &printer)
{
    // A full-page printer paints from the paper's corner; otherwise from the margins'.
    const QPageLayout layout = printer.pageLayout();
    const QRectF area = printer.fullPage() ? layout.fullRect(QPageLayout::Inch)
                                           : layout.paintRect(QPageLayout::Inch);
    return area.size() * ReportUnitsPerInch;
}

void TQuickReport::prepare(TQRPrinter &store)
{
    // The page as the user set it up in Print Setup, landscape included.
    prepare(store, pageAreaOf(CurrentPrinter()));
}

void TQuickReport::fitOnOnePage(TQRPage &page, double contentBottom, double footerHeight,
                                std::size_t footerItems) const
{
    // The bands down to contentBottom are laid out from the top, the footer's items from 0.
    double left = 0;
    double right = 0;
    for (std::size_t i = 0; i < page.items.size(); ++i) {
        const QRectF &r = page.items[i].rect;
        left = i == 0 ? r.left() : std::min(left, r.left());
        right = i == 0 ? r.right() : std::max(right, r.right());
    }
    const double width = page.size.width();
    const double height = page.size.height();
    if (page.items.empty() || width <= 0 || height <= 0)
        return;
    const double scale
        = std::max({1.0, (right - left) / width, (contentBottom + footerHeight) / height});
    // The larger page of the paper's shape that holds it all; its footer at the bottom.
    const double footerTop = height * scale - footerHeight;
    for (std::size_t i = footerItems; i < page.items.size(); ++i)
        page.items[i].rect.translate(0, footerTop);
    page.scale = 1.0 / scale;
    page.offset = QPointF((width - (right - left) / scale) / 2 - left / scale, 0);
}

void TQuickReport::prepare(TQRPrinter &store, QSizeF pageSize)
{
    store.clear();
    try {
        bool printReport = true;
        if (BeforePrint)
            BeforePrint(printReport);
        if (!printReport)
            return;

        TQRBand *const title = band(TQRBandType::rbTitle);
        TQRBand *const header = band(TQRBandType::rbPageHeader);
        TQRBand *const detail = band(TQRBandType::rbDetail);
        TQRBand *const footer = band(TQRBandType::rbPageFooter);
        // The footer sits at the bottom of every page; detail bands stop above it.
        const double footerTop = pageSize.height() - (footer ? footer->height() : 0);

        TQRPage page;
        double y = 0;
        double bodyTop = 0;
        const auto printBand = [this, &page](TQRBand *b, double top) {
            bool printIt = true;
            if (b->BeforePrint)
                b->BeforePrint(printIt);
            if (!printIt)
                return false;
            // Counting needs only the bands' heights, not what they draw.
            if (!m_countingPages)
                for (const TQRPrintable *printable : b->printables())
                    printable->print(page, QPointF(0, top));
            return true;
        };
        const auto flow = [&](TQRBand *b) {
            if (b && printBand(b, y))
                y += b->height();
        };
        const auto startPage = [&](bool first) {
            page = TQRPage {};
            page.size = pageSize;
            y = 0;
            if (first && m_titleBeforeHeader) {
                flow(title);
                flow(header);
            } else {
                flow(header);
                if (first)
                    flow(title);
            }
            bodyTop = y;
        };
        const auto finishPage = [&] {
            if (m_fitToOnePage) {
                // The footer's place is known once the page's scale is.
                const std::size_t footerItems = page.items.size();
                const bool footed = footer && printBand(footer, 0);
                fitOnOnePage(page, y, footed ? footer->height() : 0, footerItems);
            } else if (footer) {
                printBand(footer, footerTop);
            }
            store.addPage(std::move(page));
        };

        startPage(true);
        if (detail && OnNeedData) {
            for (;;) {
                bool moreData = false;
                OnNeedData(moreData);
                if (!moreData)
                    break;
                // A band taller than an empty page still prints, cut at the page's end,
                // rather than asking for new pages for ever.
                if (!m_fitToOnePage && y + detail->height() > footerTop && y > bodyTop) {
                    finishPage();
                    startPage(false);
                }
                flow(detail);
            }
        }
        finishPage();
        // Handlers may have named the report while it was built.
        store.setTitle(m_reportTitle);
    } catch (...) {
        store.clear();
        throw;
    }
}

int TQuickReport::countPages(QSizeF pageSize)
{
    TQRPrinter scratch;
    m_countingPages = true;
    try {
        prepare(scratch, pageSize);
    } catch (...) {
        m_countingPages = false;
        throw;
    }
    m_countingPages = false;
    return scratch.pageCount();
}

void TQuickReport::preview()
{
    preview([] { QRPrinter().showPreview(); });
}

void TQuickReport::preview(const std::function<void()> &show)
{
    TQRPrinter &store = QRPrinter();
    struct Discard
    {
        TQRPrinter &store;
        ~Discard() { store.clear(); }
    } discard {store};
    if (store.pageCount() == 0)
        prepare(store);
    if (store.pageCount() == 0)
        return;
    show();
}

// ---- the printer object

TQRPrinter &QRPrinter()
{
    static TQRPrinter printer;
    return printer;
}

void TQRPrinter::showPreview()
{
    if (m_previewHook) {
        m_previewHook();
        return;
    }
    QDialog dialog;
    dialog.setWindowTitle(QCoreApplication::translate("TQRPrinter", "Print Preview"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new TQRPreview(&dialog);
    view->setPages(this);
    layout->addWidget(view);
    dialog.resize(800, 600);
    dialog.exec();
}

void TQRPrinter::print()
{
    print(CurrentPrinter());
}

namespace {

bool isPrintSystemJob(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
}

// Qt hands a finished job to CUPS but does not look at the answer; a queue that refuses jobs
// would otherwise look like a printed chart.
void checkPrinterReady(const QPrinter &printer)
{
    if (!isPrintSystemJob(printer))
        return;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.printerName());
    if (info.isNull())
        throw EPrintError("printer '" + printer.printerName().toStdString() + "' is not available");
    // A stopped queue holds the job until someone restarts it: the user would wait in vain.
    if (info.state() == QPrinter::Error)
        throw EPrintError("printer '" + printer.printerName().toStdString() + "' is stopped");
}

// libcups is opened when a job has gone to the print system, not at the program's start: it
// and the libraries it needs cost a start-up a seventh of its time. Qt's print support has
// loaded it for the job already, so this finds the same library and the same last error.
struct PrintSystemErrors
{
    ipp_status_t (*lastError)() = nullptr;
    const char *(*lastErrorString)() = nullptr;
};

const PrintSystemErrors &printSystemErrors()
{
    static const PrintSystemErrors errors = [] {
        PrintSystemErrors found;
        if (void *library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL)) {
            found.lastError
                = reinterpret_cast<ipp_status_t (*)()>(dlsym(library, "cupsLastError"));
            found.lastErrorString
                = reinterpret_cast<const char *(*)()>(dlsym(library, "cupsLastErrorString"));
        }
        return found;
    }();
    return errors;
}

void checkJobAccepted(const QPrinter &printer)
{
    if (!isPrintSystemJob(printer))
        return;
    const PrintSystemErrors &errors = printSystemErrors();
    if (!errors.lastError || !errors.lastErrorString)
        throw EPrintError("the print system cannot be asked whether it took the job");
    // The last request of this thread to the print system is the job Qt just submitted.
    if (errors.lastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw EPrintError(std::string("print system refused the job: ")
                          + errors.lastErrorString());
}

} // namespace

void TQRPrinter::paintPages(QPainter &painter, QPagedPaintDevice &device, bool fromMargins) const
{
    const double scaleX = device.logicalDpiX() / ReportUnitsPerInch;
    const double scaleY = device.logicalDpiY() / ReportUnitsPerInch;
    // A page of the whole sheet starts at the paper's corner, which lies up and left of where
    // the device's margins put the painter's origin.
    const QPoint paperCorner = fromMargins
        ? -device.pageLayout().paintRectPixels(device.logicalDpiX()).topLeft()
        : QPoint();
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            painter.end();
            throw EPrintError("the printer could not start a new page");
        }
        painter.save();
        if (m_pages[i].wholeSheet)
            painter.translate(paperCorner);
        painter.scale(scaleX, scaleY);
        PaintReportPage(painter, m_pages[i]);
        painter.restore();
    }
}

// Qt's printer writes its PDF straight into the file and does not notice a failed write: a full
// disk left a truncated file that looked saved. The same pages go through a PDF writer of the
// printer's page, resolution and names into memory instead, and the file is written whole or
// not at all.
void TQRPrinter::printToPdfFile(QPrinter &printer)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        QPainter painter;
        if (!painter.begin(&writer))
            throw EPrintError("the PDF could not be started");
        paintPages(painter, writer, true);
        painter.end();
    }
    const QString fileName = printer.outputFileName();
    if (const QString reason = WriteWholeFile(fileName, pdf.data()); !reason.isEmpty())
        throw EFileWriteError(fileName, reason);
}

void TQRPrinter::print(QPrinter &printer)
{
    if (m_pages.empty())
        throw EPrintError("no pages to print");
    if (m_jobStartHook)
        m_jobStartHook(printer);
    checkPrinterReady(printer);
    // The print system names the job after it (a PDF printer names its file so), and a PDF
    // carries it as its title.
    printer.setDocName(m_title);
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        printToPdfFile(printer);
        return;
    }

    QPainter painter;
    if (!painter.begin(&printer))
        throw EPrintError("the printer could not start the job");
    paintPages(painter, printer, !printer.fullPage());
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error)
        throw EPrintError("the printer failed while printing");
    checkJobAccepted(printer);
}
