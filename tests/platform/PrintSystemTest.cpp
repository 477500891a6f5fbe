// A document for a printer counts as printed only once the print system took it: a queue
// that refuses is told, with the printer's name and the print system's reason, before the
// document is made.

#include "FakePlatform.h"
#include "platform/PrintSystem.h"

#include <gtest/gtest.h>

namespace fennick::test {
namespace {

TEST(PrintSystem, AQueueThatTakesNoJobIsToldWithItsNameAndReason) {
    struct Case {
        const char* name;
        QString printer;  // asked for; empty: the default printer
        QueueState state;
        std::optional<QString> refused;  // the answer to the job
        const char* told;                // empty: printed
    } const cases[] = {
        {"taken", QStringLiteral("Front Desk"), {}, std::nullopt, ""},
        {"a paper warning only reported", {}, {.reasons = {QStringLiteral("media-empty-report")}}, std::nullopt, ""},
        {"not accepting jobs", {}, {.acceptingJobs = false, .message = QStringLiteral("Out for repair")}, std::nullopt,
         "The printer \"Office\" does not accept jobs: Out for repair. Nothing was printed."},
        {"not accepting, no reason given", QStringLiteral("Lab"), {.acceptingJobs = false}, std::nullopt,
         "The printer \"Lab\" does not accept jobs. Nothing was printed."},
        {"stopped", {}, {.stopped = true, .reasons = {QStringLiteral("paused")}}, std::nullopt,
         "The printer \"Office\" is stopped: paused. Nothing was printed."},
        {"out of paper", {}, {.reasons = {QStringLiteral("toner-low-warning"), QStringLiteral("media-empty-error")}},
         std::nullopt, "The printer \"Office\" is out of paper: media-empty-error. Nothing was printed."},
        {"no such queue", QStringLiteral("Lab"), {.error = QStringLiteral("The printer or class does not exist.")},
         std::nullopt, "The printer \"Lab\" cannot be found: The printer or class does not exist. Nothing was printed."},
        {"no default printer", {}, {.error = QStringLiteral("No default destination.")}, std::nullopt,
         "The default printer cannot be found: No default destination. Nothing was printed."},
        {"the job refused", {}, {}, QStringLiteral("Destination \"Office\" is not accepting jobs."),
         "The printer \"Office\" did not take the job: Destination \"Office\" is not accepting jobs. Nothing was "
         "printed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePrintSystem system;
        system.state = c.state;
        system.refuseJobs = c.refused;
        int painted = 0;
        const QString told = SendToQueue(system, c.printer, [&painted] {
            ++painted;
            return QByteArray("%PDF");
        });
        EXPECT_EQ(told.toStdString(), c.told);
        // A queue that says it takes nothing gets no document made for it.
        const bool refusedBefore = !c.refused && *c.told;
        EXPECT_EQ(painted, refusedBefore ? 0 : 1);
        ASSERT_EQ(system.taken.size(), *c.told ? 0 : 1);
        if (!*c.told) {
            EXPECT_EQ(system.taken.front().queue, c.printer.isEmpty() ? QStringLiteral("Office") : c.printer);
            EXPECT_EQ(system.taken.front().pdf, QByteArray("%PDF"));
        }
    }
}

}  // namespace
}  // namespace fennick::test
