#pragma once
// The printer of the windows: measures text with the real fonts and, at the end of each
// document, paints it with QPainter on a QPrinter: a US Letter sheet used whole, each
// position in centimetres from the corner of the printable area that the chosen printer
// reports (a quarter inch in where it reports none, and for a PDF file), to a printer or
// to a PDF file as the job says.

#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/ui/CupsPrintSystem.h"

#include <QFont>
#include <QImage>

class QPainter;

namespace fennick {

// The Qt font for a printer font. The faces the reports name resolve to their
// metric-compatible Liberation faces, so widths in centimetres come out as the layouts
// expect: "Arial" to Liberation Sans, "Times New Roman" to Liberation Serif, and any
// spelling of Courier ("Courier New", "courrier new") to Liberation Mono.
QFont PrinterQFont(const PrinterFont& font);

// Paints page `page` of a recorded document with its texts and rules on the sheet, its
// positions moved by the corner of the document's printable area, one centimetre of the
// page being dotsPerCm dots of the painter's device. The one page painter of the program:
// printers, PDF files and windows that show a page all go through it.
void PaintPage(QPainter& painter, const PrintedDocument& doc, int page, double dotsPerCm);

class QtPrinter : public Printer {
public:
    // Resolution at which text is measured and documents are painted.
    static constexpr int kDpi = 1200;

    QtPrinter();

    double textWidth(const QString& text) const override;
    double textHeight(const QString& text = QStringLiteral("X")) const override;

    // From now on documents go to this PDF file (copies and page range kept).
    void setOutputPdf(const QString& path);
    // From now on documents go to the named printer; empty: the system's default printer.
    void setOutputPrinter(const QString& printerName = QString());
    // The print system that printer jobs are handed to (the system's scheduler unless set).
    void setPrintSystem(PrintSystem& system) { printSystem_ = &system; }

protected:
    // What the job's printer reports it cannot print, asked of the print system; nothing
    // for a PDF file or a printer the system does not know.
    PageMargins reportedMargins(const PrinterChoice& job) const override;
    // Paints the pages the job lists, as many copies as it asks for, into one PDF document:
    // a PDF file is saved with the output's file operations, a printer's is handed to the
    // print system (SendToQueue). Throws VbError(err::PrinterError) when the file is not
    // written whole, or the printer refuses the job or does not take it.
    void deliver(const PrintedDocument& doc) override;

private:
    QImage measureDevice_;  // a paint device at kDpi, for font metrics
    QtFiles disk_;          // where a PDF file is saved while the printer is bound to no output
    CupsPrintSystem scheduler_;
    PrintSystem* printSystem_ = &scheduler_;
};

}  // namespace fennick
