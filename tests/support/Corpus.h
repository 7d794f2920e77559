#pragma once

#include <cstdlib>
#include <filesystem>
#include <string_view>

// Whether the tests run under continuous integration (CI=true), where the
// corpus of real fiscal files must be there.
inline bool RunsUnderCi()
{
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

// Ends the test when the corpus folder is absent: it is skipped, or fails under CI.
#define SKIP_WITHOUT_CORPUS(folder)                                              \
    do {                                                                         \
        if (!std::filesystem::is_directory(folder)) {                            \
            if (RunsUnderCi())                                                   \
                FAIL() << "no corpus at " << (folder) << " (CI=true needs it)";  \
            GTEST_SKIP() << "no corpus at " << (folder);                         \
        }                                                                        \
    } while (false)
