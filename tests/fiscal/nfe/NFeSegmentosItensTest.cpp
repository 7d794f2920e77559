#include "fiscal/nfe/NFeSegmentosItens.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The segments as the plain algorithm gives them: the working text shortened
// by each segment in turn.
std::vector<std::u16string> Literal(const std::u16string& documento)
{
    const std::size_t inicio = documento.find(u"<det nItem=");
    const std::size_t total = documento.find(u"<total");
    std::vector<std::u16string> segmentos;
    if (inicio == std::u16string::npos || total == std::u16string::npos || total <= inicio)
        return segmentos;
    std::u16string texto = documento.substr(inicio, total - inicio);
    // Every pair of the text is removed; pairs the removals form stay.
    for (std::size_t crlf = texto.find(u"\r\n"); crlf != std::u16string::npos; crlf = texto.find(u"\r\n", crlf))
        texto.erase(crlf, 2);
    for (;;) {
        const std::size_t s = texto.find(u"<det nItem=");
        const std::size_t e = texto.find(u"</det>");
        if (s == std::u16string::npos || e == std::u16string::npos || e < s)
            return segmentos;
        segmentos.push_back(texto.substr(s, e + 6 - s));
        texto.erase(s, e + 6 - s);
    }
}

std::vector<std::u16string> Segmentos(const std::u16string& documento)
{
    TSegmentosItens segmentos(documento);
    std::vector<std::u16string> todos;
    for (std::u16string segmento; segmentos.Proximo(segmento);)
        todos.push_back(segmento);
    return todos;
}

TEST(NFeItemSegments, AgreeWithTheWorkingTextShortenedBySegment)
{
    const std::u16string documentos[] = {
        u"<ide/><det nItem=\"1\">a</det>\r\n<det nItem=\"2\">b\r\nc\nd</det><total>",
        u"<det nItem=\"1\">a</det><det nItem=\"2\">b",
        u"</det><det nItem=\"1\">a</det><total>",
        u"<det nItem=\"1\">a<total></det>",
        u"<total><det nItem=\"1\">a</det>",
        u"<det nItem=\"1\"><det nItem=\"2\">b</det>c</det><total>",
        // Start and end tags that the removal of a segment joins across a gap.
        u"<det nItem=\"1\">a</det><det n<det nItem=\"2\">b</det>Item=\"3\">c</det>x<total>",
        u"<det nItem=\"1\">a</det>y</d<det nItem=\"2\">b</det>et><det nItem=\"3\">c</det><total>",
        u"<det nItem=\"1\">a</det>\r<det nItem=\"2\">\nb</det>\r\n\r\n<total>",
        u"<det nItem=1 >a</det><totalX>",
    };
    for (const std::u16string& documento : documentos) {
        SCOPED_TRACE(std::string(documento.begin(), documento.end()));
        EXPECT_EQ(Segmentos(documento), Literal(documento));
    }
    EXPECT_EQ(Segmentos(documentos[6]).size(), 3u);
}

// Pieces of start and end tags that removals join across gaps, and line
// breaks, in random order.
TEST(NFeItemSegments, AgreeWithTheWorkingTextShortenedBySegmentOnRandomTexts)
{
    static const std::u16string_view pecas[] = {
        u"<det nItem=\"1\">", u"</det>", u"<total>", u"<det n", u"Item=", u"<det nItem=", u"</d", u"et>",
        u"</", u"det>", u"\r\n", u"\r", u"\n", u"x", u" ",
    };
    std::mt19937 aleatorio(20261213);
    std::uniform_int_distribution<std::size_t> peca(0, std::size(pecas) - 1);
    for (int rodada = 0; rodada < 5000; ++rodada) {
        std::u16string documento;
        for (int n = std::uniform_int_distribution<int>(0, 40)(aleatorio); n > 0; --n)
            documento += pecas[peca(aleatorio)];
        ASSERT_EQ(Segmentos(documento), Literal(documento)) << std::string(documento.begin(), documento.end());
    }
}

}  // namespace
