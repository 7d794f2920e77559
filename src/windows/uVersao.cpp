/*
 * Builds the fixed-layout about dialog and fills its three value labels. Version and update text
 * are cut from the latest system version string by character position, and the build time is the
 * running executable's modification time. CriaComponentes must run before FormCreate, because
 * FormCreate writes into the labels that CriaComponentes creates.
 */
#include "windows/uVersao.h"

#include "app/uAtualizaVersaoSistema.h"
#include "windows/uFontes.h"
#include "app/uFormatos.h"
#include "windows/uRecursos.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace {

// Characters Inicio to Fim of V, counted from 1.
QString Trecho(const QString& v, qsizetype inicio, qsizetype fim)
{
    // Positions are counted from 1 and both ends are included: Trecho of "ABCDEFG" from 2 to 4 is
    // mid(1,3), giving "BCD". A string too short for the range gives a shorter or empty piece
    // rather than failing.
    return v.mid(inicio - 1, fim - inicio + 1);
}

// A Tahoma 11 label whose text colour is set through the palette's WindowText role.
QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, const QRect& lugar, const QColor& cor)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setGeometry(lugar);
    rotulo->setFont(FonteTahoma(11));
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
    return rotulo;
}

QGroupBox* Grupo(QWidget* pai, const char* nome, const QString& titulo, const QRect& lugar)
{
    auto* grupo = new QGroupBox(titulo, pai);
    grupo->setObjectName(QString::fromLatin1(nome));
    grupo->setGeometry(lugar);
    grupo->setFont(FonteTahoma(11, true));
    return grupo;
}

QFrame* Moldura(QWidget* pai, const char* nome, const QRect& lugar, QFrame::Shadow sombra)
{
    auto* moldura = new QFrame(pai);
    moldura->setObjectName(QString::fromLatin1(nome));
    moldura->setGeometry(lugar);
    // Panel plus the given shadow draws the bevel, raised for the outer panel and sunken around
    // the pictures.
    moldura->setFrameStyle(QFrame::Panel | sombra);
    return moldura;
}

QLabel* Imagem(QWidget* pai, const char* nome, const QString& arquivo, const QRect& lugar)
{
    auto* imagem = new QLabel(pai);
    imagem->setObjectName(QString::fromLatin1(nome));
    imagem->setGeometry(lugar);
    imagem->setPixmap(ImagemRecurso(arquivo));
    return imagem;
}

const QColor Marinho(0x00, 0x00, 0x80);

}  // namespace

// Takes characters 1 to 2 and 8 to 11, so "0123456789ABCDEF" gives "01/789A".
QString TextoVersao(const QString& VersaoCompleta)
{
    return Trecho(VersaoCompleta, 1, 2) + u'/' + Trecho(VersaoCompleta, 8, 11);
}

QString TextoAtualizacao(const QString& VersaoCompleta)
{
    const QString& v = VersaoCompleta;
    // Takes characters 4-5, 6-7, 8-11, 13-14 and 15-16, skipping positions 3 and 12. So
    // "0123456789ABCDEF" gives "34/56/789A CD:EF".
    return Trecho(v, 4, 5) + u'/' + Trecho(v, 6, 7) + u'/' + Trecho(v, 8, 11) + u' ' + Trecho(v, 13, 14) + u':' +
           Trecho(v, 15, 16);
}

QString TextoCompilacao(const QDateTime& Momento)
{
    // An invalid moment, such as an unknown file time, leaves the label empty.
    return Momento.isValid() ? FormataDataHora(Momento) : QString();
}

TfrmVersao::TfrmVersao(QWidget* parent) : TfrmPadrao(parent, BordaApenasMenuSistema)
{
    setWindowTitle(QStringLiteral("Sobre..."));
    setFixedSize(352, 241);
    setPosition(TPosicao::poScreenCenter);
    CriaComponentes();
    FormCreate();
}

void TfrmVersao::CriaComponentes()
{
    auto* pnlSobre = new QFrame(this);
    pnlSobre->setObjectName(QStringLiteral("pnlSobre"));
    // The outer frame and the raised inner panel both cover the whole fixed 352x241 area.
    pnlSobre->setGeometry(rect());
    pnlSobre->setAutoFillBackground(true);
    QFrame* painel = Moldura(pnlSobre, "pnlSobreInterno", rect(), QFrame::Raised);

    // Each sunken frame is a little larger than its picture, and the picture is created after it,
    // so the picture is drawn on top inside the bevel.
    Moldura(painel, "bvlImagem", QRect(5, 6, 135, 229), QFrame::Sunken);
    Imagem(painel, "imgLateral", QStringLiteral("sobre-lateral.jpg"), QRect(7, 6, 130, 226));
    Moldura(painel, "bvlTMConverter", QRect(144, 6, 200, 63), QFrame::Sunken);
    Imagem(painel, "imgSobre", QStringLiteral("sobre-produto.jpg"), QRect(146, 8, 195, 58));

    QGroupBox* sistema =
        Grupo(painel, "gpbInfoSistema", QString::fromUtf8("Informações do Sistema"), QRect(144, 73, 200, 57));
    Rotulo(sistema, "lblTituloVersao", QString::fromUtf8("Versão        :"), QRect(10, 18, 70, 14), Qt::black);
    lblVersao = Rotulo(sistema, "lblVersao", QStringLiteral("99/9999"), QRect(82, 18, 110, 14), Marinho);
    Rotulo(sistema, "lblTituloAtualizacao", QString::fromUtf8("Atualização :"), QRect(10, 35, 70, 14), Qt::black);
    lblAtualizacao =
        Rotulo(sistema, "lblAtualizacao", QStringLiteral("99/99/9999 99:99"), QRect(82, 35, 110, 14), Marinho);

    QGroupBox* tecnicas =
        Grupo(painel, "gpbInfoTecnicas", QString::fromUtf8("Informações Técnicas"), QRect(144, 136, 200, 47));
    Rotulo(tecnicas, "lblTituloCompilacao", QString::fromUtf8("Compilação :"), QRect(10, 20, 70, 14), Qt::black);
    lblCompilacao =
        Rotulo(tecnicas, "lblCompilacao", QStringLiteral("99/99/9999 99:99"), QRect(82, 20, 110, 14), Marinho);
}

void TfrmVersao::FormCreate()
{
    // Reads the full version string of the latest system version record.
    const QString versao = TAtualizaVersaoSistema::fncUltimaVersaoSistema().NR_VERSAO_COMPLETA;
    lblVersao->setText(TextoVersao(versao));
    lblAtualizacao->setText(TextoAtualizacao(versao));
    // The build time shown is the last modification time of the running executable file.
    lblCompilacao->setText(TextoCompilacao(QFileInfo(QCoreApplication::applicationFilePath()).lastModified()));
}
