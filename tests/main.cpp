/*
 * Runs the tests; Headless exists before the first and outlives the last.
 */
#include "harness/Headless.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const Headless headless;
    return RUN_ALL_TESTS();
}
