// SPDX-License-Identifier: MIT
// TQRPaymentChart: the printed chart of the loan grid with its title, inputs and disclaimer.
#include "Qrchart.h"

#include "ArialFont.h"
#include "ChartSource.h"
#include "CoreText.h"
#include "Formatters.h"
#include "LoanGrid.h"
#include "NumberFormat.h"

#include <array>

int ChartRow = 0;
TQRPaymentChart *QRPaymentChart = nullptr;

namespace {

// Printed in the title block; the same site the program's internet commands open.
const char *const WebAddress = "www.millbranch.example";

const QColor WindowText = Qt::black;
// Light enough for black text to read on it and for a laser printer's grey dither to stay
// even; dark enough to show on paper as a band.
const QColor YourLoanBand(0xdd, 0xdd, 0xdd);

TQRLabel *makeLabel(TQRBand *band, const char *name, int x, int y, const QFont &font,
                    const QString &caption, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *label = new TQRLabel(band);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(alignment);
    label->setGeometry(QRect(x, y, 0, 0));
    label->setFont(font);
    label->setColor(WindowText);
    label->setCaption(caption);
    return label;
}

// A right-aligned caption that keeps its right edge at `right` whatever text it gets.
TQRLabel *makeRightLabel(TQRBand *band, const char *name, int right, int y, const QFont &font)
{
    auto *label = new TQRLabel(band);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight);
    label->setGeometry(QRect(right, y, 0, 0));
    label->setFont(font);
    label->setColor(WindowText);
    return label;
}

TQRLabel *makeFixedLabel(TQRBand *band, const char *name, const QRect &box, const QFont &font,
                         Qt::Alignment alignment)
{
    auto *label = new TQRLabel(band);
    label->setObjectName(QLatin1String(name));
    label->setAutoSize(false);
    label->setAlignment(alignment);
    label->setGeometry(box);
    label->setFont(font);
    return label;
}

TQRShape *makeShape(TQRBand *band, const char *name, TQRShapeType shape, const QRect &box)
{
    auto *item = new TQRShape(band);
    item->setObjectName(QLatin1String(name));
    item->setShape(shape);
    item->setGeometry(box);
    return item;
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

std::string ChartCurrencyText(double value, const NumberFormat &format)
{
    const bool negative = value < 0;
    return PlaceCurrency(FormatGeneral(negative ? -value : value, 15, format), negative, format);
}

TQRPaymentChart::TQRPaymentChart(ChartSource *source, QObject *parent)
    : QObject(parent)
    , m_source(source)
{
    setObjectName(QStringLiteral("QRPaymentChart"));

    Rep = new TQuickReport(this);
    Rep->setObjectName(QStringLiteral("Rep"));
    Rep->setTitleBeforeHeader(true);
    Rep->setOrientation(QPageLayout::Portrait);
    // The chart is one page on any paper: smaller where the paper is, centred on it.
    Rep->setFitToOnePage(true);
    Rep->BeforePrint = [this](bool &printReport) { RepBeforePrint(printReport); };
    Rep->OnNeedData = [this](bool &moreData) { RepNeedData(moreData); };

    // The title block: the chart's name and a few words about its maker.
    Title = new TQRBand(Rep, TQRBandType::rbTitle, 282);
    Title->setObjectName(QStringLiteral("Title"));
    Title->BeforePrint = [this](bool &printBand) {
        TitleBeforePrint(printBand);
        // The print job and the PDF are named as the chart is titled.
        Rep->setReportTitle(lblTitle->caption());
    };
    lblTitle = makeFixedLabel(Title, "lblTitle", QRect(127, 60, 520, 32), ArialFont(27, true),
                              Qt::AlignHCenter);
    lblTitle->setCaption(tr("Chart of Monthly Payments"));
    QRLabel5 = makeLabel(Title, "QRLabel5", 242, 94, ArialFont(16, true),
                         tr("Compliments of Millbranch Software"));
    QRLabel7 = makeLabel(Title, "QRLabel7", 88, 142, ArialFont(12, true),
                         tr("About Millbranch Software"));
    QRLabel2 = makeLabel(Title, "QRLabel2", 88, 160, ArialFont(12),
                         tr("Millbranch Software writes financial calculators, "
                            "spreadsheets and small business programs for banks,"));
    QRLabel11 = makeLabel(Title, "QRLabel11", 88, 175, ArialFont(12),
                          tr("credit unions, realtors and lenders, who give them to "
                             "their customers to plan and compare loans."));
    QRLabel9 = makeLabel(Title, "QRLabel9", 88, 206, ArialFont(12),
                         tr("To see more of our work, visit us at"));
    QRLabel6 = makeLabel(Title, "QRLabel6", 282, 206, ArialFont(12, true),
                         QString::fromLatin1(WebAddress));
    QRLabel1 = makeLabel(Title, "QRLabel1", 451, 206, ArialFont(12),
                         tr("and download our other free calculators."));
    QRLabel8 = makeLabel(Title, "QRLabel8", 88, 222, ArialFont(12),
                         tr("Our clients put these calculators on their own web "
                            "sites and in their offices, so that the people they"));
    QRLabel10 = makeLabel(Title, "QRLabel10", 88, 237, ArialFont(12),
                          tr("serve can weigh a loan before they sign for it."));

    // The inputs of the current mode, between two rules.
    PageHeader = new TQRBand(Rep, TQRBandType::rbPageHeader, 75);
    PageHeader->setObjectName(QStringLiteral("PageHeader"));
    PageHeader->BeforePrint = [this](bool &printBand) { PageHeaderBeforePrint(printBand); };
    QRShape3 = makeShape(PageHeader, "QRShape3", TQRShapeType::qrsHorLine, QRect(23, 3, 735, 4));
    lbl1 = makeRightLabel(PageHeader, "lbl1", 178, 17, ArialFont(13));
    lbl2 = makeRightLabel(PageHeader, "lbl2", 426, 17, ArialFont(13));
    lbl3 = makeRightLabel(PageHeader, "lbl3", 613, 17, ArialFont(13));
    lblOne = makeLabel(PageHeader, "lblOne", 183, 17, ArialFont(13, true), QString());
    lblTwo = makeLabel(PageHeader, "lblTwo", 432, 17, ArialFont(13, true), QString());
    lblThree = makeLabel(PageHeader, "lblThree", 619, 17, ArialFont(13, true), QString());
    QRShape4 = makeShape(PageHeader, "QRShape4", TQRShapeType::qrsHorLine, QRect(23, 46, 735, 4));

    // One grid row: eight boxes side by side, each with its cell text centred.
    Detail = new TQRBand(Rep, TQRBandType::rbDetail, 24);
    Detail->setObjectName(QStringLiteral("Detail"));
    struct Column
    {
        const char *shape;
        int boxX;
        int boxWidth;
        const char *label;
        int labelX;
    };
    static constexpr std::array<Column, 8> columns {{
        {"QRShape1", 42, 90, "lblColumn1", 46},
        {"QRShape5", 133, 85, "lblColumn2", 134},
        {"QRShape6", 219, 85, "lblColumn3", 220},
        {"QRShape7", 305, 85, "lblColumn4", 306},
        {"QRShape10", 391, 85, "lblColumn5", 393},
        {"QRShape11", 477, 85, "lblColumn6", 479},
        {"QRShape8", 563, 85, "lblColumn7", 565},
        {"QRShape9", 649, 86, "lblColumn8", 651},
    }};
    std::array<TQRShape *, 8> boxes {};
    std::array<TQRLabel *, 8> cells {};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        boxes[c] = makeShape(Detail, columns[c].shape, TQRShapeType::qrsRectangle,
                             QRect(columns[c].boxX, 0, columns[c].boxWidth, 22));
        cells[c] = makeFixedLabel(Detail, columns[c].label, QRect(columns[c].labelX, 3, 82, 15),
                                  ArialFont(12), Qt::AlignHCenter);
    }
    QRShape1 = boxes[0];
    QRShape5 = boxes[1];
    QRShape6 = boxes[2];
    QRShape7 = boxes[3];
    QRShape10 = boxes[4];
    QRShape11 = boxes[5];
    QRShape8 = boxes[6];
    QRShape9 = boxes[7];
    lblColumn1 = cells[0];
    lblColumn2 = cells[1];
    lblColumn3 = cells[2];
    lblColumn4 = cells[3];
    lblColumn5 = cells[4];
    lblColumn6 = cells[5];
    lblColumn7 = cells[6];
    lblColumn8 = cells[7];

    // The disclaimer and the time of printing.
    PageFooter = new TQRBand(Rep, TQRBandType::rbPageFooter, 109);
    PageFooter->setObjectName(QStringLiteral("PageFooter"));
    QRShape2 = makeShape(PageFooter, "QRShape2", TQRShapeType::qrsHorLine, QRect(23, 2, 735, 4));
    QRLabel34 = makeLabel(PageFooter, "QRLabel34", 79, 9, ArialFont(11),
                          tr("NOTE:  The calculations performed by Ratemesh 32 are "
                             "approximate and provided solely for your interactive"));
    QRLabel41
        = makeLabel(PageFooter, "QRLabel41", 79, 24, ArialFont(11),
                    tr("entertainment.  While effort was made to ensure the accuracy of these "
                       "calculations, there is NO WARRANTY, expressed or implied,"));
    QRLabel36
        = makeLabel(PageFooter, "QRLabel36", 79, 38, ArialFont(11),
                    tr("for the accuracy or applicability of this information to your "
                       "particular financial question.  Please check with your own financial"));
    QRLabel40 = makeLabel(PageFooter, "QRLabel40", 79, 53, ArialFont(11),
                          tr("advisor before making any loan decision."));
    QRDateTime = new TQRSysData(PageFooter);
    QRDateTime->setObjectName(QStringLiteral("QRDateTime"));
    QRDateTime->setData(TQRSysDataType::qrsDateTime);
    QRDateTime->setText(tr("Printed at "));
    QRDateTime->setAlignment(Qt::AlignHCenter);
    QRDateTime->setGeometry(QRect(318, 79, 0, 0));
    QRDateTime->setFont(ArialFont(11));
    QRDateTime->setColor(WindowText);
}

TQRPaymentChart::~TQRPaymentChart()
{
    if (QRPaymentChart == this)
        QRPaymentChart = nullptr;
}

void TQRPaymentChart::RepBeforePrint(bool &)
{
    ChartRow = 0;
}

void TQRPaymentChart::TitleBeforePrint(bool &)
{
    if (!m_source)
        return;
    if (const CalcModeInfo *mode = FindCalcMode(m_source->calcMode()))
        lblTitle->setCaption(QString::fromStdString(CoreText("CalcModes", mode->chartTitle)));
}

void TQRPaymentChart::PageHeaderBeforePrint(bool &)
{
    if (!m_source)
        return;
    const NumberFormat format = m_source->numberFormat();
    const QString loan = text(ChartCurrencyText(m_source->loan(), format));
    const QString payment = text(ChartCurrencyText(m_source->payment(), format));
    const QString rate = text(FormatGeneral(m_source->interest(), 15, format)) + QLatin1Char('%');
    // The count picks the plural form; the number itself is written in the user's format.
    const QString term = tr("%1 years", "term of the loan", int(m_source->term()))
                             .arg(text(FormatGeneral(m_source->term(), 15, format)));
    const CalcModeInfo *mode = FindCalcMode(m_source->calcMode());
    if (!mode)
        return;
    const auto shown = [&](LoanQuantity quantity) -> const QString & {
        switch (quantity) {
        case LoanQuantity::Loan:
            return loan;
        case LoanQuantity::Term:
            return term;
        case LoanQuantity::Rate:
            return rate;
        case LoanQuantity::Payment:
            break;
        }
        return payment;
    };
    const std::array<TQRLabel *, 3> captions {lbl1, lbl2, lbl3};
    const std::array<TQRLabel *, 3> values {lblOne, lblTwo, lblThree};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const ChartHeaderLine &line = mode->chartHeader[i];
        captions[i]->setCaption(QString::fromStdString(CoreText("CalcModes", line.caption)));
        values[i]->setCaption(shown(line.quantity));
    }
}

void TQRPaymentChart::RepNeedData(bool &MoreData)
{
    const int rows = m_source ? m_source->rowCount() : 0;
    const std::array<TQRLabel *, 8> cells {lblColumn1, lblColumn2, lblColumn3, lblColumn4,
                                           lblColumn5, lblColumn6, lblColumn7, lblColumn8};
    const std::array<TQRShape *, 8> boxes {QRShape1,  QRShape5,  QRShape6, QRShape7,
                                           QRShape10, QRShape11, QRShape8, QRShape9};
    for (int c = 0; c < 8; ++c) {
        cells[c]->setCaption(ChartRow < rows ? text(m_source->cellText(c, ChartRow)) : QString());
        // The user's own loan, as the window's yellow cross marks it, in a form that a
        // black-and-white printer keeps: the centre row and column of inner cells on a light
        // grey band, their crossing in bold inside a heavier frame.
        const bool inner = c > 0 && ChartRow > 0;
        const bool centre = c == LoanGrid::CentreCol && ChartRow == LoanGrid::CentreRow;
        const bool band = inner && (c == LoanGrid::CentreCol || ChartRow == LoanGrid::CentreRow);
        boxes[c]->setFill(band ? YourLoanBand : QColor());
        boxes[c]->setPenWidth(centre ? 2 : 1);
        cells[c]->setFont(ArialFont(12, centre));
    }
    ++ChartRow;
    MoreData = rows >= ChartRow;
}
