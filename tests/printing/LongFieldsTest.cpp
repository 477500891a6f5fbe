// Every printout of this subsystem over a crusade of fields as long and wide as they come,
// with the label sheets moved left and right: nothing runs into the next column or off the
// printable area, every caption, number, code, date and decision is printed whole, and the
// name of a person whose names fill their fields reads as that name, cut only with the mark.

#include "AlikeNames.h"
#include "LongFieldPrintouts.h"
#include "data/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace fennick::test {
namespace {

TEST(LongFields, NoPrintoutRunsIntoTheNextColumnOrOffThePageOrCutsAWholeText) {
    RecordingPrinter measure;
    const AttendeeRecord written = LongFieldRecords().back();
    const QString first = FromAnsi(written.FName.trimmed());
    const QString last = FromAnsi(written.LName.trimmed());
    const Vocabulary person{{"person", {last + QStringLiteral(", ") + first, first + u' ' + last}}};
    NamesRead count;
    std::map<std::string, std::pair<double, double>> unmoved;  // each printout's leftmost and topmost text
    // Move Right in millimetres: none, a printer that feeds the sheets askew either way, and
    // far beyond what Preferences accepts.
    for (const float offset : {0.0f, -6.0f, 8.0f, -1000.0f, 1000.0f}) {
        for (const auto& printout : LongFieldPrintouts()) {
            SCOPED_TRACE(printout.name + std::string(" at ") + std::to_string(offset) + " mm");
            const auto f = LongFieldCrusade();
            f->app.program.LabelOffsetRight = offset;
            f->app.program.LabelOffsetDown = offset;
            printout.print(*f);
            ASSERT_EQ(f->documents(), 1);
            EXPECT_TRUE(StaysInItsColumns(f->t.printer, measure));
            EXPECT_TRUE(PrintsWhole(f->t.printer, printout.whole));
            EXPECT_EQ(MisprintedNames(f->t.printer.documents(), person, count).join(u'\n').toStdString(), "");
            EXPECT_FALSE(f->t.dialogs.pending());
            // Moved left or up, nothing goes past the printable area's edge, nor past where it
            // stood unmoved.
            double left = Printer::kPageWidthCm, top = Printer::kPageHeightCm;
            for (const PrintedItem& it : f->t.printer.documents().first().items) {
                left = std::min(left, it.x);
                top = std::min(top, it.y);
            }
            if (offset == 0.0f) unmoved[printout.name] = {left, top};
            EXPECT_GE(left, std::min(unmoved[printout.name].first, 0.0) - 1e-6);
            EXPECT_GE(top, std::min(unmoved[printout.name].second, 0.0) - 1e-6);
        }
    }
    EXPECT_GT(count.cut["person"], 0);
}

}  // namespace
}  // namespace fennick::test
