// korvel-sim: plays hands on a headless table and prints one line of figures.
//   korvel-sim --hands N --seed S [--rule 1|2|3] [--human auto|scripted] [--trace FILE]
//              [--check] [--inject-fault lose|duplicate|total]
// --check verifies after every event that no card is lost or duplicated and that the
// settlements add up; the run fails when any check fails.
#include <fstream>
#include <iostream>

#include "platform/ProgramError.h"
#include "tools/sim/Simulator.h"

int main(int argc, char** argv) {
    using namespace korvel::sim;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseSimOptions(args, error);
    if (!options) {
        std::cerr << "korvel-sim: " << error << "\n"
                  << "usage: korvel-sim --hands N --seed S [--rule 1|2|3] "
                     "[--human auto|scripted] [--trace FILE] [--check] "
                     "[--inject-fault lose|duplicate|total]\n";
        return 2;
    }
    std::ofstream traceFile;
    if (!options->tracePath.empty()) {
        traceFile.open(options->tracePath, std::ios::binary);
        if (!traceFile) {
            std::cerr << "korvel-sim: cannot write " << options->tracePath << "\n";
            return 2;
        }
    }
    try {
        const SimResult result =
            RunSimulation(*options, options->tracePath.empty() ? nullptr : &traceFile);
        std::cout << result.summary(options->check) << std::endl;
        for (const std::string& line : result.reports) {
            std::cerr << "violation: " << line << "\n";
        }
        traceFile.close();
        if (traceFile.fail() && !options->tracePath.empty()) {
            std::cerr << "korvel-sim: writing the trace failed\n";
            return 2;
        }
        return result.violations == 0 ? 0 : 1;
    } catch (const korvel::ProgramError& e) {
        std::cerr << "korvel-sim: " << e.what() << "\n";
        return 3;
    }
}
