// SPDX-License-Identifier: MIT
// The report engine: bands of labels and shapes laid out into stored pages, previewed and printed.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class TQRBand;
class TQRPrinter;

/// The application's one printer. Every print job goes to it; Print Setup changes it through
/// Qt's print dialog. Without any printer installed it writes PDF files, on the paper of the
/// user's locale (UseLocalePaper).
QPrinter &CurrentPrinter();

/// The paper that the user's locale uses (its LC_PAPER, as LC_ALL, LC_PAPER and LANG name it
/// now): Letter in the United States, Canada and the other countries that use it, A4 elsewhere.
QPageSize LocalePaperSize();

/// Puts a printer that writes PDF files (no print system behind it, which would give the
/// printer's own default paper) on LocalePaperSize(); leaves a printer of the print system as
/// it is.
void UseLocalePaper(QPrinter &printer);

/// A print job that could not be started, sent or accepted by the print system.
class EPrintError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A document that could not be written to its file (a PDF): which file, and why in the words of
/// the system ("No space left on device"). No file is left half written: the old one (or none)
/// stays as it was.
class EFileWriteError : public EPrintError
{
public:
    EFileWriteError(const QString &file, const QString &reason)
        : EPrintError("cannot write " + file.toStdString() + ": " + reason.toStdString())
        , m_file(file)
        , m_reason(reason)
    { }

    QString file() const { return m_file; }
    QString reason() const { return m_reason; }

private:
    QString m_file;
    QString m_reason;
};

/// Reports are laid out in units of 1/96 inch, the pixels the reports were designed in.
inline constexpr double ReportUnitsPerInch = 96.0;

enum class TQRBandType { rbTitle, rbPageHeader, rbDetail, rbPageFooter };
enum class TQRShapeType { qrsRectangle, qrsHorLine };
enum class TQRSysDataType { qrsDateTime };

/// One drawing command of a built page, in report units from the page area's top left.
struct TQRPageItem
{
    enum class Kind { Text, Rectangle, Line, Drawing };
    Kind kind = Kind::Text;
    QString name; ///< the objectName of the printable that made it
    QRectF rect; ///< text: its box; rectangle: the outline; line: from topLeft to topRight
    QString text;
    QFont font;
    QColor color = Qt::black;
    QColor fill; ///< rectangle: its inside, or none where invalid
    double penWidth = 1.0; ///< rectangle: the outline's width, inside the box
    Qt::Alignment alignment = Qt::AlignLeft;
    bool clip = false; ///< the text is cut at its box (labels shrink their text to fit instead)
    /// Drawing: paints itself into `rect` on a painter in report units (a chart, a picture).
    std::function<void(QPainter &painter, const QRectF &rect)> paint;
};

/// A built page: its size in report units and what is drawn on it. The items are laid out in
/// report units too; `scale` and `offset` place that layout on the page (a report fitted to one
/// page is drawn smaller and centred): a point p of the layout lands at offset + scale * p.
struct TQRPage
{
    QSizeF size;
    std::vector<TQRPageItem> items;
    double scale = 1.0;
    QPointF offset;
    /// `size` is the whole sheet, margins included, rather than the printer's page area: the
    /// preview shows the paper's edges, and printing places the page from the paper's corner.
    bool wholeSheet = false;
};

/// Draws a built page on any painter whose coordinates are report units (the preview scales
/// the painter by the zoom, printing by the printer's resolution).
void PaintReportPage(QPainter &painter, const TQRPage &page);

/// Something a band prints: a label, a shape or a system data field. Its geometry is in report
/// units relative to the band's top left.
class TQRPrintable : public QObject
{
    Q_OBJECT

public:
    explicit TQRPrintable(TQRBand *band);

    QRect geometry() const { return m_geometry; }
    void setGeometry(const QRect &geometry) { m_geometry = geometry; }
    int left() const { return m_geometry.left(); }
    int top() const { return m_geometry.top(); }

    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }

    /// Adds this printable's drawing to `page`, the band's top left being at `origin`.
    virtual void print(TQRPage &page, QPointF origin) const = 0;

protected:
    virtual void fontChanged() { }

    QRect m_geometry;
    QFont m_font;
    QColor m_color = Qt::black;
};

/// A text. With AutoSize on (the default) the label takes the size of its caption whenever the
/// caption or font changes; a right-aligned label keeps its right edge, others their left edge.
/// A fixed-size label keeps its box: a caption wider than the box prints in a smaller size of
/// the same font, the largest that fits, so that no character is ever cut off.
class TQRLabel : public TQRPrintable
{
    Q_OBJECT

public:
    explicit TQRLabel(TQRBand *band);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }

    void print(TQRPage &page, QPointF origin) const override;

    /// The font the caption prints in: the label's own, or for a fixed-size label whose caption
    /// is wider than its box the largest smaller size of it in which the caption fits.
    QFont printFont() const;

protected:
    void fontChanged() override;

private:
    void adjustBounds();
    /// Whether the caption fits `room` in the label's own font.
    bool fits(double room) const;

    QString m_caption;
    // The own font's metrics and the advances of the characters met so far: a schedule prints
    // tens of thousands of cells in one label, whose captions are mostly digits.
    mutable std::optional<QFontMetricsF> m_metrics;
    mutable qreal m_kerningMargin = 0;
    mutable std::array<qreal, 256> m_latin1Advances {}; // 0 until measured
    mutable QHash<char16_t, qreal> m_advances;
    bool m_autoSize = true;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};

/// An outlined rectangle, transparent inside unless it has a fill, or a horizontal rule across
/// the middle of its box.
class TQRShape : public TQRPrintable
{
    Q_OBJECT

public:
    explicit TQRShape(TQRBand *band);

    TQRShapeType shape() const { return m_shape; }
    void setShape(TQRShapeType shape) { m_shape = shape; }
    /// The rectangle's inside; an invalid colour (the default) leaves it transparent.
    QColor fill() const { return m_fill; }
    void setFill(const QColor &fill) { m_fill = fill; }
    /// The rectangle's outline in report units, drawn inside its box (default 1).
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width) { m_penWidth = width; }

    void print(TQRPage &page, QPointF origin) const override;

private:
    TQRShapeType m_shape = TQRShapeType::qrsRectangle;
    QColor m_fill;
    int m_penWidth = 1;
};

/// A field the engine fills when it prints: the date and time the page was built, after the
/// prefix Text, as the default locale (the user's) writes them: short date, a blank, long time. It
/// takes the size of its text, keeping its left edge.
class TQRSysData : public TQRPrintable
{
    Q_OBJECT

public:
    explicit TQRSysData(TQRBand *band);

    TQRSysDataType data() const { return m_data; }
    void setData(TQRSysDataType data) { m_data = data; }
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }

    /// The clock the field reads; tests set a fixed one.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    /// The text the field prints now.
    QString printedText() const;

    void print(TQRPage &page, QPointF origin) const override;

private:
    TQRSysDataType m_data = TQRSysDataType::qrsDateTime;
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
};

class TQuickReport;

/// A horizontal strip of the report, as wide as the page, holding printables. Its BeforePrint
/// handler runs each time the band is about to print and may answer false to leave it out.
class TQRBand : public QObject
{
    Q_OBJECT

public:
    TQRBand(TQuickReport *report, TQRBandType type, int height);

    TQRBandType bandType() const { return m_type; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }

    std::function<void(bool &PrintBand)> BeforePrint;

    /// The band's printables in the order they were created.
    std::vector<TQRPrintable *> printables() const;

private:
    TQRBandType m_type;
    int m_height;
};

/// A report: a title, a page header, a detail band printed once for every row the data request
/// supplies, and a page footer at the bottom of every page. Building it fills the engine's page
/// store (QRPrinter()); previewing builds, calls the preview hook and then discards the pages.
class TQuickReport : public QObject
{
    Q_OBJECT

public:
    explicit TQuickReport(QObject *parent = nullptr);

    /// On the first page the title band comes before the page header (on by default).
    bool titleBeforeHeader() const { return m_titleBeforeHeader; }
    void setTitleBeforeHeader(bool on) { m_titleBeforeHeader = on; }
    /// The orientation the report was designed in. Pages follow the printer's orientation,
    /// which the user chooses in Print Setup and which starts as portrait.
    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }

    /// The name of the report: the print job and the printed document are named after it
    /// (empty: the job has no name). Handlers may set it while the pages are built.
    QString reportTitle() const { return m_reportTitle; }
    void setReportTitle(const QString &title) { m_reportTitle = title; }

    /// Off (the default): the detail bands go on as many pages as they need. On: the whole
    /// report prints on one page. Where its bands are wider or taller than the page area, it is
    /// laid out on a larger page of the same shape and drawn scaled down to the page area; its
    /// printables are centred across the page, and the page footer stays at the bottom.
    bool fitToOnePage() const { return m_fitToOnePage; }
    void setFitToOnePage(bool on) { m_fitToOnePage = on; }

    /// Runs once before the pages are built; answering false builds nothing.
    std::function<void(bool &PrintReport)> BeforePrint;
    /// Asked before every detail band; answering false ends the data.
    std::function<void(bool &MoreData)> OnNeedData;

    /// Builds the pages into `store` (emptied first) on the page area of the current printer, in
    /// the printer's paper size and orientation.
    void prepare(TQRPrinter &store);
    /// Builds the pages on a page area of `pageSize` report units.
    void prepare(TQRPrinter &store, QSizeF pageSize);
    /// The number of pages that prepare(store, pageSize) builds, found in the same run of the
    /// bands and handlers (the page breaks follow the bands' heights) without drawing them.
    int countPages(QSizeF pageSize);

    /// Builds the pages into QRPrinter() unless it holds some already, calls the preview hook
    /// and discards the pages when the hook returns, also when building or the hook failed.
    void preview();
    /// The same with `show` in place of the preview hook: a window shows the preview of its own
    /// report itself, as a dialog it owns.
    void preview(const std::function<void()> &show);

    /// The page area of `printer` in report units: the paper less the printer's margins.
    static QSizeF pageAreaOf(const QPrinter &printer);

private:
    TQRBand *band(TQRBandType type) const;

    void fitOnOnePage(TQRPage &page, double contentBottom, double footerHeight,
                      std::size_t footerItems) const;

    bool m_titleBeforeHeader = true;
    bool m_countingPages = false;
    bool m_fitToOnePage = false;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QString m_reportTitle;
};

/// The engine's printer object: the store of built pages, the preview hook and the print
/// operation.
class TQRPrinter
{
public:
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /// The page numbered `number`, 1 .. pageCount().
    const TQRPage &page(int number) const { return m_pages.at(number - 1); }
    TQRPage &page(int number) { return m_pages.at(number - 1); }
    void addPage(TQRPage page) { m_pages.push_back(std::move(page)); }
    /// Empties the store, its title included.
    void clear()
    {
        m_pages.clear();
        m_title.clear();
    }

    /// The name of the stored document (the report's title when it was built): the print job
    /// and the printed document carry it.
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }

    /// Replaces the engine's own preview window; empty: the engine's plain preview dialog.
    void setPreviewHook(std::function<void()> hook) { m_previewHook = std::move(hook); }
    void showPreview();

    /// Sends all stored pages, in order, to the current printer as one job named after the
    /// store's title, without a dialog. Raises EPrintError when the printer or the print system
    /// refuses the job. A printer that writes a PDF file writes it whole or not at all: it raises
    /// EFileWriteError where the file cannot be written, and leaves the old file (or none).
    void print();
    void print(QPrinter &printer);

    /// Runs with the printer just before every print job starts, for last choices such as the
    /// file a PDF goes to; empty: none. What it raises ends the job before it starts.
    void setJobStartHook(std::function<void(QPrinter &)> hook) { m_jobStartHook = std::move(hook); }

private:
    // `fromMargins`: the device's painter starts at its page layout's margins, not at the
    // paper's corner.
    void paintPages(QPainter &painter, QPagedPaintDevice &device, bool fromMargins) const;
    void printToPdfFile(QPrinter &printer);

    std::vector<TQRPage> m_pages;
    QString m_title;
    std::function<void()> m_previewHook;
    std::function<void(QPrinter &)> m_jobStartHook;
};

/// The engine's one printer object.
TQRPrinter &QRPrinter();
