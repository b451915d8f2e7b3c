/*
 * Writes the run as JSON lines: a start line with the settings, then one object for each event
 * handled here. Each event method writes straight to the stream and ends its own line, so nothing
 * is carried from one event to the next. The owner has to call start before the first event, as no
 * event triggers it.
 */
#include "tools/sim/TraceWriter.h"

#include <cstdio>

#include "engine/GameState.h"

namespace korvel::sim {

namespace {

template <class Range, class Write>
void writeList(std::ostream& out, const Range& items, Write write) {
    // The list places brackets and commas, while write prints the bare item: 3 and 7 give [3,7],
    // and an empty range gives [].
    out << '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first) {
            out << ',';
        }
        first = false;
        write(item);
    }
    out << ']';
}

}  // namespace

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, the bytes of a Chinese character are negative and would pass for
        // control characters; the cast prevents that and lets UTF-8 through unchanged.
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            char escaped[8];
            // A newline, byte 10, becomes a backslash and u000a: six characters and the ending
            // null, which fit the buffer of 8.
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

void TraceWriter::start(unsigned seed, int rule, int stake, const std::string& human) {
    out_ << R"({"ev":"start","seed":)" << seed << R"(,"rule":)" << rule << R"(,"stake":)" << stake
         << R"(,"human":)" << JsonString(human) << "}\n";
}

void TraceWriter::onDeal(const GameState& s) {
    out_ << R"({"ev":"deal","n":)" << s.牌局数 << R"(,"round":)" << s.总轮数 << R"(,"dealer":)"
         << s.DealerSeat << R"(,"deck":)";
    writeList(out_, s.Deck, [&](int kind) { out_ << kind; });
    out_ << "}\n";
}

void TraceWriter::card(const char* ev, const GameState& s, int seat, int c, bool withKind) {
    out_ << R"({"ev":")" << ev << R"(","seat":)" << seat << R"(,"card":)" << c;
    if (withKind) {
        // The card number is the index here, so c must be valid for Deck; discard asks for no kind
        // and skips the lookup.
        out_ << R"(,"kind":)" << s.Deck[c];
    }
    out_ << "}\n";
}

void TraceWriter::onDraw(const GameState& s, int seat, int c) {
    card("draw", s, seat, c, true);
}

void TraceWriter::onPlay(const GameState& s, int seat, int c) {
    card("play", s, seat, c, true);
}

void TraceWriter::onShow(const GameState& s, int seat, int c) {
    card("show", s, seat, c, true);
}

void TraceWriter::onDiscard(const GameState& s, int seat, int c) {
    card("discard", s, seat, c, false);
}

void TraceWriter::onLay(const GameState& /*s*/, int seat, int code, const std::vector<int>& cards) {
    out_ << R"({"ev":"lay","seat":)" << seat << R"(,"code":)" << code << R"(,"cards":)";
    writeList(out_, cards, [&](int c) { out_ << c; });
    out_ << "}\n";
}

void TraceWriter::onWin(const GameState& s, int seat) {
    out_ << R"({"ev":"win","seat":)" << seat << R"(,"xi":)" << s.HandXi << R"(,"tun":)" << s.HandTun
         << R"(,"text":)" << JsonString(s.胡牌类型) << R"(,"hand":[)";
    // One flag serves all kinds: reset for each kind, it would lose the comma between the last
    // card of one kind and the first of the next.
    bool first = true;
    if (seat >= 1 && seat <= kSeats) {
        for (int kind = 1; kind <= kKinds; ++kind) {
            for (const CardSlot& c : s.Hand[seat][kind]) {
                if (c.State == CardState::Empty || c.State == CardState::Discarded ||
                    c.State == CardState::Played) {
                    continue;
                }
                out_ << (first ? "" : ",") << '[' << kind << ',' << c.Code << ','
                     << StateNumber(c.State) << ']';
                first = false;
            }
        }
    }
    out_ << "]}\n";
}

void TraceWriter::onSettle(const GameState& s) {
    // Scores and totals list the players in the same order, 南家, 东家, 西家, so entries at the same
    // position belong together.
    out_ << R"({"ev":"settle","scores":[)" << s.南家得分数 << ',' << s.东家得分数 << ','
         << s.西家得分数 << R"(],"totals":[)" << s.南家总分数 << ',' << s.东家总分数 << ','
         << s.西家总分数 << "]}\n";
}

void TraceWriter::onRound(const GameState& s) {
    out_ << R"({"ev":"round","round":)" << s.总轮数 << R"(,"player":)" << s.玩家得分数 << "}\n";
}

void TraceWriter::onHandEnd(const GameState& s, bool won) {
    out_ << R"({"ev":"end","result":")" << (won ? "win" : "drawn") << R"(","drawpos":)" << s.DrawPos
         << "}\n";
}

}  // namespace korvel::sim
