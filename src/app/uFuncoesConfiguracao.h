#pragma once

#include <QString>
#include <QStringView>

// The program's own folder under the folder common to all users
// ("Tamarel Zizadidezuv/TMConverter"). The log made at start-up creates it.
QString PastaPrograma();

// Full name of the program INI file ("RIRidezirodAr.ini" in PastaPrograma()).
QString ArquivoConfiguracao();

// The stored text of a key of section "CONFIGURACAO" of the program INI; "" when
// the key or the file is missing.
QString LeConfiguracao(const QString& Chave);

// Stores a key of section "CONFIGURACAO" of the program INI, creating file and
// section (and the program's folder) when needed. Raises EIniFileException when the file cannot be written.
void GravaConfiguracao(const QString& Chave, const QString& Valor);

inline constexpr QStringView SecaoConfiguracao = u"CONFIGURACAO";
