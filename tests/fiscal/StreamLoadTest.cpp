// The NF-e and CT-e lists load a stream's whole content, from its start, as
// they load the same bytes given as text, and keep no file name.
#include "dump/FiscalDump.h"
#include "fiscal/common/CodePage.h"
#include "fiscal/common/TextFile.h"
#include "fiscal/cte/CTeConhecimentos.h"
#include "fiscal/nfe/NFeNotasFiscais.h"
#include "support/Corpus.h"

#include <limits>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The list's dump after a stream load of the bytes against the one after a
// text load of them; the stream was read to its end before.
template <class List>
void ExpectStreamLoadsAsText(std::string (*dump)(const std::function<void(List&)>&, TDumpOf),
                             const std::string& bytes)
{
    std::istringstream stream(bytes);
    stream.ignore(std::numeric_limits<std::streamsize>::max());
    bool fromStream = false;
    bool fromText = false;
    const std::string streamDump = dump([&](List& list) {
        fromStream = list.LoadFromStream(stream);
        for (int i = 0; i < list.Count(); ++i)
            EXPECT_TRUE(list.ItemAt(i).NomeArq.empty());
    }, TDumpOf::Loaded);
    EXPECT_EQ(streamDump, dump([&](List& list) { fromText = list.LoadFromString(AnsiBytesToText(bytes)); },
                               TDumpOf::Loaded));
    EXPECT_EQ(fromStream, fromText);
}

TEST(StreamLoad, EveryCorpusFileLoadsFromAStreamAsFromItsText)
{
    TM_REQUIRE_CORPUS();
    for (const fs::directory_entry& folder : fs::directory_iterator(corpus::kFolder)) {
        if (!folder.is_directory())
            continue;
        for (const fs::path& file : corpus::XmlFiles(folder.path())) {
            SCOPED_TRACE(file.string());
            const std::string bytes = LoadFileBytes(file);
            ExpectStreamLoadsAsText(&DumpNotasFiscais, bytes);
            ExpectStreamLoadsAsText(&DumpConhecimentos, bytes);
        }
    }
}

}  // namespace
