// korvel-sim: plays hands on a headless table and prints one line of figures.
//   korvel-sim --hands N --seed S [--rule 1|2|3] [--human auto|scripted] [--trace FILE]
//              [--eval-trace FILE] [--check] [--inject-fault lose|duplicate|total|chi]
// --check verifies after every event that no card is lost or duplicated and that the
// settlements add up; the run fails when any check fails. --eval-trace writes one JSON line
// for every EvaluateHand call and changes nothing else of the run.
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "platform/ProgramError.h"
#include "tools/sim/Simulator.h"

namespace {

// An output file; none when the path is empty. The evaluation trace is large: a big buffer
// keeps its writes few.
class OutputFile {
  public:
    explicit OutputFile(const std::string& path) : path_(path) {
        if (path_.empty()) {
            return;
        }
        buffer_.resize(1 << 20);
        out_.rdbuf()->pubsetbuf(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        out_.open(path_, std::ios::binary);
    }
    bool wanted() const { return !path_.empty(); }
    bool opened() const { return !wanted() || out_.is_open(); }
    std::ostream* stream() { return wanted() ? &out_ : nullptr; }
    // Flushes and closes; false when a write failed.
    bool close() {
        if (!wanted()) {
            return true;
        }
        out_.close();
        return !out_.fail();
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::vector<char> buffer_;
    std::ofstream out_;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace korvel::sim;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseSimOptions(args, error);
    if (!options) {
        std::cerr << "korvel-sim: " << error << "\n"
                  << "usage: korvel-sim --hands N --seed S [--rule 1|2|3] "
                     "[--human auto|scripted] [--trace FILE] [--eval-trace FILE] [--check] "
                     "[--inject-fault lose|duplicate|total|chi]\n";
        return 2;
    }
    OutputFile trace(options->tracePath);
    OutputFile evalTrace(options->evalTracePath);
    for (const OutputFile* file : {&trace, &evalTrace}) {
        if (!file->opened()) {
            std::cerr << "korvel-sim: cannot write " << file->path() << "\n";
            return 2;
        }
    }
    try {
        const SimResult result = RunSimulation(*options, trace.stream(), evalTrace.stream());
        std::cout << result.summary(options->check) << std::endl;
        for (const std::string& line : result.reports) {
            std::cerr << "violation: " << line << "\n";
        }
        for (OutputFile* file : {&trace, &evalTrace}) {
            if (!file->close()) {
                std::cerr << "korvel-sim: writing " << file->path() << " failed\n";
                return 2;
            }
        }
        return result.violations == 0 ? 0 : 1;
    } catch (const korvel::ProgramError& e) {
        std::cerr << "korvel-sim: " << e.what() << "\n";
        return 3;
    }
}
