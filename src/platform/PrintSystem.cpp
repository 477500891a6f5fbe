/*
 * Turns what the print system says of a queue into the text the user is told, and hands a job only
 * to a queue that may print. SendToQueue asks for the queue's state, passes it through
 * QueueRefusal, and only then calls paint and submit. Each message comes from Told, which names
 * the printer, adds any reason and ends with "Nothing was printed."
 */
#include "platform/PrintSystem.h"

namespace fennick {

namespace {

const QString kJobTitle = QStringLiteral("Fennick");

QString PrinterNamed(const QString& name) {
    return name.isEmpty() ? QStringLiteral("The default printer") : QStringLiteral("The printer \"%1\"").arg(name);
}

// "The printer "Office" does not accept jobs: Out for repair. Nothing was printed."
QString Told(const QString& printer, const QString& what, const QString& reason) {
    QString text = PrinterNamed(printer) + u' ' + what;
    const QString why = reason.trimmed();
    text += why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why;
    // A reason given without a full stop gets one, so "Out for repair" reads "…: Out for repair."
    // before the closing sentence.
    if (!text.endsWith(u'.')) text += u'.';
    return text + QStringLiteral(" Nothing was printed.");
}

// A keyword of the queue's state that says it has no paper; one that only reports it
// ("media-empty-report") does not stop the printer.
bool OutOfPaper(const QString& reason) {
    return (reason.startsWith(QLatin1String("media-empty")) || reason.startsWith(QLatin1String("media-needed"))) &&
           !reason.endsWith(QLatin1String("-report"));
}

}  // namespace

QString QueueRefusal(const QString& asked, const QueueState& state) {
    // With no queue name the print system gave, the name asked for is used, so an empty one reads
    // "The default printer".
    if (state.name.isEmpty()) return Told(asked, QStringLiteral("cannot be found"), state.error);
    const QString& name = state.name;
    if (!state.acceptingJobs) return Told(name, QStringLiteral("does not accept jobs"), state.message);
    if (state.stopped)
        return Told(name, QStringLiteral("is stopped"),
                    state.message.isEmpty() ? state.reasons.join(QStringLiteral(", ")) : state.message);
    for (const QString& reason : state.reasons)
        if (OutOfPaper(reason))
            return Told(name, QStringLiteral("is out of paper"), state.message.isEmpty() ? reason : state.message);
    return QString();
}

QString SendToQueue(PrintSystem& system, const QString& printer, const std::function<QByteArray()>& paint) {
    const QueueState state = system.queue(printer);
    if (QString refused = QueueRefusal(printer, state); !refused.isEmpty()) return refused;
    // The queue's own name is used, not printer, so a job for the default printer goes to the
    // queue the print system named.
    const std::optional<QString> why = system.submit(state.name, kJobTitle, paint());
    return why ? Told(state.name, QStringLiteral("did not take the job"), *why) : QString();
}

}  // namespace fennick
