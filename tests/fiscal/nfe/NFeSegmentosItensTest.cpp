#include "fiscal/nfe/NFeSegmentosItens.h"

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
    for (std::size_t crlf; (crlf = texto.find(u"\r\n")) != std::u16string::npos;)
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

}  // namespace
