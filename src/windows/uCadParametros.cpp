/*
 * A dialog that edits the single "Path" setting. The stored value is loaded into the edit box when
 * the dialog is created. The folder button asks a replaceable chooser, and Confirm checks required
 * fields, trims the text and requires an existing folder before storing it and accepting. Both
 * handlers run inside ExecutaProtegido.
 */
#include "windows/uCadParametros.h"

#include "windows/uDialogoArquivos.h"
#include "windows/uFontes.h"
#include "app/uFuncoesConfiguracao.h"
#include "windows/uFuncoesMensagem.h"
#include "windows/uRecursos.h"
#include "windows/uTratamentoExcecao.h"
#include "controls/EditPadrao.h"
#include "windows/uFuncoesCampoObrigatorio.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>

namespace {

const QString MensagemDiretorioNaoEncontrado =
    QString::fromUtf8("\"Prezado Cliente\"\rDiretório informado não encontrado. Verifique.");

// The most characters of a stored folder: what the configuration keeps in memory.
constexpr int TamanhoMaximoPasta = 250;

// The button's parent owns it through Qt's parent-child ownership; no one deletes it by hand.
QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto, const QString& imagem, const QRect& lugar)
{
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setGeometry(lugar);
    botao->setIcon(QIcon(ImagemRecurso(imagem)));
    return botao;
}

QPushButton* BotaoRodape(QWidget* pai, const char* nome, const QString& texto, const QString& imagem, int esquerda)
{
    // 100×27 at y 8 centers the button vertically in the 43-pixel footer.
    QPushButton* botao = Botao(pai, nome, texto, imagem, QRect(esquerda, 8, 100, 27));
    botao->setFont(FonteTahoma(11, true));
    return botao;
}

}  // namespace

// Returns what the dialog yields; btnPastaClick reads an empty result as nothing chosen.
QString SelecionaDiretorio(QWidget* Dono)
{
    TDialogoArquivos dialogo(Dono, QString::fromUtf8("Selecione o Diretório"));
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    return dialogo.Escolhe();
}

TfrmCadParametros::TfrmCadParametros(QWidget* parent)
    : TfrmPadrao(parent, BordaApenasMenuSistema), escolhaPasta_(SelecionaDiretorio)
{
    setWindowTitle(QString::fromUtf8("Cadastro - Parâmetros"));
    // Must come before CriaComponentes, whose footer is placed from height() and width(): y 63,
    // full 578-pixel width.
    setFixedSize(578, 106);
    setPosition(TPosicao::poScreenCenter);
    CriaComponentes();
    FormCreate();
}

void TfrmCadParametros::CriaComponentes()
{
    auto* gpbNomeEmpresarial = new QGroupBox(QStringLiteral("Pasta"), this);
    gpbNomeEmpresarial->setObjectName(QStringLiteral("gpbNomeEmpresarial"));
    gpbNomeEmpresarial->setGeometry(8, 7, 561, 48);

    edtPasta_ = new TEditPadrao(gpbNomeEmpresarial);
    edtPasta_->setObjectName(QStringLiteral("edtPasta"));
    edtPasta_->setGeometry(10, 16, 512, 21);
    // Keeps the edit box within what the configuration stores.
    edtPasta_->setMaxLength(TamanhoMaximoPasta);

    btnPasta_ = Botao(gpbNomeEmpresarial, "btnPasta", QString(), QStringLiteral("botao-pasta.png"),
                      QRect(528, 13, 27, 27));
    // Click focus keeps the small button out of the Tab order.
    btnPasta_->setFocusPolicy(Qt::ClickFocus);

    auto* pnlRodape = new QFrame(this);
    pnlRodape->setObjectName(QStringLiteral("pnlRodape"));
    pnlRodape->setGeometry(0, height() - 43, width(), 43);
    pnlRodape->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    btbtnConfirmar_ =
        BotaoRodape(pnlRodape, "btbtnConfirmar", QStringLiteral("&Confirmar"), QStringLiteral("botao-confirmar.png"), 188);
    btbtnCancelar_ =
        BotaoRodape(pnlRodape, "btbtnCancelar", QStringLiteral("Ca&ncelar"), QStringLiteral("botao-cancelar.png"), 290);

    // Exceptions from the handler are caught by ExecutaProtegido rather than escaping the signal.
    connect(btnPasta_, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { btnPastaClick(); }); });
    connect(btbtnConfirmar_, &QPushButton::clicked, this,
            [this] { ExecutaProtegido([this] { btbtnConfirmarClick(); }); });
    // Cancel closes without storing anything.
    connect(btbtnCancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCadParametros::FormCreate()
{
    edtPasta_->setText(LeConfiguracao(QStringLiteral("Path")));
}

void TfrmCadParametros::DefineEscolhaPasta(TEscolhaPasta Escolha)
{
    escolhaPasta_ = std::move(Escolha);
}

void TfrmCadParametros::btnPastaClick()
{
    // An empty choice leaves the current text untouched.
    const QString pasta = escolhaPasta_(this);
    if (pasta.isEmpty())
        return;
    edtPasta_->setText(pasta);
    edtPasta_->setFocus();
}

void TfrmCadParametros::btbtnConfirmarClick()
{
    if (!ValidaCamposObrigatorios(this))
        return;
    // Stored as tested: blanks around the name would make it another folder.
    const QString pasta = edtPasta_->text().trimmed();
    // An empty text skips the folder check and is stored as it is.
    if (!pasta.isEmpty() && !QFileInfo(pasta).isDir()) {
        ExibeMensagem(MensagemDiretorioNaoEncontrado, MB_ICONINFORMATION);
        edtPasta_->setFocus();
        return;
    }
    // Stored before accept, so whoever runs the dialog sees the new value once it returns.
    GravaConfiguracao(QStringLiteral("Path"), pasta);
    accept();
}
