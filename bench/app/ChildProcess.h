#pragma once
// A benchmark's measurement in a fresh process: this program run again with a child mode and
// an environment of its own, its output read and its resource use taken when it ends.
#include <string>
#include <utility>
#include <vector>

namespace korvel::bench {

struct ChildResult {
    double msToLine = -1;  // until the child printed its first output
    long maxRssKb = 0;
    int status = -1;
    std::string output;
};

// Runs `self` with `args`; `env` entries (NAME, value) are set in the child only.
ChildResult runChild(const char* self, const std::vector<std::string>& args,
                     const std::vector<std::pair<std::string, std::string>>& env = {});

// The number after `key` on the first output line that starts with `key`; -1 if none.
double figureAfter(const std::string& output, const std::string& key);

}  // namespace korvel::bench
