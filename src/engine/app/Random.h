#pragma once

inline namespace Engine {
namespace Random {

void Seed(unsigned seed);

/// A whole number from `first` to `last`, both included.
int Int(int first, int last);
double Real(double low, double high);

} // namespace Random
} // namespace Engine
