/*
 * Each dialog method first records what it shows and then takes the front of one queue, which the
 * builder methods fill in call order. A queued failure is thrown before any answer is taken but
 * after the dialog is recorded. An empty queue or an answer of the wrong kind fails the test and
 * yields a cancelling value, unless otherwise or answerBy set a fallback. Message boxes also check
 * that a question speaking of loss states OnYes, and they store their answer back into their
 * record.
 */
#include "FakeDialogs.h"

#include "data/Errors.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

namespace fennick::test {

namespace {

// The words with which the program's questions tell of something to be deleted, replaced
// or lost (not of what already was: "the folder has been removed").
bool SpeaksOfLoss(const QString& text) {
    // Built once and matched case-insensitively on word boundaries, so "removed" in "has been
    // removed" does not match the bare word remove.
    static const QRegularExpression words(
        QStringLiteral("\\b(erase|delete|remove|replace|overwrite|undo|discard|lose|without saving|same person|"
                       "(will|would) be (erased|deleted|removed|replaced|overwritten|lost)|(is|are) lost)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return words.match(text).hasMatch();
}

}  // namespace

FakeDialogs& FakeDialogs::answer(int a) {
    queue_.push_back(a);
    return *this;
}
FakeDialogs& FakeDialogs::type(const QString& t) {
    queue_.push_back(t);
    return *this;
}
FakeDialogs& FakeDialogs::choose(const std::optional<QString>& p) {
    queue_.push_back(File{p});
    return *this;
}
FakeDialogs& FakeDialogs::print(const std::optional<PrinterChoice>& c) {
    queue_.push_back(Print{c});
    return *this;
}

FakeDialogs& FakeDialogs::fail(int number, const QString& description) {
    queue_.push_back(Failure{number, description});
    return *this;
}

void FakeDialogs::record(Shown shown) {
    shown_.push_back(std::move(shown));
    if (onShow) onShow(shown_.back());
}

void FakeDialogs::failIfQueued() {
    // Only a failure at the very front is thrown; a failure queued behind an answer waits until
    // the answers before it are taken.
    if (queue_.empty() || !std::holds_alternative<Failure>(queue_.front())) return;
    // Copied out before the pop, which destroys the queued element.
    const Failure f = std::get<Failure>(queue_.front());
    queue_.pop_front();
    throw VbError(f.number, f.description);
}

// With the queue empty and otherwise_ set, only an int target, meaning a message box, gets the
// fallback answer; every other kind returns false so its caller cancels. The failure message reads
// shown_.back(), which every caller has just filled by recording its dialog first.
template <typename T>
bool FakeDialogs::popAs(T& out, const char* what) {
    failIfQueued();
    if (queue_.empty()) {
        if (otherwise_) {
            if constexpr (std::is_same_v<T, int>) {
                out = *otherwise_;
                return true;
            }
            return false;
        }
        ADD_FAILURE() << "Unexpected " << what << ": " << shown_.back().text.toStdString();
        return false;
    }
    // On a kind mismatch the queued item stays at the front, so the dialog that actually expects
    // it can still take it.
    if (!std::holds_alternative<T>(queue_.front())) {
        ADD_FAILURE() << "A " << what
                      << " appeared where another dialog was expected: " << shown_.back().text.toStdString();
        return false;
    }
    out = std::get<T>(queue_.front());
    queue_.pop_front();
    return true;
}

int FakeDialogs::messageBox(const MessageBoxSpec& spec) {
    // The check is a non-fatal failure, so the box is still recorded and answered. OK-only boxes
    // ask nothing and are exempt.
    if (spec.buttons != Buttons::OK && spec.onYes == OnYes::Unsaid && SpeaksOfLoss(spec.text))
        ADD_FAILURE() << "A question that speaks of a loss does not say whether its Yes loses (OnYes):\n"
                      << spec.text.toStdString();
    const int enter = DefaultButtonOf(spec);
    Shown s{Kind::Message, spec.text, spec.title.value_or(kAppTitle), spec.buttons, spec.icon, enter, {}, {}};
    s.about = spec.about;
    s.onYes = spec.onYes;
    record(std::move(s));
    // An index rather than a reference, because an index stays valid even if shown_ grows before
    // the answer is stored.
    const size_t at = shown_.size() - 1;
    const int a = answerMessage(spec);
    shown_[at].answer = a;
    return a;
}

int FakeDialogs::answerMessage(const MessageBoxSpec& spec) {
    failIfQueued();
    // An OK-only box never fails the test. It pops only a queued AnsOK, so with the queue holding
    // [AnsYes] that Yes is left for the next question.
    if (spec.buttons == Buttons::OK) {
        // An OK-only box takes a queued answer only when one is waiting for it.
        if (!queue_.empty() && std::holds_alternative<int>(queue_.front()) && std::get<int>(queue_.front()) == AnsOK)
            queue_.pop_front();
        return AnsOK;
    }
    // decide_ runs only for boxes that ask and only when nothing is queued, so queued answers and
    // queued failures come first.
    if (queue_.empty() && decide_) return decide_(shown_.back());
    int a = AnsCancel;
    // A Yes/No box has no Cancel button, so the refusal it falls back to is No.
    if (!popAs(a, "message box")) return spec.buttons == Buttons::YesNo ? AnsNo : AnsCancel;
    return a;
}

QString FakeDialogs::inputBox(const InputBoxSpec& spec) {
    Shown s{Kind::Input,      spec.prompt, spec.title.value_or(kAppTitle), Buttons::OKCancel, Icon::None, 1,
            spec.defaultText, {}};
    record(s);
    QString t;
    // A missing or mismatched answer gives an empty string, the cancelled input.
    if (!popAs(t, "input box")) return QString();
    return t;
}

std::optional<QString> FakeDialogs::openFile(const FileDialogSpec& spec) {
    // File dialogs show their title as their text as well.
    record({Kind::Open, spec.title, spec.title, Buttons::OKCancel, Icon::None, 1, {}, spec});
    File f;
    if (!popAs(f, "open-file dialog")) return std::nullopt;
    return f.path;
}

std::optional<QString> FakeDialogs::saveFile(const FileDialogSpec& spec) {
    record({Kind::Save, spec.title, spec.title, Buttons::OKCancel, Icon::None, 1, {}, spec});
    File f;
    if (!popAs(f, "save-file dialog")) return std::nullopt;
    return f.path;
}

std::optional<PrinterChoice> FakeDialogs::selectPrinter(const PrinterDialogSpec& spec) {
    record({Kind::Printer,
                      QStringLiteral("Print"),
                      QStringLiteral("Print"),
                      Buttons::OKCancel,
                      Icon::None,
                      1,
                      {},
                      {},
                      spec});
    Print p;
    if (!popAs(p, "printer dialog")) return std::nullopt;
    return p.choice;
}

// A function-local static, so the reference returned stays valid after an empty history.
const FakeDialogs::Shown& FakeDialogs::last() const {
    if (!shown_.empty()) return shown_.back();
    ADD_FAILURE() << "No dialog was shown";
    static const Shown none{};
    return none;
}

QStringList FakeDialogs::messages() const {
    QStringList out;
    for (const Shown& s : shown_)
        if (s.kind == Kind::Message) out << s.text;
    return out;
}

}  // namespace fennick::test
