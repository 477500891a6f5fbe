/*
 * Reads a print queue's state from the CUPS scheduler and hands a PDF over to it as one job.
 * queue() looks up the named destination, reads its state options, and makes an extra IPP request
 * for the scheduler's state message only when the queue is refusing jobs, stopped or reporting
 * reasons. submit() creates a job, streams the PDF into it and finishes it, and cancels the job if
 * any step fails. Both methods call useServer() first, since the library's server choice is
 * process-wide.
 */
#include "platform/ui/CupsPrintSystem.h"

#include <cups/cups.h>

#include <memory>

namespace fennick {

namespace {

// A null pointer from the library reads as an empty string, so a missing option compares as "" and
// not as any value.
QString Said(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

// The queue of a name that may carry an instance of its saved settings ("Office/duplex");
// jobs go to the queue.
QByteArray QueueOf(const QString& name) {
    // "Office/duplex" gives "Office"; a name without a slash comes back whole, and an empty name
    // comes back empty.
    return name.section(u'/', 0, 0).toUtf8();
}

// Frees the single destination that cupsGetNamedDest returns, on every return path of queue().
struct FreeDest {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using DestPtr = std::unique_ptr<cups_dest_t, FreeDest>;

struct FreeIpp {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppPtr = std::unique_ptr<ipp_t, FreeIpp>;

// The scheduler's own words for the queue's state ("Out for repair", as given when it was
// told to refuse jobs), which the destination's summary leaves out.
QString StateMessage(const cups_dest_t& dest) {
    const char* uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
    char assembled[HTTP_MAX_URI];
    if (!uri) {
        httpAssembleURIf(HTTP_URI_CODING_ALL, assembled, sizeof assembled, "ipp", nullptr, "localhost", ippPort(),
                         "/printers/%s", dest.name);
        uri = assembled;
    }
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    // cupsDoRequest frees the request itself, so only the response is held. A failed request gives
    // an empty message, not an error.
    const IppPtr response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (!response) return QString();
    ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
    return message ? Said(ippGetString(message, 0, nullptr)) : QString();
}

}  // namespace

CupsPrintSystem::CupsPrintSystem(const QString& server) : server_(server.toUtf8()) {}

// An empty server_ leaves the library's default scheduler in place.
void CupsPrintSystem::useServer() const {
    if (!server_.isEmpty()) cupsSetServer(server_.constData());
}

QueueState CupsPrintSystem::queue(const QString& name) {
    useServer();
    QueueState state;
    const QByteArray queue = QueueOf(name);
    // An empty queue name passes nullptr, which asks for the default destination.
    const DestPtr dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.isEmpty() ? nullptr : queue.constData(), nullptr));
    if (!dest) {
        state.error = Said(cupsLastErrorString());
        return state;
    }
    const auto option = [&dest](const char* key) {
        return Said(cupsGetOption(key, dest->num_options, dest->options));
    };
    state.name = Said(dest->name);
    // A missing option reads "", which is not "false", so the queue counts as accepting.
    state.acceptingJobs = option("printer-is-accepting-jobs") != QLatin1String("false");
    // In IPP, printer-state 5 is the stopped state.
    state.stopped = option("printer-state") == QLatin1String("5");
    // "media-empty, none" yields just "media-empty", because each reason is trimmed and "none" is
    // dropped.
    for (const QString& reason : option("printer-state-reasons").split(u',', Qt::SkipEmptyParts))
        if (reason.trimmed() != QLatin1String("none")) state.reasons << reason.trimmed();
    if (!state.acceptingJobs || state.stopped || !state.reasons.isEmpty()) state.message = StateMessage(*dest);
    return state;
}

std::optional<QString> CupsPrintSystem::submit(const QString& queueName, const QString& title, const QByteArray& pdf) {
    useServer();
    const QByteArray queue = QueueOf(queueName);
    const QByteArray name = title.toUtf8();
    cups_option_t* options = nullptr;
    const int count = cupsAddOption("copies", "1", 0, &options);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), name.constData(), count, options);
    cupsFreeOptions(count, options);
    // On failure the scheduler's error text is returned; success is nullopt.
    if (job <= 0) return Said(cupsLastErrorString());

    // A job begun but not sent whole is cancelled, so that no part of it prints.
    const auto cancel = [&] {
        // The error is read before cancelling, because the cancel request replaces the last error.
        const QString why = Said(cupsLastErrorString());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        return why;
    };
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, name.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        return cancel();
    const bool written =
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    // The document is finished even after a failed write, so the request is closed before the job
    // is cancelled.
    const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData());
    // IPP statuses up to OK_CONFLICTING are the successful ones.
    if (written && finished <= IPP_STATUS_OK_CONFLICTING) return std::nullopt;
    return cancel();
}

}  // namespace fennick
