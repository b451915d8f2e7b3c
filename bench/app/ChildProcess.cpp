/*
 * Forks and executes a program with its standard output on a pipe, times the first bytes to
 * arrive, gathers the rest until the pipe closes, then reaps the child for its status and peak
 * memory. The gathered text goes back in the result, and figureAfter later picks single numbers
 * out of it by how a line starts.
 */
#include "bench/app/ChildProcess.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace korvel::bench {

ChildResult runChild(const char* self, const std::vector<std::string>& args,
                     const std::vector<std::pair<std::string, std::string>>& env) {
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        for (const auto& [name, value] : env) {
            setenv(name.c_str(), value.c_str(), 1);
        }
        std::vector<char*> argv{const_cast<char*>(self)};
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(self, argv.data());
        std::_Exit(127);
    }
    // The parent gives up its own copy of the write end: read reports end of file only once no
    // process holds that end open, so the loop below would otherwise never finish.
    close(out[1]);
    ChildResult result;
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        // msToLine starts at -1, so the first chunk alone sets it; the time includes the fork and
        // the exec.
        if (result.msToLine < 0) {
            result.msToLine =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
        }
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    rusage usage{};
    int status = 0;
    // Waiting comes after the pipe is drained, since a child blocked on a full pipe could not
    // exit. The status is the raw wait status: an exit with 127 shows as 127 * 256 = 32512.
    wait4(pid, &status, 0, &usage);
    result.status = status;
    result.maxRssKb = usage.ru_maxrss;
    return result;
}

double figureAfter(const std::string& output, const std::string& key) {
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        // The key carries its own separator: "cpu " on the line "cpu 0.00512" gives 0.00512. Text
        // that is no number after a matching key reads as 0, not -1.
        if (line.rfind(key, 0) == 0) {
            return std::atof(line.c_str() + key.size());
        }
    }
    return -1;
}

}  // namespace korvel::bench
