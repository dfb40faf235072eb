/*
 * Keeps one list of results for the whole process and prints it as a table, and computes the
 * percentiles, maxima and memory readings that benchmarks put into it. Results are appended in the
 * order they are reported, and printing walks the list without clearing it.
 */
#include "Figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

} // namespace

void Report(Figure figure) {
    Figures().push_back(std::move(figure));
}

void PrintFigures() {
    std::printf("\n%-66s %12s %12s  %s\n", "what", "measured", "goal", "");
    for (const Figure& figure : Figures()) {
        // The goal is an upper bound and reaching it exactly counts, so a figure whose goal is its
        // own measurement prints as met.
        const bool meets = figure.measured <= figure.goal;
        std::printf("%-66s %9.1f %-3s %8.1f %-3s %s%s%s\n", figure.what.c_str(), figure.measured, figure.unit.c_str(),
                    figure.goal, figure.unit.c_str(), meets ? "met" : "MISSED", figure.note.empty() ? "" : "  ",
                    figure.note.c_str());
    }
}

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    // Nearest rank, without interpolation: ten samples at 0.5 give rank 5, so index 4, the lower
    // of the two middle ones. The clamp lifts rank 0, from a fraction of 0, to the smallest
    // sample.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

double Largest(const std::vector<double>& samples) {
    return samples.empty() ? 0 : std::ranges::max(samples);
}

double ResidentMiB(int pid) {
    std::ifstream status(pid ? "/proc/" + std::to_string(pid) + "/status" : "/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this value in kB after padding, which the stream skips. If the process
        // has gone, the file does not open and the result is 0.
        if (line.starts_with("VmRSS:")) {
            double kib = 0;
            std::istringstream(line.substr(6)) >> kib;
            return kib / 1024;
        }
    }
    return 0;
}
