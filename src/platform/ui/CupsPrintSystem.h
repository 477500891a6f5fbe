#pragma once
// The system's print scheduler, asked through its own library: the state of a queue as the
// scheduler reports it, and jobs handed over whole, so that a queue that does not take a
// job says so (Qt's printer sends a job without learning whether it was taken).

#include "platform/PrintSystem.h"

namespace fennick {

class CupsPrintSystem : public PrintSystem {
public:
    // server: the scheduler to ask (a host, or the path of its local socket); empty: the
    // system's own, as the desktop's settings name it.
    explicit CupsPrintSystem(const QString& server = QString());

    // A queue named "Office/duplex" is the queue Office under its saved settings "duplex".
    QueueState queue(const QString& name) override;
    // The job goes as a PDF document, one copy: the copies asked for are in the document.
    std::optional<QString> submit(const QString& queue, const QString& title, const QByteArray& pdf) override;

private:
    void useServer() const;

    QByteArray server_;
};

}  // namespace fennick
