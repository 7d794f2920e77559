#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

// The real fiscal files beside the project, one folder per kind.
namespace corpus {

inline const std::filesystem::path kFolder = TM_TEST_CORPUS_DIR;

inline bool UnderCI()
{
    const char* ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

// The regular "*.xml" files of a folder, sorted.
inline std::vector<std::filesystem::path> XmlFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace corpus

// Without the corpus a test skips, except under CI, where it fails.
#define TM_REQUIRE_CORPUS()                                                        \
    do {                                                                           \
        if (!std::filesystem::is_directory(corpus::kFolder)) {                     \
            if (corpus::UnderCI())                                                 \
                FAIL() << "no corpus at " << corpus::kFolder;                      \
            GTEST_SKIP() << "no corpus at " << corpus::kFolder;                    \
        }                                                                          \
    } while (false)
