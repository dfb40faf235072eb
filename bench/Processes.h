#pragma once

#include <filesystem>

/// Where the benchmark and the programs beside it are.
std::filesystem::path BinFolder();
/// The floor's resident memory after its first frame, in MiB, once the start-up benchmark has run.
double& FloorMemory();
/// Start-up of the floor and of the game, as whole processes.
void RegisterStartUps();
/// Stops the local server that the start-up benchmarks use.
void EndStartUps();
