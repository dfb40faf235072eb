// Measures the release build with the software renderer, beside a floor taken in the same run, and ends with a table of
// every figure and its goal.

#include "Figures.h"
#include "Play.h"
#include "Processes.h"

#include "harness/Headless.h"

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QUICK_BACKEND", "software", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    RegisterStartUps();
    RegisterPlay();
    {
        const Headless headless;
        benchmark::RunSpecifiedBenchmarks();
        EndPlay();
        EndStartUps();
    }
    benchmark::Shutdown();
    PrintFigures();
    // The harness reports what went wrong in the game as test failures.
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? 1 : 0;
}
