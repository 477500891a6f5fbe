// Another copy of the program as far as holding a crusade goes, for the tests of two
// copies: it takes the hold of the crusade of the data file given with the program's own
// CrusadeHold, says on a line whether it holds it ("held"), another copy does
// ("elsewhere") or no hold can be had ("unavailable"), keeps it until its input ends, and
// lets it go as the program does when it closes the crusade.

#include "data/CrusadeHold.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    fennick::CrusadeHold hold;
    const bool taken = hold.take(QString::fromLocal8Bit(argv[1]));
    std::printf("%s\n", hold.held() ? "held" : taken ? "unavailable" : "elsewhere");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    hold.release();
    return 0;
}
