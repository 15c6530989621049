// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Times process start to first paint and peak memory of two programs, in pairs A B A B,
// and prints the medians and the median of the paired ratios as one row of a Markdown table.
// Usage: startup_runner LABEL PAIRS PROGRAM_A PROGRAM_B
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Run {
    double milliseconds;
    double peakMiB;
};

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

Run runOnce(const char *program)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(2);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char *argv[] = {const_cast<char *>(program), nullptr};
    const long long start = nowNs();
    pid_t child = 0;
    if (posix_spawn(&child, program, &actions, nullptr, argv, environ) != 0)
        std::exit(2);
    close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (text.empty()) {
        std::fprintf(stderr, "%s reported no paint\n", program);
        std::exit(2);
    }
    return {(std::stoll(text) - start) / 1e6, usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5)
        return 2;
    const char *label = argv[1];
    const int pairs = std::atoi(argv[2]);
    const char *programA = argv[3];
    const char *programB = argv[4];
    runOnce(programA); // warm the caches (fontconfig above all) before measuring
    runOnce(programB);
    std::vector<double> timeA, timeB, memA, memB, timeRatio, memRatio;
    for (int i = 0; i < pairs; ++i) {
        const Run a = runOnce(programA);
        const Run b = runOnce(programB);
        timeA.push_back(a.milliseconds);
        timeB.push_back(b.milliseconds);
        memA.push_back(a.peakMiB);
        memB.push_back(b.peakMiB);
        timeRatio.push_back(a.milliseconds / b.milliseconds);
        memRatio.push_back(a.peakMiB / b.peakMiB);
    }
    std::printf("| %s | %.1f ms | %.1f ms | %.3f | %.1f MiB | %.1f MiB | %.3f |\n", label, median(timeA), median(timeB),
                median(timeRatio), median(memA), median(memB), median(memRatio));
    return 0;
}
