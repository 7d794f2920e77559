// The main window runs the verification cycle: the agent's whole road, from the
// program INI to the mail server, the folders, the activity list and the tray.
#include "app/uFuncoesConfiguracao.h"
#include "app/uFuncoesEmbaralha.h"
#include "app/udmPrincipal.h"
#include "windows/uImagensAtividade.h"
#include "windows/uPrincipal.h"

#include "app/SuporteCiclo.h"
#include "windows/BandejaFalsa.h"
#include "windows/RegistroMensagens.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PrincipalCicloTest : public ::testing::Test {
protected:
    // Gives the window a TBandejaFalsa as tray and keeps a raw pointer to it, so tests can read
    // the balloons it got; the pointer is used only while the returned window lives.
    std::unique_ptr<TfrmPrincipal> Cria()
    {
        auto bandeja = std::make_unique<TBandejaFalsa>();
        bandeja_ = bandeja.get();
        return std::make_unique<TfrmPrincipal>(dm_, log_, std::move(bandeja));
    }

    TPastaComumTemporaria comum_;
    // Declared after comum_, so the temporary common folder exists when the log is built from its
    // program folder.
    const TArquivoLog log_{comum_.PastaPrograma()};
    TRegistroMensagens mensagens_;
    TdmPrincipal dm_;
    TBandejaFalsa* bandeja_ = nullptr;
};

}  // namespace

TEST_F(PrincipalCicloTest, ADispatchIsReportedByASuccessRowAndTheBalloon)
{
    const auto frm = Cria();  // an empty configuration: two error rows
    frm->InformaEnvio("06/05/2024 14:30:00 - 12.345.678/0001-95 - Empresa",
                      "Envio de documento(s) realizado com sucesso (3).");

    const TRegistroAtividade& registro = dm_.cdsRegistroAtividade();
    // Two error rows come from the empty configuration, plus the dispatch; the new row sits at
    // index 0 and becomes current.
    ASSERT_EQ(registro.rowCount(), 3);
    EXPECT_EQ(registro.Atual(), 0);
    EXPECT_EQ(registro.Origem(0), 99);
    EXPECT_EQ(registro.Titulo(0), "06/05/2024 14:30:00 - 12.345.678/0001-95 - Empresa");
    EXPECT_EQ(registro.Mensagem(0), "Envio de documento(s) realizado com sucesso (3).");
    EXPECT_EQ(ImagemAtividade(registro.Tipo(0)), ImagensAtividade()[0]);
    ASSERT_EQ(bandeja_->baloes.size(), 1u);
    EXPECT_EQ(bandeja_->baloes[0].Titulo, "Tamarel Soluções Corporativas");
    EXPECT_EQ(bandeja_->baloes[0].Texto, "Envio de documento(s) realizado com sucesso (3).");
    // 120000 ms keeps the balloon up for two minutes.
    EXPECT_EQ(bandeja_->baloes[0].TempoMs, 120000);
}

TEST_F(PrincipalCicloTest, TheTimersHandlerMailsTheFolderOfTheProgramSettings)
{
    // The deployment's settings, read when the window is made; the probe (asked only
    // where the system reports no route) goes to the mail server's port.
    SmtpTestServer servidor(OpcoesServidor());
    const ScopedEnvironment host("TM_MAIL_HOST", servidor.Host().toUtf8());
    const ScopedEnvironment porta("TM_MAIL_PORT", QByteArray::number(servidor.Port()));
    const ScopedEnvironment dominio("TM_MAIL_DOMAIN", DominioTeste.toUtf8());
    const ScopedEnvironment ca("TM_MAIL_CA_FILE", servidor.CaFile().toUtf8());
    const ScopedEnvironment sonda("TM_PROBE_ADDRESS", "127.0.0.1");
    const ScopedEnvironment portaSonda("TM_PROBE_PORT", QByteArray::number(servidor.Port()));

    TPastaTeste pasta;
    // Folders made beforehand are not waited for.
    ASSERT_TRUE(QDir(pasta.Caminho()).mkdir("ENVIADOS"));
    ASSERT_TRUE(QDir(pasta.Caminho()).mkdir("REJEITADOS"));
    // Three valid notes and one XML file with junk content: the cycle should send the three and
    // reject the junk.
    for (int i = 1; i <= 3; ++i)
        pasta.Grava(QString("nota%1.xml").arg(i), NotaFiscalTeste(i));
    pasta.Grava("lixo.xml", "lixo");
    // Values 01, 03 and 04 are stored scrambled with key 0, as the window reads them; Path is
    // stored plain.
    GravaConfiguracao("01", EmbaralhaTexto(0, "conta " + ContaTeste));
    GravaConfiguracao("03", EmbaralhaTexto(0, "12.345.678/0001-95"));
    GravaConfiguracao("04", EmbaralhaTexto(0, "Empresa Teste Ltda"));
    GravaConfiguracao("Path", pasta.Caminho());
    const auto frm = Cria();

    // One timer tick runs the whole cycle before returning, so the server, the folders and the
    // activity list can be checked right after.
    frm->TimerSincronizacaoTimer();
    const auto recebidas = servidor.Messages();
    // A single message carries all three notes as attachments.
    ASSERT_EQ(recebidas.size(), 1u);
    EXPECT_EQ(recebidas[0].Login, EnderecoTeste);
    EXPECT_EQ(recebidas[0].Attachments.size(), 3u);
    EXPECT_EQ(pasta.Nomes("ENVIADOS"), QStringList({"nota1.xml", "nota2.xml", "nota3.xml"}));
    EXPECT_EQ(pasta.Nomes("REJEITADOS"), QStringList{"lixo.xml"});
    // Nothing is left at the folder's top level: every XML file was moved into one of the two
    // subfolders.
    EXPECT_EQ(pasta.Nomes(), QStringList());

    const TRegistroAtividade& registro = dm_.cdsRegistroAtividade();
    // A complete configuration writes no error rows, so only the success row is there.
    ASSERT_EQ(registro.rowCount(), 1);
    EXPECT_EQ(registro.Origem(0), 99);
    EXPECT_TRUE(registro.Titulo(0).endsWith(" - 12.345.678/0001-95 - Empresa Teste Ltda"));
    EXPECT_EQ(registro.Mensagem(0), "Envio de documento(s) realizado com sucesso (3).");
    ASSERT_EQ(bandeja_->baloes.size(), 1u);
    // Index 12 is the icon the tray shows at rest, so the animation stopped after the cycle.
    EXPECT_EQ(frm->IndiceIconeBandeja(), 12);
    EXPECT_FALSE(frm->findChild<QLabel*>("GifAguarde")->isVisible());
    // The timer runs again once the cycle ends, and no message box was raised.
    EXPECT_TRUE(frm->Temporizador().isActive());
    EXPECT_TRUE(mensagens_.Mensagens().empty());
    EXPECT_EQ(LinhasLog(comum_).size(), 4);
}
