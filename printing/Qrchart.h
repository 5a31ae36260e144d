// SPDX-License-Identifier: MIT
// TQRPaymentChart: the printed chart of the loan grid with its title, inputs and disclaimer.
#pragma once

#include "QuickReport.h"

#include <string>

#include <QObject>

class ChartSource;
struct NumberFormat;

/// The grid row that the next data request hands to the detail band; 0 at the start of every
/// run, so previewing twice prints the same rows.
extern int ChartRow;

/// An amount of the chart's header: FormatGeneral(value, 15) with the regional currency symbol
/// placed by PositiveCurrencyPattern, or for a negative amount by NegativeCurrencyPattern.
std::string ChartCurrencyText(double value, const NumberFormat &format);

/// The report form of the payment chart: one page at 96 units per inch with a title block, the
/// current mode's inputs, the twelve grid rows as boxed cells and a footer with the disclaimer
/// and the time of printing. It is never shown; the engine builds its pages from the handlers,
/// which read the main window through a ChartSource.
class TQRPaymentChart : public QObject
{
    Q_OBJECT

public:
    explicit TQRPaymentChart(ChartSource *source, QObject *parent = nullptr);
    ~TQRPaymentChart() override;

    void setSource(ChartSource *source) { m_source = source; }
    ChartSource *source() const { return m_source; }

    /// "Payment Chart", the form's caption.
    QString caption() const { return tr("Payment Chart"); }

    void RepBeforePrint(bool &PrintReport);
    void TitleBeforePrint(bool &PrintBand);
    void PageHeaderBeforePrint(bool &PrintBand);
    void RepNeedData(bool &MoreData);

    TQuickReport *Rep;

    TQRBand *Title;
    TQRLabel *lblTitle;
    TQRLabel *QRLabel5;
    TQRLabel *QRLabel7;
    TQRLabel *QRLabel2;
    TQRLabel *QRLabel11;
    TQRLabel *QRLabel9;
    TQRLabel *QRLabel6;
    TQRLabel *QRLabel1;
    TQRLabel *QRLabel8;
    TQRLabel *QRLabel10;

    TQRBand *PageHeader;
    TQRShape *QRShape3;
    TQRLabel *lbl1;
    TQRLabel *lbl2;
    TQRLabel *lbl3;
    TQRLabel *lblOne;
    TQRLabel *lblTwo;
    TQRLabel *lblThree;
    TQRShape *QRShape4;

    TQRBand *Detail;
    TQRShape *QRShape1;
    TQRShape *QRShape5;
    TQRShape *QRShape6;
    TQRShape *QRShape7;
    TQRShape *QRShape10;
    TQRShape *QRShape11;
    TQRShape *QRShape8;
    TQRShape *QRShape9;
    TQRLabel *lblColumn1;
    TQRLabel *lblColumn2;
    TQRLabel *lblColumn3;
    TQRLabel *lblColumn4;
    TQRLabel *lblColumn5;
    TQRLabel *lblColumn6;
    TQRLabel *lblColumn7;
    TQRLabel *lblColumn8;

    TQRBand *PageFooter;
    TQRShape *QRShape2;
    TQRLabel *QRLabel34;
    TQRLabel *QRLabel41;
    TQRLabel *QRLabel36;
    TQRLabel *QRLabel40;
    TQRSysData *QRDateTime;

private:
    ChartSource *m_source;
};

/// The one chart of the program, created at start-up after the preview window.
extern TQRPaymentChart *QRPaymentChart;
