/*
 * Sets the default locale to Brazilian Portuguese on every call. Only on the first call does it
 * install a small built-in translator for a few Qt texts, and then Qt's own Portuguese translation
 * file. The result of that first installation is kept and returned by every later call.
 */
#include "windows/uTraducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Texts of Qt that its Portuguese translations lack.
class TTraducoesComplementares final : public QTranslator {
public:
    // A translator with nothing loaded reports itself empty; this one has its table built in, so
    // it reports that it is not.
    bool isEmpty() const override { return false; }

    QString translate(const char* Contexto, const char* Texto, const char*, int) const override
    {
        static constexpr struct {
            const char* contexto;
            const char* texto;
            const char16_t* traducao;
        } Textos[] = {
            {"QAbstractFileIconProvider", "Folder", u"Pasta"},
            {"QAbstractFileIconProvider", "Drive", u"Unidade"},
            {"QAbstractFileIconProvider", "Unknown", u"Desconhecido"},
        };
        // Both context and source text must match exactly. Anything else returns a null string,
        // and the text is then looked up in the other translators.
        for (const auto& t : Textos)
            if (qstrcmp(Contexto, t.contexto) == 0 && qstrcmp(Texto, t.texto) == 0)
                return QString::fromUtf16(t.traducao);
        return {};
    }
};

}  // namespace

bool InstalaTraducoes()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Qt's translations, installed last, come first.
    static const bool instaladas = [] {
        static TTraducoesComplementares complementares;
        QCoreApplication::installTranslator(&complementares);
        static QTranslator traducao;
        // Returns false when the file is missing from Qt's translations folder. The built-in
        // translator stays installed all the same.
        return traducao.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
               QCoreApplication::installTranslator(&traducao);
    }();
    return instaladas;
}
