#pragma once
// The print system that printer queues belong to: what it says of a queue, and whether it
// takes a job. The printer hands every finished document for a printer to a queue through
// it (CupsPrintSystem in the program; the tests script one), so that a printout counts as
// printed only once the print system has taken it.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace fennick {

// What the print system says of a queue.
struct QueueState {
    // The queue's own name (the default printer's, where none was asked for); empty where
    // the print system knows no such queue or could not be asked.
    QString name = {};
    // Why the queue was not found, in the print system's words.
    QString error = {};
    bool acceptingJobs = true;
    bool stopped = false;
    // The print system's keywords for what stands in the queue's way ("media-empty-error",
    // "paused"), and its own words for the queue's state ("Out for repair").
    QStringList reasons = {};
    QString message = {};
};

class PrintSystem {
public:
    virtual ~PrintSystem() = default;
    // What the print system says of the queue named; an empty name asks for the default
    // printer.
    virtual QueueState queue(const QString& name) = 0;
    // Hands pdf to the queue as one job called title. Nothing where the print system took
    // the job; else the reason it gives for not taking it.
    virtual std::optional<QString> submit(const QString& queue, const QString& title, const QByteArray& pdf) = 0;
};

// Why a queue in that state is given nothing to print: the print system does not know it,
// it does not accept jobs, it is stopped or it is out of paper. Empty where it may print.
// The text names the printer (asked: the name the job gave, empty for the default printer)
// and gives the print system's reason.
QString QueueRefusal(const QString& asked, const QueueState& state);

// Sends a document to the printer named (empty: the default printer). A queue that
// refuses (QueueRefusal) is told before paint runs; paint makes the document, a PDF, and
// a job the print system does not take is told with its reason. Returns what the user is
// told, empty once the print system has taken the job.
QString SendToQueue(PrintSystem& system, const QString& printer, const std::function<QByteArray()>& paint);

}  // namespace fennick
