#include "fiscal/common/ItemGroups.h"
#include "fiscal/nfe/NFeSegmentosItens.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The segments as the plain algorithm gives them: the working text shortened
// by each segment in turn.
std::vector<std::string> Literal(const std::string& documento)
{
    const std::size_t inicio = documento.find("<det nItem=");
    const std::size_t total = documento.find("<total");
    std::vector<std::string> segmentos;
    if (inicio == std::string::npos || total == std::string::npos || total <= inicio)
        return segmentos;
    std::string texto = documento.substr(inicio, total - inicio);
    // Every pair of the text is removed; pairs the removals form stay.
    for (std::size_t crlf = texto.find("\r\n"); crlf != std::string::npos; crlf = texto.find("\r\n", crlf))
        texto.erase(crlf, 2);
    for (;;) {
        const std::size_t s = texto.find("<det nItem=");
        const std::size_t e = texto.find("</det>");
        if (s == std::string::npos || e == std::string::npos || e < s)
            return segmentos;
        segmentos.push_back(texto.substr(s, e + 6 - s));
        texto.erase(s, e + 6 - s);
    }
}

std::vector<std::string> Segmentos(const std::string& documento)
{
    std::string semQuebras;
    TItemGroups segmentos(TextoItensNFe(documento, semQuebras));
    std::vector<std::string> todos;
    for (std::string_view segmento = segmentos.Next(); !segmento.empty(); segmento = segmentos.Next())
        todos.emplace_back(segmento);
    return todos;
}

TEST(NFeItemSegments, AgreeWithTheWorkingTextShortenedBySegment)
{
    const std::string documentos[] = {
        "<ide/><det nItem=\"1\">a</det>\r\n<det nItem=\"2\">b\r\nc\nd</det><total>",
        "<det nItem=\"1\">a</det><det nItem=\"2\">b",
        "</det><det nItem=\"1\">a</det><total>",
        "<det nItem=\"1\">a<total></det>",
        "<total><det nItem=\"1\">a</det>",
        "<det nItem=\"1\"><det nItem=\"2\">b</det>c</det><total>",
        // Start and end tags that the removal of a segment joins across a gap.
        "<det nItem=\"1\">a</det><det n<det nItem=\"2\">b</det>Item=\"3\">c</det>x<total>",
        "<det nItem=\"1\">a</det>y</d<det nItem=\"2\">b</det>et><det nItem=\"3\">c</det><total>",
        "<det nItem=\"1\">a</det>\r<det nItem=\"2\">\nb</det>\r\n\r\n<total>",
        "<det nItem=1 >a</det><totalX>",
    };
    for (const std::string& documento : documentos) {
        SCOPED_TRACE(documento);
        EXPECT_EQ(Segmentos(documento), Literal(documento));
    }
    EXPECT_EQ(Segmentos(documentos[6]).size(), 3u);
}

// Pieces of start and end tags that removals join across gaps, and line
// breaks, in random order.
TEST(NFeItemSegments, AgreeWithTheWorkingTextShortenedBySegmentOnRandomTexts)
{
    static const std::string_view pecas[] = {
        "<det nItem=\"1\">", "</det>", "<total>", "<det n", "Item=", "<det nItem=", "</d", "et>",
        "</", "det>", "\r\n", "\r", "\n", "x", " ",
    };
    std::mt19937 aleatorio(20261213);
    std::uniform_int_distribution<std::size_t> peca(0, std::size(pecas) - 1);
    for (int rodada = 0; rodada < 5000; ++rodada) {
        std::string documento;
        for (int n = std::uniform_int_distribution<int>(0, 40)(aleatorio); n > 0; --n)
            documento += pecas[peca(aleatorio)];
        ASSERT_EQ(Segmentos(documento), Literal(documento)) << documento;
    }
}

}  // namespace
