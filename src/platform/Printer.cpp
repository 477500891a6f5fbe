#include "platform/Printer.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <utility>

namespace fennick {

namespace {
// How long s is without the blanks it ends with.
qsizetype TrimmedSize(QStringView s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ') --n;
    return n;
}

QString RightTrimmed(const QString& s) {
    return s.left(TrimmedSize(s));
}

qsizetype CommonStart(const QString& a, const QString& b) {
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a.at(n) == b.at(n)) ++n;
    return n;
}

// The longest start of text no wider than room as width measures it: text itself when it
// fits, or when all that does not fit is trailing blanks.
template <typename Width>
QString LongestStart(const Width& width, const QString& text, double room) {
    qsizetype visible = text.size();
    while (visible > 0 && text.at(visible - 1) == u' ') --visible;
    // A text exactly as wide as the room fits, whatever the rounding of the sums.
    room += 1e-9;
    if (width(text.left(visible)) <= room) return text;
    // The longest start that fits lies between fits (0 characters) and tooLong.
    qsizetype fits = 0;
    qsizetype tooLong = visible;
    while (tooLong - fits > 1) {
        const qsizetype mid = (fits + tooLong) / 2;
        (width(text.left(mid)) <= room ? fits : tooLong) = mid;
    }
    return text.left(fits);
}

}  // namespace

QList<PrintedItem> PrintedDocument::page(int n) const {
    QList<PrintedItem> out;
    for (const PrintedItem& it : items)
        if (it.page == n) out.append(it);
    return out;
}

struct NameKind::Names {
    QStringList names;  // as added, and, once in order, each once, in order of its characters
    // What is made of the names once they are first looked through, and dropped when one is
    // added.
    struct Order {
        bool backwardsNow = false;     // the two below are made only once a tail is looked for
        QStringList backwards;         // each name read from its end, in that order
        QList<qsizetype> backwardsAt;  // where each of those stands in names
        // The groups of names alike to the name last asked about found so far, and where
        // the next is looked for. A cut asks about one name till it is done, and the groups
        // of another are found again at a few binary searches' cost.
        struct Likeness {
            QList<Alike> groups;
            qsizetype moreFrom = 0, moreTo = 0;
        };
        std::optional<QString> lastAlike;
        Likeness likeness;
    };
    std::unique_ptr<Order> order;
};

namespace {

QString Backwards(QStringView s) {
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) out[s.size() - 1 - i] = s[i];
    return out;
}

// The names of sorted that begin with start: [first, second).
std::pair<qsizetype, qsizetype> Beginning(const QStringList& sorted, QStringView start) {
    const auto from = std::lower_bound(sorted.begin(), sorted.end(), start,
                                       [](const QString& a, QStringView b) { return QStringView(a) < b; });
    const auto to = std::partition_point(from, sorted.end(), [start](const QString& a) { return a.startsWith(start); });
    return {from - sorted.begin(), to - sorted.begin()};
}

}  // namespace

NameKind::NameKind(const QStringList& names) {
    for (const QString& name : names) add(name);
}

void NameKind::add(const QString& name) {
    if (!names_ || names_.use_count() > 1) {
        auto names = std::make_shared<Names>();
        if (names_) names->names = names_->names;
        names_ = std::move(names);
    }
    names_->names << RightTrimmed(name);
    names_->order.reset();
}

NameKind::Names* NameKind::ordered() const {
    if (!names_) return nullptr;
    Names& n = *names_;
    if (!n.order) {
        // The names come in order where they were gathered in order, and then need no sort.
        if (!std::is_sorted(n.names.begin(), n.names.end())) std::sort(n.names.begin(), n.names.end());
        n.names.erase(std::unique(n.names.begin(), n.names.end()), n.names.end());
        n.order = std::make_unique<Names::Order>();
    }
    return &n;
}

bool NameKind::alike(const QString& name, qsizetype k, qsizetype atLeast, Alike& group) const {
    Names* n = ordered();
    if (!n) return false;
    const QStringList& sorted = n->names;
    Names::Order& o = *n->order;
    Names::Order::Likeness& l = o.likeness;
    if (o.lastAlike != name) {
        l = {};
        l.moreFrom = std::lower_bound(sorted.begin(), sorted.end(), name) - sorted.begin();
        l.moreTo = l.moreFrom < sorted.size() && sorted[l.moreFrom] == name ? l.moreFrom + 1 : l.moreFrom;
        o.lastAlike = name;
    }
    // The names that share `shared` characters or more stand together (name among them,
    // where it can share so much); those that share fewer but the most of the rest stand
    // next to them.
    while (l.groups.size() <= k) {
        qsizetype shared = -1;
        if (l.moreFrom > 0) shared = CommonStart(name, sorted[l.moreFrom - 1]);
        if (l.moreTo < sorted.size()) shared = std::max(shared, CommonStart(name, sorted[l.moreTo]));
        if (shared < 0 || shared < atLeast) return false;
        // Outwards from those that share more, in growing steps, then back in halving ones.
        const QStringView start = QStringView(name).left(shared);
        const auto shares = [&](qsizetype i) { return QStringView(sorted[i]).startsWith(start); };
        const auto edge = [&](qsizetype last, qsizetype step) {
            qsizetype beyond = last + step;
            while (beyond >= 0 && beyond < sorted.size() && shares(beyond)) {
                last = beyond;
                step *= 2;
                beyond = last + step;
            }
            while (std::abs(beyond - last) > 1) {
                const qsizetype mid = last + (beyond - last) / 2;
                (mid >= 0 && mid < sorted.size() && shares(mid) ? last : beyond) = mid;
            }
            return last;
        };
        const qsizetype from = edge(l.moreFrom, -1);
        const qsizetype to = edge(l.moreTo - 1, 1) + 1;
        l.groups.append({shared, from, to, l.moreFrom, l.moreTo});
        l.moreFrom = from;
        l.moreTo = to;
    }
    if (l.groups[k].shared < atLeast) return false;
    group = l.groups[k];
    return true;
}

bool NameKind::any(const Alike& g, QStringView tail, const std::function<bool(QStringView)>& test) const {
    Names* n = ordered();
    const qsizetype count = (g.to - g.from) - (g.moreTo - g.moreFrom);
    if (!n || count <= 0) return false;
    const QStringList& sorted = n->names;
    Names::Order& o = *n->order;
    // A large group is tried by the names that end with the tail, where they are fewer.
    constexpr qsizetype kFew = 16;
    if (!tail.isEmpty() && count > kFew) {
        if (!o.backwardsNow) {
            QList<std::pair<QString, qsizetype>> backwards;
            for (qsizetype i = 0; i < sorted.size(); ++i) backwards.append({Backwards(sorted[i]), i});
            std::sort(backwards.begin(), backwards.end());
            for (const auto& [text, at] : backwards) {
                o.backwards << text;
                o.backwardsAt << at;
            }
            o.backwardsNow = true;
        }
        const auto [endFrom, endTo] = Beginning(o.backwards, Backwards(tail));
        if (endTo - endFrom < count) {
            for (qsizetype k = endFrom; k < endTo; ++k) {
                const qsizetype i = o.backwardsAt[k];
                if (i >= g.from && i < g.to && (i < g.moreFrom || i >= g.moreTo) && test(sorted[i])) return true;
            }
            return false;
        }
    }
    const auto past = [&g](qsizetype i) { return i >= g.moreFrom && i < g.moreTo ? g.moreTo : i; };
    for (qsizetype i = past(g.from); i < g.to; i = past(i + 1))
        if (test(sorted[i])) return true;
    return false;
}

QString Printer::addText(const QString& text) {
    const auto width = [this](const QString& t) { return textWidth(t); };
    const QString printed = text.isEmpty() ? text : LongestStart(width, text, printableRight() - x_);
    placeText(printed);
    return printed;
}

void Printer::placeText(const QString& text) {
    // A line that would run past the bottom of what is printed goes to the top of a new
    // page, in its column; one that ends there, whatever the rounding of the sums, fits.
    if (y_ + textHeight() > printableBottom() + 1e-9 && y_ > 0) {
        const double x = x_;
        newPage();
        x_ = x;
        y_ = 0;
    }
    if (!text.isEmpty()) {
        PrintedItem it;
        it.x = x_;
        it.y = y_;
        it.text = text;
        put(it);
    }
    doc_.pageCount = std::max(doc_.pageCount, page_);
}

void Printer::put(PrintedItem item) {
    item.page = page_;
    item.font = font_;
    doc_.items.append(item);
    doc_.pageCount = std::max(doc_.pageCount, page_);
}

double Printer::columnEnd(double right) const {
    // One blank stays free before the next column, so that no two fields touch; the
    // printable area's edge needs none.
    return right < printableRight() ? right - textWidth(QStringLiteral(" ")) : printableRight();
}

double Printer::nextColumn(double column) const {
    return std::max(column, x_ + textWidth(QStringLiteral(" ")));
}

double Printer::normalWidth(const QString& text) const {
    return textWidth(text) / StretchFactor(font_);
}

namespace {

const QString kMark(QChar(0x2026));  // "…"

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A piece [from, to) of a name that its cut keeps.
struct Span {
    qsizetype from = 0;
    qsizetype to = 0;
};

// The piece around at that a cut keeps whole: the number at falls in, else its character;
// with the blank before it where it begins a word, so that after the mark it reads as a
// word's beginning ("… 4", never the end of "14").
Span WholeAround(const QString& v, qsizetype at) {
    Span s{at, std::min(at + 1, v.size())};
    if (at < v.size() && IsDigit(v.at(at))) {
        while (s.from > 0 && IsDigit(v.at(s.from - 1))) --s.from;
        while (s.to < v.size() && IsDigit(v.at(s.to))) ++s.to;
    }
    if (s.from > 0 && v.at(s.from - 1) == u' ' && v.at(s.from) != u' ') --s.from;
    return s;
}

// Every number of v, each whole.
QList<Span> Numbers(const QString& v) {
    QList<Span> out;
    for (qsizetype i = 0; i < v.size(); ++i)
        if (IsDigit(v.at(i)) && (i == 0 || !IsDigit(v.at(i - 1)))) out << WholeAround(v, i);
    return out;
}

// The pieces of a cut, few enough to stay off the heap as they are tried.
using Spans = QVarLengthArray<Span, 8>;

// What tells v apart from a name that shares its first `common` characters: where v ends
// there, its last character; else the character where the two part (a blank with the word
// after it), or the number it falls in.
Span Parting(const QString& v, qsizetype common) {
    if (common >= v.size()) return WholeAround(v, v.size() - 1);
    Span s = WholeAround(v, common);
    if (v.at(common) == u' ') {
        while (s.to < v.size() && v.at(s.to) == u' ') ++s.to;
        while (s.to < v.size() && v.at(s.to) != u' ') ++s.to;
    }
    return s;
}

// v (without trailing blanks) cut to room as width measures it: its start and the pieces
// of keep, in order, with the mark wherever text is left out, at the end too unless the
// last piece ends v. Pieces that do not all fit give way from the first on. Each piece
// then takes its whole word and, where the rest fits, the last one runs to v's end; a
// piece reaches back word by word over at most a third of the room. These leave the start
// a third of the room at least, and it has what is left. Names that share their first
// characters so keep them alike and differ in the pieces that part them.
template <typename Width>
QString Abbreviated(const Width& width, const QString& v, QList<Span> keep, double room) {
    room += 1e-9;
    if (width(v) <= room) return v;
    if (width(kMark) > room) return QString();
    const qsizetype n = v.size();
    const auto blanksOnly = [&v](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            if (v.at(i) != u' ') return false;
        return true;
    };
    // Pieces that touch, or stand apart by blanks only, join with no mark between them.
    const auto join = [&](Spans& ps) {
        for (qsizetype i = 0; i + 1 < ps.size();) {
            if (ps[i].to >= ps[i + 1].from || blanksOnly(ps[i].to, ps[i + 1].from)) {
                ps[i].to = std::max(ps[i].to, ps[i + 1].to);
                ps.remove(i + 1);
            } else {
                ++i;
            }
        }
    };
    // The text of pieces, made in out.
    const auto textIn = [&](const Spans& ps, QString& out) {
        out.truncate(0);
        out.reserve(n + ps.size());
        for (qsizetype i = 0; i < ps.size(); ++i) {
            const QStringView piece = QStringView(v).mid(ps[i].from, ps[i].to - ps[i].from);
            const bool gap = ps[i].to < (i + 1 < ps.size() ? ps[i + 1].from : n);
            if (gap) {
                out += piece.left(TrimmedSize(piece));
                out += kMark;
            } else {
                out += piece;
            }
        }
    };
    const auto text = [&](const Spans& ps) {
        QString out;
        textIn(ps, out);
        return out;
    };
    // The texts tried are made in one buffer.
    QString tried;
    const auto textWidth = [&](const Spans& ps) {
        textIn(ps, tried);
        return width(tried);
    };
    const auto fits = [&](const Spans& ps) { return textWidth(ps) <= room; };
    // The start, then the pieces kept.
    std::sort(keep.begin(), keep.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    Spans pieces{{0, 0}};
    for (const Span& k : std::as_const(keep)) pieces.append(k);
    join(pieces);
    while (pieces.size() > 1 && !fits(pieces)) pieces.remove(1);
    if (!fits(pieces)) pieces = {{0, 0}};
    // A piece grows where the start keeps its third of the room, or all it has before it.
    const auto grows = [&](Spans ps) {
        join(ps);
        double reserve = 0;
        if (ps.size() > 1) {
            const double wanted = std::min(room / 3, width(RightTrimmed(v.left(ps[1].from))));
            reserve = std::max(0.0, wanted - width(RightTrimmed(v.left(ps[0].to))));
        }
        if (textWidth(ps) + reserve > room) return false;
        pieces = ps;
        return true;
    };
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        Spans ps = pieces;
        if (v.at(ps[i].from) != u' ')
            while (ps[i].from > 0 && v.at(ps[i].from - 1) != u' ') --ps[i].from;
        while (ps[i].to < n && v.at(ps[i].to) != u' ') ++ps[i].to;
        grows(ps);
    }
    if (pieces.size() > 1) {
        Spans ps = pieces;
        ps.back().to = n;
        grows(ps);
    }
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        double taken = 0;
        while (i < pieces.size() && pieces[i].from > pieces[i - 1].to) {
            qsizetype word = pieces[i].from;
            while (word > 0 && v.at(word - 1) == u' ') --word;
            while (word > 0 && v.at(word - 1) != u' ') --word;
            const double more = width(v.mid(word, pieces[i].from - word));
            Spans ps = pieces;
            ps[i].from = word;
            if (taken + more > room / 3 || !grows(ps)) break;
            taken += more;
        }
    }
    // The start has what is left: all of the text before the first piece, or as much as
    // leaves room for the mark after it.
    const qsizetype limit = pieces.size() > 1 ? pieces[1].from : n;
    const auto startTo = [&](qsizetype to) {
        Spans ps = pieces;
        ps[0].to = std::max(ps[0].to, to);
        join(ps);
        return ps;
    };
    if (const QString all = text(startTo(limit)); width(all) <= room) return all;
    qsizetype longest = pieces[0].to;
    for (qsizetype tooLong = limit; tooLong - longest > 1;) {
        const qsizetype mid = (longest + tooLong) / 2;
        (fits(startTo(mid)) ? longest : tooLong) = mid;
    }
    return text(startTo(longest));
}

// A cut text as it is read: whether a name can be read as it. The text before its first
// mark starts the name, and each piece after a mark stands in the name further on, past at
// least one character left out; the last piece ends the name unless a mark follows it,
// which leaves something of the name out.
class CutReading {
public:
    explicit CutReading(const QString& cut) : cut_(cut) {
        for (qsizetype from = 0;;) {
            const qsizetype mark = cut_.indexOf(kMark, from);
            pieces_.append(Span{from, mark < 0 ? cut_.size() : mark});
            if (mark < 0) break;
            from = mark + kMark.size();
        }
    }
    // The text before the first mark, which every name read as the cut begins with.
    qsizetype start() const { return pieces_.front().to; }
    // The text after the last mark, which every name read as the cut ends with; empty where
    // the cut ends in the mark.
    QStringView tail() const { return pieces_.size() < 2 ? QStringView() : piece(pieces_.size() - 1); }
    bool readsAs(QStringView name) const {
        if (pieces_.size() < 2) return name == QStringView(cut_);
        if (!name.startsWith(piece(0))) return false;
        qsizetype at = start();
        for (qsizetype i = 1; i < pieces_.size(); ++i) {
            const QStringView p = piece(i);
            const bool last = i + 1 == pieces_.size();
            if (last && p.isEmpty()) return at < name.size();
            const qsizetype found = last ? name.size() - p.size() : name.indexOf(p, at + 1);
            if (found < at + 1 || !name.mid(found).startsWith(p)) return false;
            at = found + p.size();
        }
        return true;
    }

private:
    QStringView piece(qsizetype i) const { return QStringView(cut_).mid(pieces_[i].from, pieces_[i].to - pieces_[i].from); }

    QString cut_;
    Spans pieces_;
};

}  // namespace

Printer::Layout Printer::layout(const QList<Part>& parts, double x, double right) const {
    // Widths scale with the stretch, so they are measured at the normal width.
    const auto width = [this](const QString& t) { return normalWidth(t); };
    const double blank = textWidth(QStringLiteral(" "));
    const double normalBlank = blank / StretchFactor(font_);
    const double room = (right < printableRight() ? right - blank : printableRight()) - x + 1e-9;
    const auto stretchFor = [](double room, double width) { return int(std::floor(100 * room / width)); };
    // The text at a stretch, with the blanks it ends with as far as its column has room for
    // them; visible is its width without them.
    const auto withBlanks = [&](const QString& text, double visible, int stretch) {
        const qsizetype trimmed = TrimmedSize(text);
        const double factor = stretch / 100.0;
        const double spare = room / factor - visible;
        const qsizetype blanks =
            spare < 0 ? 0 : std::min(text.size() - trimmed, qsizetype(std::floor(spare / normalBlank + 1e-9)));
        return Fitted{stretch, text.left(trimmed + blanks), (visible + double(blanks) * normalBlank) * factor};
    };
    QString text = parts.size() == 1 ? parts.front().text : QString();
    if (parts.size() > 1)
        for (const Part& part : parts) text += part.text;
    double full = width(RightTrimmed(text));
    // Nothing to print (a text of blanks only) fits wherever the line has come to.
    if (full <= room || full <= 0) return {withBlanks(text, full, 100)};
    QList<QString> texts;
    texts.reserve(parts.size());
    for (const Part& part : parts) texts << part.text;
    const auto joined = [&texts] {
        QString s;
        qsizetype size = 0;
        for (const QString& t : texts) size += t.size();
        s.reserve(size);
        for (const QString& t : texts) s += t;
        return s;
    };
    // Blanks that end a free part before more text give way first, one at a time, from the
    // free part that ends in the most of them. (A text that does not change keeps its width.)
    bool changed = false;
    for (bool more = true; more && full > room;) {
        qsizetype most = -1;
        qsizetype mostBlanks = 0;
        bool textAfter = false;
        for (qsizetype i = parts.size() - 1; i >= 0; --i) {
            const qsizetype blanks = texts[i].size() - TrimmedSize(texts[i]);
            if (textAfter && parts[i].fit != Fit::Whole && blanks > mostBlanks) {
                most = i;
                mostBlanks = blanks;
            }
            textAfter = textAfter || blanks < texts[i].size();
        }
        more = most >= 0;
        if (more) {
            texts[most].chop(1);
            full -= normalBlank;
            changed = true;
        }
    }
    if (changed) {
        text = joined();
        full = width(RightTrimmed(text));
        if (full <= room) return {withBlanks(text, full, 100)};
    }
    // From here on a free part is kept without its trailing blanks, a whole one all.
    QList<qsizetype> free;
    free.reserve(parts.size());
    changed = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].fit == Fit::Whole) continue;
        const qsizetype trimmed = TrimmedSize(parts[i].text);
        if (texts[i].size() != trimmed) {
            texts[i] = parts[i].text.left(trimmed);
            changed = true;
        }
        if (!texts[i].isEmpty()) free << i;
    }
    if (changed) {
        text = joined();
        full = width(RightTrimmed(text));
    }
    if (free.isEmpty() || stretchFor(room, full) >= kLegibleStretch) {
        const int stretch = std::max(kNarrowestStretch, stretchFor(room, full));
        return {withBlanks(text, full, stretch)};
    }
    // At the legible limit the free parts give way, up to all of them.
    const double legibleRoom = room / (kLegibleStretch / 100.0);
    const QList<QString> freeTexts = texts;
    for (const qsizetype i : free) texts[i].clear();
    const QString whole = joined();
    const double wholeWidth = width(RightTrimmed(whole));
    if (wholeWidth > legibleRoom) {
        const int stretch = std::max(kNarrowestStretch, stretchFor(room, wholeWidth));
        return {withBlanks(whole, wholeWidth, stretch), free.contains(0), 0};
    }
    // The longest free parts are cut to one width, the room the others leave them, and
    // narrower once more where the whole still runs long. The whole parts take their room
    // as they stand in the text, with the blanks between free parts.
    QList<double> widths;
    for (const qsizetype i : free) widths << width(freeTexts[i]);
    const double freeRoom = legibleRoom - (full - std::accumulate(widths.begin(), widths.end(), 0.0));
    QList<double> sorted = widths;
    std::sort(sorted.begin(), sorted.end());
    double level = freeRoom;
    for (qsizetype k = 0; k < sorted.size(); ++k) {
        const double share =
            (freeRoom - std::accumulate(sorted.begin(), sorted.begin() + k, 0.0)) / double(sorted.size() - k);
        if (share <= sorted[k]) {
            level = share;
            break;
        }
    }
    QList<double> budgets(free.size(), level);
    // A part is cut as it was cut to a room as large or larger where that cut fits: more
    // room never cuts a text shorter.
    QList<std::map<double, std::pair<QString, double>>> cuts(free.size());  // by room: the cut, its width
    const auto cutTo = [&](qsizetype k) {
        const qsizetype i = free[k];
        const Part& part = parts[i];
        const double budget = budgets[k];
        if (widths[k] <= budget + 1e-9) {
            texts[i] = freeTexts[i];
            return;
        }
        for (auto at = cuts[k].lower_bound(budget); at != cuts[k].end(); ++at) {
            if (at->second.second > budget + 1e-9) break;
            texts[i] = at->second.first;
            return;
        }
        texts[i] = part.fit == Fit::Cut ? Abbreviated(width, freeTexts[i], {}, budget)
                                        : cutApart(freeTexts[i], part.kind, budget);
        cuts[k][budget] = {texts[i], width(texts[i])};
    };
    const auto measure = [&] {
        text = joined();
        full = width(RightTrimmed(text));
        return full <= legibleRoom;
    };
    for (int round = 0;; ++round) {
        for (qsizetype k = 0; k < free.size(); ++k) cutTo(k);
        if (measure() || round == 20) break;
        for (double& b : budgets) b *= 0.97;
    }
    // What the cuts leave over goes back, the narrowest part cut first: enough to print it
    // whole, or what there is.
    QList<qsizetype> order;
    for (qsizetype k = 0; k < free.size(); ++k) order << k;
    std::sort(order.begin(), order.end(), [&widths](qsizetype a, qsizetype b) { return widths[a] < widths[b]; });
    const auto widen = [&](qsizetype k, double budget) {
        const double before = budgets[k];
        budgets[k] = budget;
        cutTo(k);
        if (measure()) return;
        budgets[k] = before;
        cutTo(k);
        measure();
    };
    for (const qsizetype k : order) {
        if (widths[k] <= budgets[k] + 1e-9) continue;
        widen(k, widths[k]);
        if (widths[k] > budgets[k] + 1e-9) widen(k, width(texts[free[k]]) + legibleRoom - full);
    }
    const bool firstCut = free.contains(0) && widths[0] > budgets[0] + 1e-9;
    return {withBlanks(text, full, kLegibleStretch), firstCut, free.contains(0) ? budgets[0] : 0};
}

QString Printer::cutApart(const QString& name, const NameKind& others, double room) const {
    const auto width = [this](const QString& t) { return normalWidth(t); };
    QList<Span> keep = Numbers(name);
    QString printed = Abbreviated(width, name, keep, room);
    // A text without the mark is the whole name, or nothing where not even the mark fits:
    // no piece changes it.
    if (!printed.contains(kMark)) return printed;
    // Where it can be read as another name it keeps the piece where the two part, the name
    // most alike first (its piece often tells the others apart too), till it can be read
    // so no more or has no piece to add. Pieces are only added, so the rounds end. Only a
    // name that shares the start the cut keeps can be read as it, and the names that share
    // as much of name all part from it at one piece: once that piece is kept, none of them
    // adds another.
    for (bool changed = true; changed;) {
        changed = false;
        CutReading reading(printed);
        NameKind::Alike group;
        for (qsizetype k = 0; others.alike(name, k, reading.start(), group); ++k) {
            const Span part = Parting(name, group.shared);
            const bool held = std::any_of(keep.begin(), keep.end(), [&part](const Span& s) {
                return s.from <= part.from && s.to >= part.to;
            });
            if (held ||
                !others.any(group, reading.tail(), [&reading](QStringView other) { return reading.readsAs(other); }))
                continue;
            keep << part;
            printed = Abbreviated(width, name, keep, room);
            reading = CutReading(printed);
            changed = true;
        }
    }
    return printed;
}

void Printer::printFitted(const Fitted& f) {
    const int stretch = font_.stretch;
    font_.stretch = f.stretch;
    // A text known to end within the printable area is put there as it is.
    if (f.width >= 0 && x_ + f.width <= printableRight() + 1e-9) {
        placeText(f.text);
        x_ += f.width;
    } else {
        x_ += textWidth(addText(f.text));
    }
    font_.stretch = stretch;
}

namespace {

// text broken at blanks into at most maxLines lines no wider than room as width measures
// it; a line without a blank to end at is broken inside its word, after one character at
// least.
template <typename Width>
QStringList BrokenLines(const Width& width, const QString& text, double room, int maxLines) {
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty() && lines.size() < maxLines) {
        if (width(rest) <= room + 1e-9) {
            lines << rest;
            break;
        }
        const qsizetype fit = std::max<qsizetype>(1, LongestStart(width, rest, room).size());
        const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), fit);
        const qsizetype cut = blank > 0 ? blank : fit;
        lines << rest.left(cut);
        rest = rest.mid(cut);
        while (rest.startsWith(QLatin1Char(' '))) rest.remove(0, 1);
    }
    return lines;
}

}  // namespace

QList<Printer::Fitted> Printer::fitColumn(const QList<ColumnName>& names) const {
    QList<Fitted> out;
    QStringList visible;
    QList<double> rooms;
    QList<bool> cut;
    for (const ColumnName& n : names) {
        const Layout l = layout({{n.name, Fit::Name}, {n.tail, Fit::Whole}}, n.x, n.right);
        out << l.fitted;
        visible << RightTrimmed(n.name);
        rooms << l.firstRoom;
        cut << (l.firstCut && l.firstRoom > 0);
    }
    const NameKind kind(visible);
    for (qsizetype i = 0; i < names.size(); ++i)
        if (cut[i]) out[i] = {kLegibleStretch, cutApart(visible[i], kind, rooms[i]) + names[i].tail};
    return out;
}

Printer::FittedLines Printer::fitLines(const QString& text, double width, int maxLines) const {
    const auto measure = [this](const QString& t) { return normalWidth(t); };
    const QStringList lines = BrokenLines(measure, text, width, maxLines + 1);
    if (lines.size() <= maxLines) return {100, lines};
    // Condensed, a line holds as much as a wider one does at the normal width; what the
    // lines leave out is marked at the end of the last.
    const double room = width * 100 / kLegibleStretch;
    QStringList condensed = BrokenLines(measure, text, room, maxLines + 1);
    if (condensed.size() > maxLines) {
        condensed.resize(maxLines);
        const QString last = condensed.back() + kMark;
        condensed.back() = measure(last) <= room + 1e-9 ? last : Abbreviated(measure, last, {}, room);
    }
    return {kLegibleStretch, condensed};
}

void Printer::printOnLine(const QString& text, double right, Fit fit) {
    printOnLine({{text, fit}}, right);
}

void Printer::print(const QString& text, double right, Fit fit) {
    printOnLine(text, right, fit);
    print();
}

void Printer::printOnLine(const QString& freeText, const QString& wholeText, double right) {
    printOnLine({{freeText, Fit::Cut}, {wholeText, Fit::Whole}}, right);
}

void Printer::printOnLine(const QList<Part>& parts, double right) {
    printFitted(layout(parts, x_, right).fitted);
}

void Printer::print(const QList<Part>& parts, double right) {
    printOnLine(parts, right);
    print();
}

void Printer::print(const QString& text) {
    addText(text);
    x_ = 0;
    y_ += textHeight();
}

void Printer::printOnLine(const QString& text) {
    x_ += textWidth(addText(text));
}

void Printer::line(double x1, double y1, double x2, double y2) {
    const auto across = [this](double x) { return std::clamp(x, 0.0, printableRight()); };
    const auto down = [this](double y) { return std::clamp(y, 0.0, printableBottom()); };
    x1 = across(x1);
    x2 = across(x2);
    y1 = down(y1);
    y2 = down(y2);
    PrintedItem it;
    it.kind = PrintedItem::Kind::Line;
    it.x = x1;
    it.y = y1;
    it.x2 = x2;
    it.y2 = y2;
    it.drawWidth = drawWidth_;
    put(it);
    x_ = x2;
    y_ = y2;
}

void Printer::newPage() {
    // The page left counts even when blank; the new one only once something is printed
    // on it, so a new page just before endDoc() adds no blank sheet.
    doc_.pageCount = std::max(doc_.pageCount, page_);
    ++page_;
    x_ = 0;
    y_ = 0;
}

void Printer::endDoc() {
    // The printer starts afresh before delivery, so a failing delivery leaves no half document.
    PrintedDocument finished = std::move(doc_);
    reset();
    if (finished.pageCount == 0 && finished.items.isEmpty()) return;
    finished.pageCount = std::max(finished.pageCount, 1);
    if (!output_) return deliver(finished);
    output_->end(job_, [this, &finished] { deliver(finished); });
}

PrintableArea Printer::AreaWithin(const PageMargins& reported) {
    const auto edge = [](double reportedCm) { return reportedCm > 0 ? reportedCm : kUnprintableCm; };
    PrintableArea a;
    a.left = edge(reported.left);
    a.top = edge(reported.top);
    a.width = std::max(0.0, kPageWidthCm - a.left - edge(reported.right));
    a.height = std::max(0.0, kPageHeightCm - a.top - edge(reported.bottom));
    return a;
}

PageMargins Printer::reportedMargins(const PrinterChoice&) const { return {}; }

void Printer::setJob(const PrinterChoice& job) {
    job_ = job;
    updatePrintableArea();
}

void Printer::updatePrintableArea() {
    area_ = AreaWithin(reportedMargins(job_));
    doc_.area = area_;
}

void Printer::bind(Output& output) {
    if (output_ && output_ != &output) throw std::logic_error("the printer belongs to another application object");
    output_ = &output;
}

void Printer::unbind(const Output& output) {
    if (output_ == &output) output_ = nullptr;
}

void Printer::killDoc() { reset(); }

void Printer::reset() {
    doc_ = PrintedDocument();
    doc_.area = area_;
    page_ = 1;
    x_ = 0;
    y_ = 0;
}

namespace {
double CharEm(QChar c) {
    switch (c.unicode()) {
    case ' ': case 'i': case 'j': case 'l': case 'I': case '.': case ',': case ':': case ';':
    case '\'': case '|': case '!':
        return 0.28;
    case 'f': case 't': case 'r':
        return 0.33;
    case 'm': case 'w':
        return 0.83;
    case 'M': case 'W':
        return 0.94;
    default:
        break;
    }
    if (c >= u'A' && c <= u'Z') return 0.67;
    if (c >= u'0' && c <= u'9') return 0.556;
    return 0.5;
}
constexpr double kCmPerPoint = 2.54 / 72.0;
}  // namespace

double TableTextWidth(const QString& text, const PrinterFont& font) {
    double em = 0;
    for (QChar c : text) em += CharEm(c);
    const double w = em * font.size * kCmPerPoint * StretchFactor(font);
    return font.bold ? w * 1.05 : w;
}

double TableLineHeight(const PrinterFont& font) { return font.size * 1.15 * kCmPerPoint; }

double RecordingPrinter::textWidth(const QString& text) const { return TableTextWidth(text, font()); }

double RecordingPrinter::textHeight(const QString&) const { return TableLineHeight(font()); }

void RecordingPrinter::deliver(const PrintedDocument& doc) {
    documents_.append(doc);
    jobs_.append(job());
}

}  // namespace fennick
