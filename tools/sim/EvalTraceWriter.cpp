/*
 * Builds one JSON line per evaluation in two halves: beforeEvaluate starts it with the inputs,
 * afterEvaluate adds the results and writes it out. Both halves share line_, so the two calls must
 * come in pairs, and a second evaluation begun inside the first would wipe its half. Cards, codes
 * and states go out as plain numbers, while texts pass through JsonString.
 */
#include "tools/sim/EvalTraceWriter.h"

#include "engine/GameState.h"
#include "tools/sim/TraceWriter.h"

namespace korvel::sim {

namespace {

void appendNumber(std::string& out, int value) {
    out += std::to_string(value);
}

// 80 entries [code,card,state], kind 1..20 and copy 1..4 in that order.
void appendCards(std::string& out, const SeatHand& cards) {
    out += '[';
    for (int kind = 1; kind <= kKinds; ++kind) {
        for (int copy = 1; copy <= kCopies; ++copy) {
            const CardSlot& c = cards[kind][copy];
            // Only the very first entry goes without a comma. Empty slots are written too, so
            // position alone tells kind and copy: kind 3, copy 2 is entry 2 * 4 + 1 = 9, counted
            // from 0.
            out += kind == 1 && copy == 1 ? "[" : ",[";
            appendNumber(out, c.Code);
            out += ',';
            appendNumber(out, c.Card);
            out += ',';
            appendNumber(out, StateNumber(c.State));
            out += ']';
        }
    }
    out += ']';
}

bool validSeat(int seat) {
    return seat >= 1 && seat <= kSeats;
}

}  // namespace

void EvalTraceWriter::beforeEvaluate(const GameState& s, int seat) {
    // Guards the Deck lookup below: without a valid card in play, such as number 0, the kind is
    // written as 0.
    const bool cardValid = s.CurCard >= 1 && s.CurCard <= kCards;
    line_.clear();
    line_ += R"({"ev":"eval","n":)";
    appendNumber(line_, s.牌局数);
    line_ += R"(,"seat":)";
    appendNumber(line_, seat);
    line_ += R"(,"rule":)";
    appendNumber(line_, rule_);
    line_ += R"(,"step":)" + JsonString(std::string(StepName(s.StepText)));
    line_ += R"(,"status":)" + JsonString(std::string(StatusName(s.StatusText)));
    line_ += R"(,"cur":[)";
    appendNumber(line_, s.CurCard);
    line_ += ',';
    appendNumber(line_, cardValid ? s.Deck[s.CurCard] : 0);
    line_ += ',';
    appendNumber(line_, StateNumber(s.CurSource));
    line_ += R"(],"curcode_before":)";
    appendNumber(line_, s.CurCode);
    line_ += R"(,"hand":)";
    // A seat out of range makes the call itself fail; the line then shows no cards.
    if (validSeat(seat)) {
        appendCards(line_, s.Hand[seat]);
    } else {
        line_ += "[]";
    }
}

void EvalTraceWriter::afterEvaluate(const GameState& s, int /*seat*/) {
    line_ += R"(,"work2":)";
    appendCards(line_, s.WorkHand2);
    line_ += R"(,"curcode":)";
    appendNumber(line_, s.CurCode);
    line_ += R"(,"canchi":)";
    line_ += s.CanChi ? "true" : "false";
    line_ += R"(,"status_after":)" + JsonString(std::string(StatusName(s.StatusText)));
    line_ += R"(,"xi":)";
    appendNumber(line_, s.HandXi);
    line_ += R"(,"tun":)";
    appendNumber(line_, s.HandTun);
    line_ += R"(,"text":)" + JsonString(s.胡牌类型);
    line_ += "}\n";
    // The stream gets the line only when it is complete, so an evaluation that throws leaves no
    // broken line behind.
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    ++lines_;
}

}  // namespace korvel::sim
