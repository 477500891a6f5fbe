/*
 * The fake print system answers every queue lookup from one scripted state and keeps the jobs it
 * takes. The fake printer throws printer errors while failDeliveries counts down, sends a document
 * meant for a printer through those queues, and only then records it. TestApp wires all fakes into
 * one Platform and points the program folder at a temporary directory.
 */
#include "FakePlatform.h"

#include "data/Errors.h"

namespace fennick::test {

namespace {
const QString kPrinterError = QStringLiteral("Printer error");
}

QueueState FakePrintSystem::queue(const QString& name) {
    QueueState s = state;
    // When state carries an error the name is left as state has it. An empty name stands for the
    // default queue "Office".
    if (s.error.isEmpty()) s.name = name.isEmpty() ? QStringLiteral("Office") : name;
    return s;
}

std::optional<QString> FakePrintSystem::submit(const QString& queue, const QString&, const QByteArray& pdf) {
    if (refuseJobs) return refuseJobs;
    taken.append({queue, pdf});
    return std::nullopt;
}

void FakePrinter::deliver(const PrintedDocument& doc) {
    if (failDeliveries > 0) {
        // Decremented before the throw, so a count of 2 fails exactly the next two deliveries.
        --failDeliveries;
        throw VbError(err::PrinterError, kPrinterError);
    }
    // The recording is the document: the print system gets no pages of it.
    if (!job().toPdf) {
        // A non-empty text back from the queue is its refusal, and it is thrown as a printer
        // error.
        if (const QString refused = SendToQueue(queues, job().printerName, [] { return QByteArray(); });
            !refused.isEmpty())
            throw VbError(err::PrinterError, refused);
    }
    RecordingPrinter::deliver(doc);
}

QString FailedDeliveryMessage() {
    return CommonErrorText(VbError(err::PrinterError, kPrinterError), kSourceFennick95);
}

TestApp::TestApp() : app(Platform{dialogs, printer, sound, help, shell, store, clock, busy, files, network}) {
    app.program.ProgramDir = dir.path();
}

TestApp::TestApp(Printer* otherPrinter)
    : app(Platform{dialogs, otherPrinter ? *otherPrinter : printer, sound, help, shell, store, clock, busy, files,
                   network}) {
    app.program.ProgramDir = dir.path();
}

}  // namespace fennick::test
