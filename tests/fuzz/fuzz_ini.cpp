// Bytes as the program's INI file, read and unscrambled as the agent loads
// its configuration: only the unscrambling's own error may come out, and the
// values fit their capacities.
#include "app/uFuncoesEmbaralha.h"
#include "app/uTextoAnsi.h"
#include "fuzz/FuzzCheck.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString arquivo = QStringLiteral("/tmp/fuzz_ini-%1.ini").arg(getpid());
    {
        QFile file(arquivo);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const IniFile ini(arquivo);
    for (const char* chave : {"01", "02", "03", "04"}) {
        const QString valor = ini.ReadString(QStringLiteral("CONFIGURACAO"), QString::fromLatin1(chave), QString());
        try {
            TTextoAnsi<50> texto;
            texto.Atribui(EmbaralhaTexto(1, valor));
            FuzzCheck(texto.Texto().size() <= 50, "a value fits its capacity");
        } catch (const EConversaoHexadecimal&) {
        } catch (const std::exception& e) {
            FuzzFailure(e.what());
        }
    }
    ini.ReadString(QStringLiteral("CONFIGURACAO"), QStringLiteral("Path"), QString());
    QFile::remove(arquivo);
    return 0;
}
