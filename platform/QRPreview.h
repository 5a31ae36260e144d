// SPDX-License-Identifier: MIT
// TQRPreview: the scrolling control that shows one stored report page at a zoom.
#pragma once

#include <QAbstractScrollArea>
#include <QSize>

class TQRPrinter;

/// Draws one page of a page store (the engine's QRPrinter() unless told otherwise) on a grey
/// desk, at Zoom percent of its size at 96 pixels per inch. The fit operations pick the zoom
/// that shows the whole page or its full width, and keep fitting when the control is resized,
/// until Zoom is set. Keys are left to the window: it decides what paging and arrows do.
class TQRPreview : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit TQRPreview(QWidget *parent = nullptr);

    void setPages(const TQRPrinter *pages);
    const TQRPrinter *pages() const { return m_pages; }

    /// The page shown, 1-based. A number outside 1 .. the page count, or the current one, does
    /// nothing; a new number shows that page from its top left corner.
    int PageNumber() const { return m_pageNumber; }
    void setPageNumber(int number);

    /// Percent of the page's size at 96 pixels per inch; setting it ends a fit mode.
    int Zoom() const { return m_zoom; }
    void setZoom(int percent);

    /// Fit the whole page into the control, and keep doing so on resize.
    void ZoomToFit();
    /// Fit the page's width into the control, and keep doing so on resize.
    void ZoomToWidth();

    /// Scroll positions in pixels; assignments are clamped to the scroll range.
    int HorzScrollBarPosition() const;
    void setHorzScrollBarPosition(int position);
    int VertScrollBarPosition() const;
    void setVertScrollBarPosition(int position);

    /// The grey border around the page, in pixels.
    static constexpr int DeskMargin = 10;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Fit { None, WholePage, PageWidth };

    QSizeF pageSize() const;
    QSize zoomedPageSize() const;
    void applyFit();
    void updateScrollBars();

    const TQRPrinter *m_pages = nullptr;
    int m_pageNumber = 1;
    int m_zoom = 100;
    Fit m_fit = Fit::None;
};
