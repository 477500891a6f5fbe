// Every printout of this subsystem over a crusade of fields as long and wide as they come,
// with the label sheets moved left and right: nothing runs into the next column or off the
// printable area, every caption, number, code, date and decision is printed whole, and the
// name of a person whose names fill their fields reads as that name, cut only with the mark.

#include "AlikeNames.h"
#include "LongFieldPrintouts.h"
#include "data/Text.h"

#include <gtest/gtest.h>

namespace fennick::test {
namespace {

TEST(LongFields, NoPrintoutRunsIntoTheNextColumnOrOffThePageOrCutsAWholeText) {
    RecordingPrinter measure;
    const AttendeeRecord written = LongFieldRecords().back();
    const QString first = FromAnsi(written.FName.trimmed());
    const QString last = FromAnsi(written.LName.trimmed());
    const Vocabulary person{{"person", {last + QStringLiteral(", ") + first, first + u' ' + last}}};
    NamesRead count;
    // Move Right in millimetres: none, a printer that feeds the sheets askew either way, and
    // as far as Preferences takes it.
    for (const float offset : {0.0f, -6.0f, 8.0f, -1000.0f, 1000.0f}) {
        for (const auto& printout : LongFieldPrintouts()) {
            SCOPED_TRACE(printout.name + std::string(" at ") + std::to_string(offset) + " mm");
            const auto f = LongFieldCrusade();
            f->app.program.LabelOffsetRight = offset;
            printout.print(*f);
            ASSERT_EQ(f->documents(), 1);
            EXPECT_TRUE(StaysInItsColumns(f->t.printer, measure));
            EXPECT_TRUE(PrintsWhole(f->t.printer, printout.whole));
            EXPECT_EQ(MisprintedNames(f->t.printer.documents(), person, count).join(u'\n').toStdString(), "");
            EXPECT_FALSE(f->t.dialogs.pending());
        }
    }
    EXPECT_GT(count.cut["person"], 0);
}

}  // namespace
}  // namespace fennick::test
