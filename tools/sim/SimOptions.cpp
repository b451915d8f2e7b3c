/*
 * Turns command-line words into SimOptions, starting from the defaults. Each pass of the loop
 * reads one option and, except for --check, the value after it. The first mistake ends the parse
 * with an error text and no options; a repeated option overwrites the earlier one.
 */
#include <charconv>

#include "tools/sim/Simulator.h"

namespace korvel::sim {

namespace {

template <class T>
bool parseNumber(const std::string& text, T& value) {
    // from_chars stops at the first character that does not fit, so the end check is what refuses
    // "12x". Empty text, a number too large for T and, for an unsigned T, a minus sign fail
    // through ec.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args,
                                          std::string& error) {
    SimOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--check") {
            o.check = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "missing value after " + name;
            return std::nullopt;
        }
        // The value is taken as it stands, even when it looks like an option: "--trace --check"
        // makes "--check" the path.
        const std::string& value = args[++i];
        bool ok = true;
        if (name == "--hands") {
            ok = parseNumber(value, o.hands) && o.hands >= 0;
        } else if (name == "--seed") {
            ok = parseNumber(value, o.seed);
        } else if (name == "--rule") {
            ok = parseNumber(value, o.rule) && o.rule >= 1 && o.rule <= 3;
        } else if (name == "--human") {
            ok = value == "auto" || value == "scripted";
            o.human =
                value == "scripted" ? ScriptedHuman::Mode::Scripted : ScriptedHuman::Mode::Auto;
        } else if (name == "--inject-fault") {
            ok = value == "lose" || value == "duplicate" || value == "total" || value == "chi";
            o.fault = value;
        } else if (name == "--trace") {
            o.tracePath = value;
        } else if (name == "--eval-trace") {
            o.evalTracePath = value;
        } else {
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + name + ": " + value;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace korvel::sim
