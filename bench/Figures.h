#pragma once

#include <string>
#include <vector>

/// What the benchmark measured, beside the goal for it, for the summary at the end.
struct Figure {
    std::string what;
    double measured = 0;
    std::string unit;
    double goal = 0; ///< the most that meets it
    std::string note;
};

void Report(Figure figure);
void PrintFigures();

/// Of samples in any order.
double Percentile(std::vector<double> samples, double fraction);
double Largest(const std::vector<double>& samples);

/// This process's resident memory, in MiB, or that of the process `pid`.
double ResidentMiB(int pid = 0);
