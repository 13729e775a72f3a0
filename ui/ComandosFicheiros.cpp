// The main window's file commands: saving and opening games, importing and pasting grids, the
// questions about unsaved moves, and the two PDF exports.
#include "ui/JanelaPrincipal.h"

#include "comandos/GerarLote.h"
#include "logic/ficheiros/Importar.h"
#include "logic/sistema/Formatar.h"
#include "logic/sistema/Sistema.h"
#include "render/Pdf.h"
#include "render/Texto.h"
#include "ui/ComandosJanela.h"
#include "ui/DialogoConfiguracao.h"
#include "ui/GrelhaOmbrix.h"
#include "ui/ImagemPuzzle.h"
#include "ui/JanelaComum.h"
#include "ui/Trabalho.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>

#include <utility>

namespace ombrix {

// ------------------------------------------------------------------ files

bool TFormMain::ConfirmarSubstituicao(const QString& AFicheiro) {
    return FDialogos->Perguntar(
               QStringLiteral("O ficheiro \"%1\" já existe. Substituir?").arg(SoNome(AFicheiro)),
               {QStringLiteral("Sim"), QStringLiteral("Não")}) == 0;
}

bool TFormMain::PerguntarJogadasPorGravar(const QString& ATexto) {
    switch (FDialogos->Perguntar(ATexto, SimNaoCancelar)) {
    case 0:
        return GuardarPuzzle();
    case 1:
        return true;
    default:
        return false;
    }
}

bool TFormMain::PodeSubstituir() {
    if (FJogo.Estado() == gsSolved || !FJogo.HaJogadasPorGravar())
        return true;
    return PerguntarJogadasPorGravar(QStringLiteral(
        "O puzzle actual vai ser substituído.\nHá jogadas por gravar. Guardar antes de "
        "continuar?"));
}

bool TFormMain::PodeSair() {
    if (!FJogo.HaJogadasPorGravar())
        return true;
    return PerguntarJogadasPorGravar(
        QStringLiteral("Há jogadas por gravar. Guardar antes de sair?"));
}

bool TFormMain::EscolherFicheiro(TDialogoFicheiro& ADialogo, TChaveDefinicao APasta) {
    if (!FDialogos->EscolherFicheiro(ADialogo))
        return false;
    // The next showing, in this run or the next, starts where this choice was made.
    ADialogo.Pasta = QFileInfo(ADialogo.Ficheiro).absolutePath();
    FDefinicoes->DefinirTexto(APasta, ADialogo.Pasta);
    return true;
}

bool TFormMain::GuardarPuzzle() {
    if (!FJogo.Board())
        return false;
    // A game that has its file is written there, as desktop programs do.
    if (!FJogo.Ficheiro().empty())
        return GravarJogo(FicheiroJogo());
    return EscolherEGravar();
}

bool TFormMain::EscolherEGravar() {
    if (!FJogo.Board() || !EscolherFicheiro(FSaveDialog1, dfPastaJogos))
        return false;
    const QString ficheiro = FSaveDialog1.Ficheiro;
    if (QFileInfo::exists(ficheiro) && !ConfirmarSubstituicao(ficheiro))
        return false;
    return GravarJogo(ficheiro);
}

bool TFormMain::GravarJogo(const QString& AFicheiro) {
    try {
        FJogo.Guardar(CaminhoSistema(AFicheiro));
    } catch (const std::exception& e) {
        Relatar({QStringLiteral("Não foi possível guardar o ficheiro."),
                 QString::fromStdString(MensagemDeErro(e))});
        return false;
    }
    ActualizarIdentificacao();
    Relatar({QStringLiteral("Puzzle guardado: ") + SoNome(AFicheiro)});
    return true;
}

void TFormMain::BitBtnGuardarClick() {
    GuardarPuzzle();
}

void TFormMain::GuardarComo() {
    EscolherEGravar();
}

void TFormMain::BitBtnAbrirClick() {
    if (!PodeSubstituir() || !EscolherFicheiro(FOpenDialog1, dfPastaJogos))
        return;
    AbrirJogo(FOpenDialog1.Ficheiro);
}

void TFormMain::AbrirFicheiroIndicado(const QString& AFicheiro) {
    // As after a choice in a dialog: the others start where that choice was made.
    const QString pasta = QFileInfo(AFicheiro).absolutePath() + QLatin1Char('/');
    for (TDialogoFicheiro* dialogo : {&FSaveDialog1, &FSaveDialogPdf})
        if (dialogo->Ficheiro.isEmpty())
            dialogo->Ficheiro = pasta;
    if (FPastaLotePdf.isEmpty())
        FPastaLotePdf = QDir::toNativeSeparators(pasta);
    FOpenDialog1.Ficheiro = AFicheiro;
    AbrirJogo(AFicheiro);
}

namespace {

// A ".txt" file is a grid of numbers, a ".obx" file a game; a file named otherwise (chosen with
// "Todos os ficheiros") is a grid when it reads as one.
bool EGrelhaDeNumeros(const QString& AFicheiro) {
    const QString sufixo = QFileInfo(AFicheiro).suffix();
    if (sufixo.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return true;
    if (sufixo.compare(QLatin1String("obx"), Qt::CaseInsensitive) == 0)
        return false;
    try {
        LerGrelha(LerFicheiroLimitado(CaminhoSistema(AFicheiro), LimiteFicheiroTexto));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void TFormMain::AbrirJogo(const QString& AFicheiro) {
    if (EFicheiroImagem(AFicheiro)) {
        AbrirFicheiroImagem(AFicheiro);
        return;
    }
    if (EGrelhaDeNumeros(AFicheiro)) {
        ImportarGrelha(
            [caminho = CaminhoSistema(AFicheiro)] {
                return LerFicheiroLimitado(caminho, LimiteFicheiroTexto);
            },
            [this, nome = SoNome(AFicheiro)] {
                return QStringLiteral("Grelha importada: %1 (%2x%2 / %3)")
                    .arg(nome)
                    .arg(FJogo.Board()->Size())
                    .arg(NomeNivel(FJogo.Dificuldade()));
            });
        return;
    }
    try {
        FJogo.Abrir(CaminhoSistema(AFicheiro));
    } catch (const std::exception& e) {
        Relatar({QStringLiteral("Não foi possível abrir este ficheiro."),
                 QString::fromStdString(MensagemDeErro(e))});
        return;
    }
    MostrarNovoTabuleiro();
    Relatar({QStringLiteral("Puzzle aberto: %1 (%2x%2 / %3)")
                 .arg(SoNome(AFicheiro))
                 .arg(FJogo.Board()->Size())
                 .arg(NomeNivel(FJogo.Dificuldade()))});
}

namespace {

// The clipboard's text as the bytes it came in, refused past a grid file's bound before any
// conversion: a huge clipboard would otherwise be copied several times over.
std::string TextoColado() {
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    if (!dados)
        return {};
    QByteArray bytes = dados->data(QStringLiteral("text/plain;charset=utf-8"));
    if (bytes.isEmpty())
        bytes = dados->data(QStringLiteral("text/plain"));
    if (static_cast<std::size_t>(bytes.size()) > LimiteFicheiroTexto)
        throw EOmbrixSistema(Formatar("O texto colado é demasiado grande (mais de %zu MiB).",
                                      LimiteFicheiroTexto / (1024 * 1024)));
    return bytes.toStdString();
}

} // namespace

void TFormMain::ColarGrelha() {
    if (ColarImagem() || !PodeSubstituir())
        return;
    // The clipboard is read here, on the window's thread, as Qt requires.
    std::string texto;
    try {
        texto = TextoColado();
    } catch (const std::exception& e) {
        Relatar({QStringLiteral("Não foi possível importar a grelha."),
                 QString::fromStdString(MensagemDeErro(e))});
        return;
    }
    ImportarGrelha([texto = std::move(texto)] { return texto; },
                   [this] {
                       return QStringLiteral("Grelha colada: %1x%1 / %2")
                           .arg(FJogo.Board()->Size())
                           .arg(NomeNivel(FJogo.Dificuldade()));
                   });
}

void TFormMain::ImportarGrelha(std::function<std::string()> ALerTexto,
                               std::function<QString()> ARelato) {
    Relatar({QStringLiteral("A contar as soluções da grelha...")});
    BloquearDuranteTrabalho(blDuranteNovoTabuleiro);
    FTrabalho->Iniciar<TGrelhaImportada>(
        [ALerTexto = std::move(ALerTexto)] { return ombrix::ImportarGrelha(ALerTexto); },
        [this, ARelato = std::move(ARelato)](TGrelhaImportada& AImportada) {
            if (FTrabalho->Cancelado()) {
                Relatar({QStringLiteral("Importação cancelada; o puzzle do tabuleiro continua.")});
                return;
            }
            if (!FJogo.AdoptarImportada(AImportada)) {
                Relatar({QStringLiteral("Não foi possível importar a grelha."),
                         QString::fromStdString(AImportada.Motivo)});
                return;
            }
            MostrarNovoTabuleiro();
            Relatar({ARelato()});
        });
}

void TFormMain::BitBtnSairClick() {
    close();
}

void TFormMain::closeEvent(QCloseEvent* AEvento) {
    if (!PodeSair()) {
        AEvento->ignore();
        return;
    }
    // Work under way is abandoned: a batch leaves the file it would have replaced as it was.
    FTrabalho->Cancelar();
    FTrabalho->Esperar();
    FTemporizadorEmCurso->stop();
    GuardarEmCurso();
    FJogo.LargarEmCurso();
    FDefinicoes->DefinirBytes(dfGeometriaJanela, saveGeometry());
    AEvento->accept();
}

// ------------------------------------------------------------------ PDF

bool TFormMain::EscolherFicheiroPdf(TDialogoFicheiro& ADialogo, TChaveDefinicao APasta) {
    if (!EscolherFicheiro(ADialogo, APasta))
        return false;
    return !QFileInfo::exists(ADialogo.Ficheiro) || ConfirmarSubstituicao(ADialogo.Ficheiro);
}

void TFormMain::BitBtnExportarPuzzleClick() {
    if (!FJogo.Board() || !EscolherFicheiroPdf(FSaveDialogPdf, dfPastaPdf))
        return;
    const QString ficheiro = FSaveDialogPdf.Ficheiro;
    try {
        ExportarPuzzlePdf(*FJogo.Board(), FJogo.Dificuldade(), CaminhoSistema(ficheiro));
    } catch (const std::exception& e) {
        Relatar({QStringLiteral("Não foi possível exportar o PDF."),
                 QString::fromStdString(MensagemDeErro(e))});
        return;
    }
    Relatar({QStringLiteral("Puzzle exportado: ") + SoNome(ficheiro)});
}

void TFormMain::BitBtnExportarLoteClick() {
    const TDefinicoes& d = *FDefinicoes;
    TConfiguracaoLote configuracao;
    configuracao.Tamanho =
        TamanhosTabuleiro[static_cast<std::size_t>(d.Inteiro(dfIndiceTamanhoLote))];
    configuracao.Quantidade = d.Inteiro(dfQuantidadeLote);
    configuracao.Modo = static_cast<TModoDificuldadeLote>(d.Inteiro(dfModoLote));
    configuracao.Dificuldade = static_cast<TOmbrixDificuldade>(d.Inteiro(dfDificuldadeLote));
    configuracao.Titulo = d.Texto(dfTituloLote);
    FSaveDialogLotePdf.Ficheiro =
        QString::fromStdString(NomeFicheiroLote(configuracao.Modo, configuracao.Dificuldade,
                                                configuracao.Tamanho, configuracao.Quantidade));
    FSaveDialogLotePdf.Pasta = FPastaLotePdf;
    if (!EscolherFicheiroPdf(FSaveDialogLotePdf, dfPastaLote))
        return;
    const QString ficheiro = FSaveDialogLotePdf.Ficheiro;
    FPastaLotePdf =
        QDir::toNativeSeparators(QFileInfo(ficheiro).absolutePath() + QDir::separator());

    BloquearDuranteTrabalho(blDuranteTrabalho);
    // Progress comes from the work's thread; the window shows it on its own. The first step is
    // spoken, so that the player knows the batch has started.
    const auto progresso = [this, primeira = true](const QString& ALinha) mutable {
        QMetaObject::invokeMethod(this, [this, ALinha, falar = std::exchange(primeira, false)] {
            // A line that arrives after the result (the result taken at once, on closing) is
            // dropped: the result stays on screen.
            if (!FTrabalho->EmCurso())
                return;
            if (falar)
                Relatar({ALinha});
            else
                MostrarNaInformacao({ALinha});
        });
    };
    FTrabalho->Iniciar<TResultadoLote>(
        [configuracao, caminho = CaminhoSistema(ficheiro), progresso,
         cancelar = FTrabalho->Cancelamento()] {
            // An engine of its own: the player's hints keep the window's meanwhile.
            TOmbrixEngine engine;
            return GerarEExportarLote(
                configuracao, caminho,
                [&](std::int32_t t, TOmbrixDificuldade d, TOmbrixResultadoGeracao& r) {
                    return engine.Gerar(t, d, r, cancelar);
                },
                progresso, cancelar);
        },
        [this](TResultadoLote& AResultado) { Relatar(AResultado.Mensagem); });
}

} // namespace ombrix
