// SPDX-License-Identifier: MIT
// A paint device that keeps every text drawn on it with where it was drawn, so that a test can
// read what a chart or a page says without reading pixels.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

namespace ratemesh::test {

struct RecordedText
{
    QString text;
    QPointF at; ///< the baseline's start, in the painter's device coordinates
};

class TextRecordingEngine : public QPaintEngine
{
public:
    TextRecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &changed) override
    {
        if (changed.state() & QPaintEngine::DirtyTransform)
            m_transform = changed.transform();
    }
    // Only the texts matter: the shapes are left undrawn.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }
    void drawPath(const QPainterPath &) override { }
    void drawRects(const QRectF *, int) override { }
    void drawLines(const QLineF *, int) override { }
    void drawEllipse(const QRectF &) override { }
    void drawPoints(const QPointF *, int) override { }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        texts.push_back({item.text(), m_transform.map(p)});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<RecordedText> texts;

private:
    QTransform m_transform;
};

/// A device of `width` x `height` units at 96 dots per inch.
class TextRecordingDevice : public QPaintDevice
{
public:
    TextRecordingDevice(int width, int height)
        : m_width(width)
        , m_height(height)
    {
    }

    QPaintEngine *paintEngine() const override { return &m_engine; }
    const std::vector<RecordedText> &texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
            return m_width * 254 / 960;
        case PdmHeightMM:
            return m_height * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    int m_width;
    int m_height;
    mutable TextRecordingEngine m_engine;
};

} // namespace ratemesh::test
