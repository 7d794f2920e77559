#include "app/uFuncoesEmbaralha.h"

#include "fiscal/common/FiscalUtilChars.h"
#include "platform/DeploymentSettings.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace {

// The key of the deployment, read once; it is never empty.
const QString& ChaveEmbaralhamento()
{
    static const QString chave = DeploymentSettings::ScrambleKey();
    return chave;
}

// Key positions run 1..length and wrap back to 1; Avanca moves on and gives the
// code of the key character there.
class TPosicaoChave {
public:
    int Avanca()
    {
        posicao_ = posicao_ < chave_.size() ? posicao_ + 1 : 1;
        return chave_[posicao_ - 1].unicode();
    }

private:
    const QString& chave_ = ChaveEmbaralhamento();
    qsizetype posicao_ = 0;
};

QString ParHexadecimal(int valor)
{
    return QString::number(valor, 16).toUpper().rightJustified(2, u'0');
}

// Reads one or two characters as a hexadecimal number, as "$" + text would be read.
int LeHexadecimal(QStringView texto)
{
    if (texto.isEmpty() || !IsHexText(std::u16string_view(texto.utf16(), static_cast<std::size_t>(texto.size()))))
        throw EConversaoHexadecimal("'$" + texto.toString().toStdString() + "' não é um valor inteiro válido");
    return texto.toInt(nullptr, 16);
}

QString Desembaralha(const QString& texto)
{
    int semente = LeHexadecimal(QStringView(texto).left(2));
    TPosicaoChave chave;
    QString saida;
    qsizetype posicao = 3;  // 1-based, as the pairs are counted
    do {
        const int codigo = LeHexadecimal(QStringView(texto).mid(posicao - 1, 2));
        int d = chave.Avanca() ^ codigo;
        d = semente < d ? d - semente : d + 255 - semente;
        saida += QChar(static_cast<char16_t>(d));
        semente = codigo;
        posicao += 2;
    } while (texto.size() > posicao);
    return saida;
}

}  // namespace

QString EmbaralhaTextoComSemente(int Semente, const QString& Texto)
{
    if (Texto.trimmed().isEmpty())
        return {};
    TPosicaoChave chave;
    int semente = Semente & 0xFF;
    QString saida = ParHexadecimal(semente);
    for (const QChar c : Texto) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        const int valor = ((semente + c.unicode()) % 255) ^ chave.Avanca();
        saida += ParHexadecimal(valor);
        semente = valor;
    }
    return saida;
}

QString EmbaralhaTexto(int Modo, const QString& Texto)
{
    if (Texto.trimmed().isEmpty())
        return {};
    switch (Modo) {
    case 0: return EmbaralhaTextoComSemente(static_cast<int>(QRandomGenerator::global()->bounded(256u)), Texto);
    case 1: return Desembaralha(Texto);
    default: return {};
    }
}
