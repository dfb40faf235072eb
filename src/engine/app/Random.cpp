/*
 * Draws numbers from one generator, seeded from the system on first use; after `Seed`, the same
 * calls in the same order give the same numbers again.
 */
#include "engine/app/Random.h"

#include <random>

inline namespace Engine {
namespace Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace

void Seed(unsigned seed) {
    Generator().seed(seed);
}

int Int(int first, int last) {
    return std::uniform_int_distribution(first, last)(Generator());
}

double Real(double low, double high) {
    return std::uniform_real_distribution(low, high)(Generator());
}

} // namespace Random
} // namespace Engine
