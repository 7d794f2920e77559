/*
 * Builds small NF-e texts as the bytes of a file for the reader tests. Documento wraps a body in
 * NFe and infNFe with the given Id and versao attributes, Protocolo writes an authorising protNFe,
 * and Processada puts a document and its protocol inside one wrapper element. Texto turns the
 * bytes into the text the holder loads, and Quando gives the day count a read date is compared
 * with. TArquivosDeTeste writes texts to files named after the running test and deletes each of
 * them when it is destroyed.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalDateTime.h"

// Small NF-e texts for the tests, as the bytes of a file.
namespace nfetest {

// Protocolo writes this key into chNFe, and Documento's default Id is "NFe" followed by these same
// digits.
inline constexpr std::string_view kChave = "35240512345678000195550010000012341876543213";
inline constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// A bare document: body inside infNFe, with the given Id and versao attributes.
inline std::string Documento(std::string_view body, std::string_view versao = "4.00",
                             std::string_view id = "NFe35240512345678000195550010000012341876543213")
{
    // The caller's body goes inside infNFe unchanged, so the result is only as well formed as the
    // body is.
    return "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"" + std::string(id) + "\" versao=\"" +
           std::string(versao) + "\">" + std::string(body) + "</infNFe></NFe>";
}

// A protocol that authorises the document under number nProt.
inline std::string Protocolo(std::string_view nProt)
{
    // Every protocol carries this one key, whatever document it is joined to; only nProt varies.
    return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>" + std::string(kChave) +
           "</chNFe><dhRecbto>2019-05-06T14:30:00-03:00</dhRecbto><nProt>" + std::string(nProt) +
           "</nProt><cStat>100</cStat></infProt></protNFe>";
}

// The document inside its protocol wrapper.
inline std::string Processada(std::string_view documento, std::string_view nProt = "135190000000001",
                              std::string_view wrapper = "nfeProc")
{
    // The document comes before the protocol, inside the chosen wrapper element.
    return "<" + std::string(wrapper) + " versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">" +
           std::string(documento) + Protocolo(nProt) + "</" + std::string(wrapper) + ">";
}

// A date-time as days.
inline double Quando(int ano, int mes, int dia, int hora = 0, int minuto = 0, int segundo = 0)
{
    // The date part and the time part are added, so a call without hour, minute or second gives
    // the date alone.
    return EncodeDate(ano, mes, dia).Value + EncodeTime(hora, minuto, segundo).Value;
}

inline std::u16string Texto(std::string_view bytes)
{
    return AnsiBytesToText(bytes);
}

// Files written by a test, removed when it ends.
class TArquivosDeTeste {
public:
    TArquivosDeTeste() = default;
    // Copying is deleted so that each written path is owned, and removed, by one object only.
    TArquivosDeTeste(const TArquivosDeTeste&) = delete;
    TArquivosDeTeste& operator=(const TArquivosDeTeste&) = delete;
    ~TArquivosDeTeste()
    {
        // The error_code overload of remove reports through the code instead of throwing, so a
        // file already gone cannot make the destructor throw.
        std::error_code ignored;
        for (const auto& path : FPaths)
            std::filesystem::remove(path, ignored);
    }

    std::filesystem::path Criar(std::string_view bytes)
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The count of files already written keeps names unique within one test: the second file
        // of suite S, test T is "nfe-S-T-1.xml".
        std::string name = std::string("nfe-") + test->test_suite_name() + "-" + test->name() + "-" +
                           std::to_string(FPaths.size()) + ".xml";
        // Parameterised gtest names contain '/', which would otherwise turn the name into a
        // subdirectory path.
        std::replace(name.begin(), name.end(), '/', '_');
        const auto path = std::filesystem::path(TM_TEST_BINARY_DIR) / name;
        // Binary mode writes the bytes unchanged, so a "\r\n" reaches the reader as given; the
        // temporary stream is closed at the end of this statement, before the path is returned.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        FPaths.push_back(path);
        return path;
    }

private:
    std::vector<std::filesystem::path> FPaths;
};

}  // namespace nfetest
