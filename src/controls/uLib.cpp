/*
 * Strips accents by a table lookup and stores an edit control's help lines, signalling only real
 * changes.
 */
#include "controls/uLib.h"

namespace {

constexpr char16_t Acentuadas[] = u"áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇ";
constexpr char16_t Simples[] = u"aeiouaeiouaeiouaeiouaoncAEIOUAEIOUAEIOUAEIOUAONC";
// The two tables pair by index, so they must keep equal lengths.
static_assert(std::size(Acentuadas) == std::size(Simples));

}  // namespace

QChar RemoveAccent(QChar Caractere)
{
    // The i + 1 bound skips the array's terminating null.
    for (std::size_t i = 0; i + 1 < std::size(Acentuadas); ++i)
        if (Acentuadas[i] == Caractere.unicode())
            return QChar(Simples[i]);
    return Caractere;
}

void TTMIBalloonHint::setDefaultMsgBalloonHint(const QStringList& Linhas)
{
    // The lists are compared through their joined text.
    if (Linhas.join(u'\n') == defaultMsgBalloonHint_.join(u'\n'))
        return;
    defaultMsgBalloonHint_ = Linhas;
    emit DefaultMsgBalloonHintChanged();
}
