// Bytes as a document for the tag reader: groups cut at every level, fields
// read by every kind, attributes; only fiscal errors may come out, and a cut
// group is a piece of its parent that starts with its start tag.
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/FieldValue.h"
#include "fiscal/common/pcnLeitor.h"
#include "fuzz/FuzzCheck.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr auto kTags =
    std::to_array<std::u16string_view>({u"infNFe", u"ide", u"det", u"prod", u"CNPJ", u"xNome", u"dhEmi", u"vNF"});
constexpr std::size_t kMaxTags = 20;
constexpr int kKinds = static_cast<int>(TpcnTipoCampo::tcDatBol) + 1;

// The tags the document names itself, after the fixed ones: "<name" up to a
// blank or control character, ">", "/", ":" or "<".
std::vector<std::u16string> Tags(std::string_view text)
{
    std::vector<std::u16string> tags(kTags.begin(), kTags.end());
    for (std::size_t at = text.find('<'); at != std::string_view::npos && tags.size() < kMaxTags;
         at = text.find('<', at + 1)) {
        const auto endsName = [](char c) {
            return static_cast<unsigned char>(c) <= ' ' || std::string_view(">/:<").find(c) != std::string_view::npos;
        };
        std::size_t end = at + 1;
        while (end < text.size() && !endsName(text[end]))
            ++end;
        if (end < text.size() && end > at + 1)
            tags.push_back(Utf8BytesToTextReplacing(text.substr(at + 1, end - at - 1)));
    }
    return tags;
}

bool ContainsView(std::string_view outer, std::string_view inner)
{
    return inner.empty() || (inner.data() >= outer.data() && inner.data() + inner.size() <= outer.data() + outer.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TLeitor leitor;
    leitor.SetArquivo(AnsiBytesToUtf8(std::string_view(reinterpret_cast<const char*>(data), size)));
    const std::vector<std::u16string> tags = Tags(leitor.Arquivo());
    ReadsOrRaisesAFiscalError([&] {
        for (int nivel = 1; nivel <= 3; ++nivel)
            for (const std::u16string& tag : tags)
                for (int item = 1; item <= 2; ++item) {
                    const std::string_view grupo = leitor.rExtrai(nivel, tag, {}, item);
                    FuzzCheck(grupo.empty() || grupo.starts_with("<" + TextToUtf8Bytes(tag)),
                              "a group starts with its start tag");
                    FuzzCheck(ContainsView(leitor.Arquivo(), leitor.Grupo()), "a group is a piece of the document");
                }
    });
    leitor.SetGrupo(leitor.Arquivo());
    // Each tag is read by four kinds, every kind by some tag.
    for (std::size_t i = 0; i < tags.size(); ++i) {
        for (int k = 0; k < 4; ++k) {
            const auto tipo = static_cast<TpcnTipoCampo>((static_cast<int>(i) * 4 + k) % kKinds);
            ReadsOrRaisesAFiscalError([&] { leitor.rCampo(tipo, tags[i], u"det"); });
        }
        ReadsOrRaisesAFiscalError([&] { leitor.rAtributo(tags[i], u"infNFe"); });
    }
    ReadsOrRaisesAFiscalError([&] { leitor.rCampoCNPJCPF(); });
    return 0;
}
