#pragma once

#include <string>
#include <vector>

/// What a scanner that shares no code with the game reads in a PNG picture.
std::vector<std::string> ScanCodes(const std::string& png);
