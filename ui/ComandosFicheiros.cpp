// The main window's file commands: saving and opening games, importing and pasting grids, the
// questions about unsaved moves, and the two PDF exports.
#include "ui/JanelaPrincipal.h"

#include "comandos/GerarLote.h"
#include "logic/Formatar.h"
#include "logic/Importar.h"
#include "logic/Sistema.h"
#include "render/Pdf.h"
#include "render/Texto.h"
#include "ui/BotoesJanela.h"
#include "ui/DialogoConfiguracao.h"
#include "ui/GrelhaOmbrix.h"
#include "ui/JanelaComum.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>

#include <utility>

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

bool TFormMain::GuardarPuzzle() {
    if (!FJogo.Board() || !FDialogos->EscolherFicheiro(FSaveDialog1))
        return false;
    const QString ficheiro = FSaveDialog1.Ficheiro;
    if (QFileInfo::exists(ficheiro) && !ConfirmarSubstituicao(ficheiro))
        return false;
    try {
        FJogo.Guardar(CaminhoSistema(ficheiro));
    } catch (const std::exception& e) {
        Relatar({QStringLiteral("Não foi possível guardar o ficheiro."),
                 QString::fromStdString(MensagemDeErro(e))});
        return false;
    }
    Relatar({QStringLiteral("Puzzle guardado: ") + SoNome(ficheiro)});
    return true;
}

void TFormMain::BitBtnGuardarClick() {
    GuardarPuzzle();
}

void TFormMain::BitBtnAbrirClick() {
    if (!PodeSubstituir() || !FDialogos->EscolherFicheiro(FOpenDialog1))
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
    if (EGrelhaDeNumeros(AFicheiro)) {
        if (ImportarGrelha([&] {
                return LerFicheiroLimitado(CaminhoSistema(AFicheiro), LimiteFicheiroTexto);
            }))
            Relatar({QStringLiteral("Grelha importada: %1 (%2x%2 / %3)")
                         .arg(SoNome(AFicheiro))
                         .arg(FJogo.Board()->Size())
                         .arg(NomeNivel(FJogo.Dificuldade()))});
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
    // Like the buttons that replace the board, it waits for a batch to end.
    if (FLoteEmCurso || !PodeSubstituir())
        return;
    if (ImportarGrelha(TextoColado))
        Relatar({QStringLiteral("Grelha colada: %1x%1 / %2")
                     .arg(FJogo.Board()->Size())
                     .arg(NomeNivel(FJogo.Dificuldade()))});
}

bool TFormMain::ImportarGrelha(const std::function<std::string()>& ALerTexto) {
    std::string motivo;
    if (!FJogo.Importar(ALerTexto, motivo)) {
        Relatar({QStringLiteral("Não foi possível importar a grelha."),
                 QString::fromStdString(motivo)});
        return false;
    }
    MostrarNovoTabuleiro();
    return true;
}

void TFormMain::BitBtnSairClick() {
    close();
}

void TFormMain::closeEvent(QCloseEvent* AEvento) {
    if (FLoteEmCurso) {
        // The batch still uses the engine and the settings: it must end first.
        Relatar({QStringLiteral("Aguarde o fim da exportação do lote antes de sair.")});
        AEvento->ignore();
        return;
    }
    if (PodeSair())
        AEvento->accept();
    else
        AEvento->ignore();
}

// ------------------------------------------------------------------ PDF

bool TFormMain::EscolherFicheiroPdf(TDialogoFicheiro& ADialogo) {
    if (!FDialogos->EscolherFicheiro(ADialogo))
        return false;
    return !QFileInfo::exists(ADialogo.Ficheiro) || ConfirmarSubstituicao(ADialogo.Ficheiro);
}

void TFormMain::BitBtnExportarPuzzleClick() {
    if (!FJogo.Board() || !EscolherFicheiroPdf(FSaveDialogPdf))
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

void TFormMain::BloquearDuranteLote(bool ABloquear) {
    // Commands that would change the board, the settings or close the window wait for the
    // batch; help and about stay open to the player, and the window keeps repainting.
    FLoteEmCurso = ABloquear;
    for (std::size_t i = 0; i < FBotoes.size(); ++i)
        FBotoes[i]->setEnabled(!ABloquear || BotoesJanela[i].DuranteLote);
}

void TFormMain::BitBtnExportarLoteClick() {
    const std::int32_t tamanho = TamanhosTabuleiro[static_cast<std::size_t>(FIndiceTamanhoLote)];
    FSaveDialogLotePdf.Ficheiro = QString::fromStdString(
        NomeFicheiroLote(FModoLote, FDificuldadeLote, tamanho, FQuantidadeLote));
    FSaveDialogLotePdf.Pasta = FPastaLotePdf;
    if (!EscolherFicheiroPdf(FSaveDialogLotePdf))
        return;
    const QString ficheiro = FSaveDialogLotePdf.Ficheiro;
    FPastaLotePdf =
        QDir::toNativeSeparators(QFileInfo(ficheiro).absolutePath() + QDir::separator());

    TConfiguracaoLote configuracao;
    configuracao.Tamanho = tamanho;
    configuracao.Quantidade = FQuantidadeLote;
    configuracao.Modo = FModoLote;
    configuracao.Dificuldade = FDificuldadeLote;
    configuracao.Titulo = FTituloLote;
    TResultadoLote resultado;
    {
        BloquearDuranteLote(true);
        struct TDesbloquear {
            TFormMain* Janela;
            ~TDesbloquear() { Janela->BloquearDuranteLote(false); }
        } desbloquear{this};
        TEsperaComBotao espera(FBitBtnExportarLote);
        resultado = GerarEExportarLote(
            configuracao, CaminhoSistema(ficheiro),
            [this](std::int32_t t, TOmbrixDificuldade d, TOmbrixResultadoGeracao& r) {
                return FEngine.Gerar(t, d, r);
            },
            // The first step is spoken, so that the player knows the batch has started.
            [this, primeira = true](const QString& ALinha) mutable {
                if (std::exchange(primeira, false))
                    Relatar({ALinha});
                else
                    MostrarNaInformacao({ALinha});
                QCoreApplication::processEvents();
            });
    }
    Relatar(resultado.Mensagem);
}
