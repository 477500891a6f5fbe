#pragma once
// The crusade's record of the registration numbers that the commands bringing records in
// gave people whose own number was held here or missing: spring_numbers.txt beside
// spring.dta, in Windows-1252 with CR LF line ends. Its first line says what the file is;
// each line after it is one number given, four items separated by tabs: the number here,
// the number the record held in its source (empty when it had none), and the last and
// first names as the source held them. The file is only ever added to, one line at a time,
// each on the disk before the record it names is written; a line whose number here holds
// nobody of its names (a run cut off between the two) names nobody.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace fennick {

class App;
struct FileResult;

struct NumberGiven {
    QByteArray here;    // the number given
    QByteArray source;  // the number in the source; empty when it had none
    QByteArray lastName;
    QByteArray firstName;
};

// A name or number as a line holds it: each tab, line end or other control character a
// blank; a name also without the blanks around it.
QByteArray NumbersFileText(QByteArrayView text);
QByteArray NumbersFileName(QByteArrayView name);

// The first line of the file.
inline constexpr char kNumbersGivenHeading[] =
    "Registration numbers Fennick gave people brought in: the number here, the number in the source, last name, "
    "first name";

class NumbersGivenFile {
public:
    // The record of the crusade of dataFile as it stands; none yet is an empty one. Throws
    // VbError when the file is there but cannot be read.
    explicit NumbersGivenFile(const QString& dataFile);

    const QList<NumberGiven>& lines() const { return lines_; }
    // Adds the line of given, which is on the disk when the call returns (the heading first
    // into a new file, and a line end first after a last line that was cut off). On failure
    // the file is as it was and nothing is added.
    FileResult add(App& app, const NumberGiven& given);

private:
    QString path_;
    QList<NumberGiven> lines_;
    bool heading_ = false;  // the file has its heading
    bool cutOff_ = false;   // its last line has no line end
};

}  // namespace fennick
