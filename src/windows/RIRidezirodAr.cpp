// The agent's entry: process formats, single instance, launch word, then the data
// module, the hidden main window and the event loop.
#include "app/uFuncoesConfiguracao.h"
#include "app/uFuncoesLog.h"
#include "app/udmPrincipal.h"
#include "fiscal/common/FormatSettings.h"
#include "fiscal/cte/pcteConversaoCTe.h"
#include "fiscal/nfe/pcnConversaoNFe.h"
#include "platform/RuntimeFolder.h"
#include "platform/SingleInstance.h"
#include "windows/uFuncoesMensagem.h"
#include "windows/uPrincipal.h"
#include "windows/uTraducoes.h"
#include "windows/uTratamentoExcecao.h"

#include <string_view>

namespace {

constexpr std::string_view NomeMarcadorInstancia = "RIRIDEZIRODARMUTEX";
constexpr std::string_view PalavraInicializacao = "RIRIDEZIRODAR";

const QString MensagemEmExecucao =
    QStringLiteral("\"Prezado Cliente:\"\rO Programa já está em execução nesta estação de trabalho.");
const QString MensagemParametroInvalido =
    QStringLiteral("\"Prezado Cliente:\"\rErro na inicialização do sistema, parâmetro inválido.");

}  // namespace

int main(int argc, char* argv[])
{
    SetBrazilianFormats();
    RegisterCTeEventTypeConverter();
    RegisterNFeEventTypeConverter();
    // Read before the application object takes its own options out of the command line.
    const bool palavraCorreta = argc >= 2 && argv[1] == PalavraInicializacao;

    // Without a display the agent runs headless on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb;offscreen");
    // Qt looks into the runtime folder while it starts; outside a session the agent names one.
    EnsureRuntimeFolder();
    TAplicacao aplicacao(argc, argv);
    TAplicacao::setApplicationName(QStringLiteral("RIRidezirodAr"));
    TAplicacao::setQuitOnLastWindowClosed(false);
    InstalaTraducoes();

    // Held until the process ends.
    SingleInstanceMarker marcador;
    if (!marcador.Claim(NomeMarcadorInstancia)) {
        ExibeMensagem(MensagemEmExecucao, MB_ICONERROR | MB_OK);
        return 1;
    }
    if (!palavraCorreta) {
        ExibeMensagem(MensagemParametroInvalido, MB_ICONERROR | MB_OK);
        return 1;
    }

    const TArquivoLog log(PastaPrograma());
    TdmPrincipal dmPrincipal;
    TfrmPrincipal frmPrincipal(dmPrincipal, log);
    return TAplicacao::exec();
}
