/*
 * Asks the user for a file to write through a save dialog, looping until the name chosen is
 * allowed. A refused name is shown in a message and the dialog is reopened at it. A folder is
 * turned into a file in it when the command gives a way to do so. A replace question may take the
 * file, stop, or send the user back. AskFileToWrite builds the dialog run and a default replace
 * question, and AskUntilAllowed does the looping with a Refusals object that both it and the
 * dialog ask.
 */
#include "data/FileToWrite.h"

#include "data/App.h"
#include "data/CrusadeSet.h"
#include "data/Messages.h"
#include "data/ProtectedFiles.h"
#include "data/Utilities.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <utility>

namespace fennick {

namespace {

// Why a name chosen is not written, worked out once for each name however often it is asked:
// a name that cannot be a file, then the command's refusal, then the protected files', then
// another crusade's file. The dialog may keep what it was handed beyond the loop: it shares
// the refusals.
class Refusals {
public:
    Refusals(App& app, FileQuestions questions) : app_(app), questions_(std::move(questions)) {}

    // The file the command writes for the name chosen.
    QString target(const QString& chosen) const { return questions_.complete ? questions_.complete(chosen) : chosen; }

    // Only the last name is cached: asking of A, then B, then A again works A out twice. asked_
    // keeps a first empty name from matching the empty chosen_.
    QString of(const QString& chosen) {
        if (!asked_ || chosen != chosen_) {
            chosen_ = chosen;
            refusal_ = workOut(chosen);
            asked_ = true;
        }
        return refusal_;
    }

private:
    // An existing folder gets no refusal here, since the loop handles it. Any other name is
    // completed by target first, then checked against the command's refusal, WriteRefusal and
    // another crusade's data file, the last skipped when the command writes a whole crusade set.
    QString workOut(const QString& chosen) const {
        // "name/" names a folder; one that is there is the dialog's to open.
        if (chosen.endsWith(u'/') && !QFileInfo(chosen).isDir())
            return QStringLiteral("\"") + chosen +
                   QStringLiteral(
                       "\" ends in \"/\", which names a folder, and there is no such folder. Choose a file name, "
                       "without \"/\" at its end.");
        if (QFileInfo(chosen).isDir()) return QString();  // taken up by the loop
        const QString file = target(chosen);
        if (questions_.refusal)
            if (QString refused = questions_.refusal(file); !refused.isEmpty()) return refused;
        if (QString refused = WriteRefusal(app_, file); !refused.isEmpty()) return refused;
        return questions_.writesCrusadeSet ? QString() : AnotherCrusadeRefusal(file, app_.program.DataFile);
    }

    App& app_;
    const FileQuestions questions_;
    bool asked_ = false;
    QString chosen_;
    QString refusal_;
};

bool AskToReplace(App& app, const QString& file, const QString& title) {
    return app.dialogs().msgBox(FileTitle(file) + QStringLiteral(" already exists.") + NewLine +
                                    QStringLiteral("Do you want to replace it?"),
                                Buttons::YesNo, Icon::Exclamation, title, OnYes::Loses) == AnsYes;
}

}  // namespace

std::optional<QString> AskUntilAllowed(App& app, const FileDialogRun& run, const FileQuestions& questions) {
    using Reply = FileQuestions::Reply;
    // Held by shared_ptr so the refusal lambda handed to the dialog stays valid if the dialog
    // keeps it after this function returns.
    const auto shared = std::make_shared<Refusals>(app, questions);
    Refusals& refusals = *shared;
    const auto refusal = [shared](const QString& chosen) { return shared->of(chosen); };
    QString offered;
    for (;;) {
        const std::optional<QString> chosen = run(offered, refusal);
        if (!chosen) return std::nullopt;
        // An empty name is returned as it stands, unchecked; only nullopt means the dialog was
        // cancelled.
        if (chosen->isEmpty()) return chosen;
        // Offered again, the dialog opens at the name chosen.
        offered = *chosen;
        if (const QString refused = refusals.of(*chosen); !refused.isEmpty()) {
            app.dialogs().msgBox(refused, Buttons::OK, Icon::Exclamation);
            continue;
        }
        QString file = refusals.target(*chosen);
        if (QFileInfo(*chosen).isDir()) {
            if (!questions.inFolder) {
                app.dialogs().msgBox(
                    QDir::cleanPath(*chosen) + QStringLiteral(" is a folder. Choose a file name in it."), Buttons::OK,
                    Icon::Exclamation);
                continue;
            }
            // The file inFolder gives is only offered in the reopened dialog unless
            // takeFileInFolder is set; then it is checked and completed like a chosen name.
            file = questions.inFolder(*chosen);
            if (!questions.takeFileInFolder) {
                offered = file;
                continue;
            }
            if (const QString refused = refusals.of(file); !refused.isEmpty()) {
                app.dialogs().msgBox(refused, Buttons::OK, Icon::Exclamation);
                continue;
            }
            file = refusals.target(file);
        }
        if (!questions.replace) return file;
        // Reply::Again falls through to the next pass, reopening the dialog at the name chosen.
        const Reply reply = questions.replace(file);
        if (reply == Reply::Take) return file;
        if (reply == Reply::Stop) return std::nullopt;
    }
}

std::optional<QString> AskFileToWrite(App& app, FileDialogSpec spec, const FileQuestions& given) {
    FileQuestions questions = given;
    // The default question takes any name that is not an existing file without asking, and asks
    // about one that is.
    if (!questions.replace && spec.askToReplace) {
        const QString title = spec.title;
        questions.replace = [&app, title](const QString& file) {
            if (!QFileInfo(file).isFile() || AskToReplace(app, file, title)) return FileQuestions::Reply::Take;
            return FileQuestions::Reply::Again;
        };
    }
    // Cleared so the dialog does not ask about replacing as well as the question above.
    spec.askToReplace = false;
    // spec is captured by reference and changed on each pass, so the dialog reopens in the offered
    // name's folder with its file name filled in.
    const FileDialogRun run = [&app, &spec](const QString& offered,
                                            const std::function<QString(const QString&)>& refusal) {
        if (!offered.isEmpty()) {
            const QFileInfo info(QDir::cleanPath(offered));
            spec.initialDir = info.absolutePath();
            spec.fileName = info.fileName();
        }
        spec.refusal = refusal;
        return app.dialogs().saveFile(spec);
    };
    return AskUntilAllowed(app, run, questions);
}

}  // namespace fennick
