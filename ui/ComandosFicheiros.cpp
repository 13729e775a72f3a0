/*
 * Carries a puzzle between the window and the outside: game files, number grids, the clipboard,
 * PDFs and the printer. Saving goes through one path that reports failures and answers whether the
 * caller may go on, which is what the unsaved-moves questions rest on. Opening sorts the file by
 * kind and hands pictures to the image commands. Grid imports and batch exports run as background
 * work: the window is blocked first, the work takes copies of what it needs, and a closing step
 * back in the window reports the result. The dialog records live as long as this object, so
 * folders carry over from one command to the next.
 */
#include "ui/ComandosFicheiros.h"

#include "comandos/GerarLote.h"
#include "logic/ficheiros/Importar.h"
#include "logic/sistema/Formatar.h"
#include "logic/sistema/Sistema.h"
#include "render/Pdf.h"
#include "render/Texto.h"
#include "ui/ComandosImagem.h"
#include "ui/ComandosJanela.h"
#include "ui/DialogoConfiguracao.h"
#include "ui/GrelhaOmbrix.h"
#include "ui/ImagemPuzzle.h"
#include "ui/Impressao.h"
#include "ui/JanelaComum.h"
#include "ui/JanelaPrincipal.h"
#include "ui/Trabalho.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTimer>

#include <utility>

namespace ombrix {

// The window's game and settings are read here, so both must exist before this object is built.
TComandosFicheiros::TComandosFicheiros(TFormMain& AJanela)
    : FJanela(AJanela), FJogo(AJanela.Jogo()) {
    const TDefinicoes& d = FJanela.Definicoes();
    const QString imagens = FiltroImagens();
    // Every kind it opens at first, then each kind alone.
    FOpenDialog1 = {(imagens.isEmpty()
                         ? QStringLiteral("Puzzles (*.obx *.txt);;")
                         : QStringLiteral("Puzzles (*.obx *.txt *.png *.jpg *.jpeg);;")) +
                        QStringLiteral("Ombrix (*.obx);;Grelha de números (*.txt);;") +
                        (imagens.isEmpty() ? QString() : imagens + QStringLiteral(";;")) +
                        QStringLiteral("Todos os ficheiros (*)"),
                    false,
                    {},
                    d.Texto(dfPastaJogos)};
    FSaveDialog1 = {QStringLiteral("Ombrix (*.obx)"), true, {}, d.Texto(dfPastaJogos)};
    FSaveDialogPdf = {QStringLiteral("PDF (*.pdf)"), true, {}, d.Texto(dfPastaPdf)};
    // The batch dialog gets no folder here: ExportarLote fills in its name and folder afresh
    // before each showing.
    FSaveDialogLotePdf = {QStringLiteral("PDF (*.pdf)"), true, {}, {}};
    FPastaLotePdf = d.Texto(dfPastaLote);
}

// ------------------------------------------------------------------ files

bool TComandosFicheiros::ConfirmarSubstituicao(const QString& AFicheiro) {
    // The answer is the position of the chosen button, so 0 is "Sim"; whatever else comes back
    // counts as a refusal.
    return FJanela.Dialogos().Perguntar(
               QStringLiteral("O ficheiro \"%1\" já existe. Substituir?").arg(SoNome(AFicheiro)),
               {QStringLiteral("Sim"), QStringLiteral("Não")}) == 0;
}

// Answer 0 goes on only if the save succeeds, so a failed write or a cancelled save dialog keeps
// the game on screen. Answer 1 gives up the moves, and the rest stops the caller.
bool TComandosFicheiros::PerguntarJogadasPorGravar(const QString& ATexto) {
    switch (FJanela.Dialogos().Perguntar(ATexto, SimNaoCancelar)) {
    case 0:
        return GuardarPuzzle();
    case 1:
        return true;
    default:
        return false;
    }
}

bool TComandosFicheiros::PodeSubstituir() {
    // A solved game may be replaced without a question, even with moves not yet saved. PodeSair
    // makes no such exception.
    if (FJogo.Estado() == gsSolved || !FJogo.HaJogadasPorGravar())
        return true;
    return PerguntarJogadasPorGravar(QStringLiteral(
        "O puzzle actual vai ser substituído.\nHá jogadas por gravar. Guardar antes de "
        "continuar?"));
}

bool TComandosFicheiros::PodeSair() {
    if (!FJogo.HaJogadasPorGravar())
        return true;
    return PerguntarJogadasPorGravar(
        QStringLiteral("Há jogadas por gravar. Guardar antes de sair?"));
}

QString TComandosFicheiros::PastaParaGravar(TChaveDefinicao AUltima) const {
    if (!FJogo.Ficheiro().empty())
        return QFileInfo(NomeQt(FJogo.Ficheiro())).absolutePath();
    return FJanela.Definicoes().Texto(AUltima);
}

bool TComandosFicheiros::EscolherFicheiro(TDialogoFicheiro& ADialogo, TChaveDefinicao APasta) {
    // Save dialogs have their folder worked out again at each showing, because the current game
    // may have gained a file since. If there is none to suggest, the folder from the previous
    // choice stays. A cancelled dialog leaves the settings untouched.
    if (ADialogo.Gravar)
        if (const QString pasta = PastaParaGravar(APasta); !pasta.isEmpty())
            ADialogo.Pasta = pasta;
    if (!FJanela.Dialogos().EscolherFicheiro(ADialogo))
        return false;
    // The next showing, in this run or the next, starts where this choice was made.
    ADialogo.Pasta = QFileInfo(ADialogo.Ficheiro).absolutePath();
    FJanela.Definicoes().DefinirTexto(APasta, ADialogo.Pasta);
    return true;
}

bool TComandosFicheiros::GuardarPuzzle() {
    if (!FJogo.Board())
        return false;
    // A game that has its file is written there, as desktop programs do.
    if (!FJogo.Ficheiro().empty())
        return GravarJogo(NomeQt(FJogo.Ficheiro()));
    return EscolherEGravar();
}

bool TComandosFicheiros::EscolherEGravar() {
    // Without a board the dialog is not even shown, as the test comes first.
    if (!FJogo.Board() || !EscolherFicheiro(FSaveDialog1, dfPastaJogos))
        return false;
    const QString ficheiro = FSaveDialog1.Ficheiro;
    // Refusing the replacement ends the save with false, which a pending unsaved-moves question
    // takes as "do not go on".
    if (QFileInfo::exists(ficheiro) && !ConfirmarSubstituicao(ficheiro))
        return false;
    return GravarJogo(ficheiro);
}

bool TComandosFicheiros::GravarJogo(const QString& AFicheiro) {
    try {
        // The path is converted inside the try, so a fault in the conversion is reported like a
        // fault in the writing.
        FJogo.Guardar(CaminhoSistema(AFicheiro));
    } catch (const std::exception& e) {
        FJanela.Relatar({QStringLiteral("Não foi possível guardar o ficheiro."),
                         QString::fromStdString(MensagemDeErro(e))});
        return false;
    }
    // Done after the write, when the game may have a new file to be identified by.
    FJanela.ActualizarIdentificacao();
    FJanela.Relatar({QStringLiteral("Puzzle guardado: ") + SoNome(AFicheiro)});
    return true;
}

void TComandosFicheiros::Guardar() {
    GuardarPuzzle();
}

void TComandosFicheiros::GuardarComo() {
    EscolherEGravar();
}

void TComandosFicheiros::Abrir() {
    // The question comes before the dialog. If the player gives up the moves and then cancels the
    // dialog, nothing has been replaced and the game goes on.
    if (!PodeSubstituir() || !EscolherFicheiro(FOpenDialog1, dfPastaJogos))
        return;
    AbrirJogo(FOpenDialog1.Ficheiro);
}

void TComandosFicheiros::RecusarFicheiroIndicado(const QString& AMotivo) {
    FJanela.Relatar({QStringLiteral("Não foi possível abrir este ficheiro."), AMotivo});
}

// Unlike Abrir, this asks nothing about unsaved moves; a caller with a game in play has to ask
// first.
void TComandosFicheiros::AbrirFicheiroIndicado(const QString& AFicheiro) {
    // The first puzzle may still be on its way: the file replaces it once it is there, so that
    // the window never stays without a board when the file cannot be opened.
    if (FJanela.TrabalhoActual() == blDuranteNovoTabuleiro)
        FJanela.Trabalho().Esperar();
    // As after a choice in a dialog: the others start where that choice was made.
    const QString pasta = QFileInfo(AFicheiro).absolutePath() + QLatin1Char('/');
    // The trailing slash makes this a folder with no file name after it. Dialogs that already hold
    // a file keep it, as does a batch folder already remembered.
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
    // The suffix is what follows the last dot, compared without regard to case: "livro.v2.TXT"
    // gives "TXT" and counts as a grid.
    const QString sufixo = QFileInfo(AFicheiro).suffix();
    if (sufixo.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return true;
    if (sufixo.compare(QLatin1String("obx"), Qt::CaseInsensitive) == 0)
        return false;
    // The contents are read just to see whether they parse, and the result is thrown away; the
    // import reads the file again. A file that cannot be read also answers false, and AbrirJogo
    // then tries it as a game and reports the reason.
    try {
        LerGrelha(LerFicheiroLimitado(CaminhoSistema(AFicheiro), LimiteFicheiroTexto));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// The order of the tests matters: pictures go first, so that their bytes are not tried as a grid,
// and what neither test claims is opened as a game. Pictures and grids are handed to background
// work, so this returns before their outcome is known; a game file is opened on the spot.
void TComandosFicheiros::AbrirJogo(const QString& AFicheiro) {
    if (EFicheiroImagem(AFicheiro)) {
        FJanela.Imagens().AbrirFicheiroImagem(AFicheiro);
        return;
    }
    if (EGrelhaDeNumeros(AFicheiro)) {
        // The path is captured by value because the reading runs after this method has returned.
        ImportarGrelha(
            [caminho = CaminhoSistema(AFicheiro)] {
                return LerFicheiroLimitado(caminho, LimiteFicheiroTexto);
            },
            [this, nome = SoNome(AFicheiro)] {
                // Called once the grid has been adopted, so the board and level are those of the
                // new puzzle. The repeated %2 is filled by a single arg: a size of 8 gives "8x8".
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
        FJanela.Relatar({QStringLiteral("Não foi possível abrir este ficheiro."),
                         QString::fromStdString(MensagemDeErro(e))});
        return;
    }
    FJanela.MostrarNovoTabuleiro();
    FJanela.Relatar({QStringLiteral("Puzzle aberto: %1 (%2x%2 / %3)")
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
    // The type that names its encoding is tried first, and plain text serves when it yields no
    // bytes.
    QByteArray bytes = dados->data(QStringLiteral("text/plain;charset=utf-8"));
    if (bytes.isEmpty())
        bytes = dados->data(QStringLiteral("text/plain"));
    // The bound is in bytes, not characters, and a text of exactly that size still passes.
    if (static_cast<std::size_t>(bytes.size()) > LimiteFicheiroTexto)
        throw EOmbrixSistema(Formatar("O texto colado é demasiado grande (mais de %zu MiB).",
                                      LimiteFicheiroTexto / (1024 * 1024)));
    return bytes.toStdString();
}

} // namespace

void TComandosFicheiros::Colar() {
    // A picture on the clipboard wins over text. It leads to the editor and leaves the game alone,
    // so the question about unsaved moves is asked only on the way to a grid.
    if (FJanela.Imagens().ColarImagem() || !PodeSubstituir())
        return;
    // The clipboard is read here, on the window's thread, as Qt requires.
    std::string texto;
    try {
        texto = TextoColado();
    } catch (const std::exception& e) {
        FJanela.Relatar({QStringLiteral("Não foi possível importar a grelha."),
                         QString::fromStdString(MensagemDeErro(e))});
        return;
    }
    // The text moves into the closure, which hands out a copy when the work asks for it. The
    // clipboard itself is not touched from the work's thread.
    ImportarGrelha([texto = std::move(texto)] { return texto; },
                   [this] {
                       return QStringLiteral("Grelha colada: %1x%1 / %2")
                           .arg(FJogo.Board()->Size())
                           .arg(NomeNivel(FJogo.Dificuldade()));
                   });
}

// The first function runs as the work and must not touch the window; the second receives its
// result and may. The window is blocked before the work starts, so that no conflicting command
// slips in between.
void TComandosFicheiros::ImportarGrelha(std::function<std::string()> ALerTexto,
                                        std::function<QString()> ARelato) {
    FJanela.Relatar({QStringLiteral("A contar as soluções da grelha...")});
    FJanela.BloquearDuranteTrabalho(blDuranteNovoTabuleiro);
    FJanela.Trabalho().Iniciar<TGrelhaImportada>(
        [ALerTexto = std::move(ALerTexto)] { return ombrix::ImportarGrelha(ALerTexto); },
        [this, ARelato = std::move(ARelato)](TGrelhaImportada& AImportada) {
            // Cancelling is tested before the result is looked at, so a grid that finished just as
            // the player cancelled is dropped too.
            if (FJanela.Trabalho().Cancelado()) {
                FJanela.Relatar(
                    {QStringLiteral("Importação cancelada; o puzzle do tabuleiro continua.")});
                return;
            }
            if (!FJogo.AdoptarImportada(AImportada)) {
                FJanela.Relatar({QStringLiteral("Não foi possível importar a grelha."),
                                 QString::fromStdString(AImportada.Motivo)});
                return;
            }
            // The board is shown after adoption, and the report is made last because ARelato reads
            // the adopted board.
            FJanela.MostrarNovoTabuleiro();
            FJanela.Relatar({ARelato()});
        });
}

// ------------------------------------------------------------------ PDF

bool TComandosFicheiros::EscolherFicheiroPdf(TDialogoFicheiro& ADialogo, TChaveDefinicao APasta) {
    if (!EscolherFicheiro(ADialogo, APasta))
        return false;
    // The chosen folder has already been remembered by now, so it is kept even when the player
    // refuses to replace the file.
    return !QFileInfo::exists(ADialogo.Ficheiro) || ConfirmarSubstituicao(ADialogo.Ficheiro);
}

bool TComandosFicheiros::GravarPuzzlePdf(const QString& AFicheiro) {
    try {
        // The board is dereferenced without a test; both callers check that there is one first.
        ExportarPuzzlePdf(*FJogo.Board(), FJogo.Dificuldade(), CaminhoSistema(AFicheiro));
    } catch (const std::exception& e) {
        FJanela.Relatar({QStringLiteral("Não foi possível exportar o PDF."),
                         QString::fromStdString(MensagemDeErro(e))});
        return false;
    }
    return true;
}

void TComandosFicheiros::ExportarPuzzle() {
    if (!FJogo.Board() || !EscolherFicheiroPdf(FSaveDialogPdf, dfPastaPdf))
        return;
    if (GravarPuzzlePdf(FSaveDialogPdf.Ficheiro))
        FJanela.Relatar({QStringLiteral("Puzzle exportado: ") + SoNome(FSaveDialogPdf.Ficheiro)});
}

// The options are copied from the settings into a value of their own before the work starts, so
// later changes to the settings do not reach a batch under way.
void TComandosFicheiros::ExportarLote() {
    const TDefinicoes& d = FJanela.Definicoes();
    TConfiguracaoLote configuracao;
    // The setting holds a position in TamanhosTabuleiro, not the size itself.
    configuracao.Tamanho =
        TamanhosTabuleiro[static_cast<std::size_t>(d.Inteiro(dfIndiceTamanhoLote))];
    configuracao.Quantidade = d.Inteiro(dfQuantidadeLote);
    configuracao.Modo = static_cast<TModoDificuldadeLote>(d.Inteiro(dfModoLote));
    configuracao.Dificuldade = static_cast<TOmbrixDificuldade>(d.Inteiro(dfDificuldadeLote));
    configuracao.Titulo = d.Texto(dfTituloLote);
    // The suggested name is built from the current options each time and replaces the name chosen
    // for the previous batch.
    FSaveDialogLotePdf.Ficheiro =
        QString::fromStdString(NomeFicheiroLote(configuracao.Modo, configuracao.Dificuldade,
                                                configuracao.Tamanho, configuracao.Quantidade));
    // This folder is a fallback: EscolherFicheiro overrides it when the current game has a file or
    // the settings remember a batch folder.
    FSaveDialogLotePdf.Pasta = FPastaLotePdf;
    if (!EscolherFicheiroPdf(FSaveDialogLotePdf, dfPastaLote))
        return;
    const QString ficheiro = FSaveDialogLotePdf.Ficheiro;
    // The folder is kept with its final separator: "/tmp/lote.pdf" leaves "/tmp/".
    FPastaLotePdf =
        QDir::toNativeSeparators(QFileInfo(ficheiro).absolutePath() + QDir::separator());

    FJanela.BloquearDuranteTrabalho(blDuranteTrabalho);
    // Progress comes from the work's thread; the window shows it on its own. The first step is
    // spoken, so that the player knows the batch has started.
    const auto progresso = [this, primeira = true](const QString& ALinha) mutable {
        // The call is queued to the window's thread, while the exchange runs on the thread that
        // produced the line. It yields true once and false from then on, so the choice to speak
        // follows the order in which the lines were made. The lambda is mutable for the sake of
        // that flag.
        QMetaObject::invokeMethod(&FJanela, [this, ALinha, falar = std::exchange(primeira, false)] {
            // A line that arrives after the result (the result taken at once, on closing) is
            // dropped: the result stays on screen.
            if (!FJanela.Trabalho().EmCurso())
                return;
            if (falar)
                FJanela.Relatar({ALinha});
            else
                FJanela.MostrarNaInformacao({ALinha});
        });
    };
    // The options, path, progress and cancel signal are captured by value, since this method
    // returns while the batch is still running.
    FJanela.Trabalho().Iniciar<TResultadoLote>(
        [configuracao, caminho = CaminhoSistema(ficheiro), progresso,
         cancelar = FJanela.Trabalho().Cancelamento()] {
            // An engine of its own: the player's hints keep the window's meanwhile.
            TOmbrixEngine engine;
            return GerarEExportarLote(
                configuracao, caminho,
                [&](std::int32_t t, TOmbrixDificuldade d, TOmbrixResultadoGeracao& r) {
                    // The same cancel signal goes to the engine and to the batch, so it reaches a
                    // puzzle being generated as well as the steps around it.
                    return engine.Gerar(t, d, r, cancelar);
                },
                progresso, cancelar);
        },
        [this](TResultadoLote& AResultado) { FJanela.Relatar(AResultado.Mensagem); });
}

void TComandosFicheiros::Imprimir() {
    if (!FJogo.Board())
        return;
    QPrinter impressora;
    // Prepared before the dialog opens, so that the dialog starts from these settings and the
    // player's choices there have the last word.
    PrepararImpressora(impressora);
    if (!FJanela.Dialogos().Imprimir(impressora))
        return;
    // The dialog's file: written as "Exportar Puzzle" writes it, whole or not at all, and named
    // in full, since the dialog, not the program, chose its folder.
    if (const QString ficheiro = impressora.outputFileName(); !ficheiro.isEmpty()) {
        if (GravarPuzzlePdf(ficheiro))
            FJanela.Relatar({QStringLiteral("Puzzle gravado em \"%1\".")
                                 .arg(QDir::toNativeSeparators(ficheiro))});
        return;
    }
    // Reached when no output file was named: the page drawing goes to the printer itself.
    TDestinoImpressora destino(impressora);
    DesenharPuzzlePdf(destino, *FJogo.Board(), FJogo.Dificuldade());
    FJanela.Relatar({QStringLiteral("Puzzle enviado para a impressora.")});
}

} // namespace ombrix
