// Every corpus file's dump against its checked-in dump: a change to any
// field's value shows as a diff. TM_UPDATE_GOLDEN=1 rewrites the dumps.
#include "dump/FiscalDump.h"
#include "fiscal/common/TextFile.h"
#include "support/Corpus.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;

const fs::path kGolden = TM_TEST_GOLDEN_DIR;

TEST(GoldenDump, EveryCorpusFileDumpsAsCheckedIn)
{
    TM_REQUIRE_CORPUS();
    const bool update = std::getenv("TM_UPDATE_GOLDEN") != nullptr;
    for (const TDumpKind& kind : DumpKinds()) {
        const fs::path folder = corpus::kFolder / kind.Name;
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        for (const fs::path& file : corpus::XmlFiles(folder)) {
            SCOPED_TRACE(file.string());
            const fs::path golden = kGolden / kind.Name / (file.filename().string() + ".txt");
            const std::string dump = kind.Dump(file);
            if (update) {
                fs::create_directories(golden.parent_path());
                std::ofstream(golden, std::ios::binary) << dump;
            }
            ASSERT_TRUE(fs::exists(golden)) << "no checked-in dump " << golden << "; TM_UPDATE_GOLDEN=1 writes it";
            EXPECT_EQ(dump, LoadFileBytes(golden));
        }
    }
}

}  // namespace
