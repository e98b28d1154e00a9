#pragma once
// Writing UI packages into the test's resources folder.
#include <filesystem>
#include <fstream>
#include <string>

inline void WriteResource(const std::filesystem::path& resources, const std::string& relative,
                          const std::string& text) {
    auto file = resources / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
