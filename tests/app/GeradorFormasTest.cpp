// The generator of equivalent forms: every form of every sample file parses
// (by libxml2) to the information set of the file, and every form is made of
// some file; the comparison itself tells apart what XML tells apart.
#include "app/SuporteFormas.h"
#include "support/FirstDifference.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// For each sample folder, file and generated form, the form's bytes are parsed and compared with
// the file's own information set. Afterwards every known form name must have come up at least
// once, so no form escapes testing for lack of a fitting file.
TEST(GeradorFormas, EveryFormOfEverySampleFileCarriesTheFilesInformation)
{
    TM_REQUIRE_CORPUS();
    std::set<std::string_view> feitas;
    for (const std::string& pasta : PastasAmostra()) {
        for (const TAmostraFormas& amostra : AmostrasFormas(pasta)) {
            for (const XmlForm& forma : amostra.Formas) {
                feitas.insert(forma.Name);
                try {
                    // FirstDifference gives an empty optional when the two sets agree; otherwise
                    // its text goes into the failure message.
                    if (const auto diferenca = FirstDifference(amostra.Informacao, XmlInfoset(forma.Bytes)))
                        ADD_FAILURE() << amostra.Nome << ", form " << forma.Name
                                      << " changes the document: " << *diferenca;
                } catch (const std::invalid_argument& e) {
                    // A form the parser rejects fails for that form only, and the loops go on to
                    // the next one.
                    ADD_FAILURE() << amostra.Nome << ", form " << forma.Name << ": " << e.what();
                }
            }
        }
    }
    for (const std::string_view forma : XmlFormNames())
        EXPECT_TRUE(feitas.count(forma)) << "no sample file has a form " << forma;
}

TEST(GeradorFormas, InformationSetsDifferWhereTheDocumentsDiffer)
{
    struct TCaso {
        std::string_view A;
        std::string_view B;
        bool Iguais;
    };
    // Equal pairs differ only where XML gives no meaning: attribute order and quoting, references,
    // CDATA, comments, processing instructions, whitespace-only text beside child elements, and
    // prefixes. Unequal pairs change text, attribute values, names or namespaces, and a literal
    // tab or carriage return is normalised by the parser, unlike its character reference.
    const TCaso casos[] = {
        {R"(<a x="1" y="2"/>)", "<a y='2'\r\n x = \"1\"></a>", true},
        {"<a>b&amp;c</a>", "<a>b<![CDATA[&]]><!-- - -->c</a>", true},
        {"<a>\n <b/>\n</a>", "<a><?p?><b/></a>", true},
        {"<a>\xC3\xA9</a>", "<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9</a>", true},
        {"<a>&#233;&#xE9;</a>", "<a>\xC3\xA9\xC3\xA9</a>", true},
        {R"(<a xmlns="u"><b/></a>)", R"(<p:a xmlns:p="u"><p:b/></p:a>)", true},
        {"<a> x</a>", "<a>x</a>", false},
        {"<a> </a>", "<a/>", false},
        {R"(<a x="1"/>)", R"(<a x="1 "/>)", false},
        {"<a x=\"&#9;\"/>", "<a x=\"\t\"/>", false},
        {"<a>&#13;</a>", "<a>\r</a>", false},
        {R"(<a><b/></a>)", R"(<a><c/></a>)", false},
        {R"(<a xmlns="u"/>)", R"(<a xmlns="v"/>)", false},
    };
    for (const TCaso& caso : casos)
        EXPECT_EQ(XmlInfoset(caso.A) == XmlInfoset(caso.B), caso.Iguais) << caso.A << " | " << caso.B;
    // A badly nested document and one whose bytes don't fit its declared encoding both throw
    // instead of yielding an information set.
    EXPECT_THROW(XmlInfoset("<a><b></a>"), std::invalid_argument);
    EXPECT_THROW(XmlInfoset("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xE9</a>"), std::invalid_argument);
}

}  // namespace
