/*
 * Turns the grid's signals and the window's commands into calls on the game session, then has the
 * window show the outcome, mostly through MostrarJogada. New puzzles take a longer path:
 * IniciarGeracao blocks the window and starts a job, its ending callback reports or goes to
 * AdoptarTabuleiro, and only there does the session change boards. Until then a single-cell move
 * or the start of a stroke is refused. The session belongs to the window and is held here by
 * reference, while size, level and zoom are read from the settings at each use.
 */
#include "ui/JogadasJanela.h"

#include "logic/sistema/Formatar.h"
#include "render/Texto.h"
#include "ui/Anunciador.h"
#include "ui/ComandosFicheiros.h"
#include "ui/DialogoConfiguracao.h"
#include "ui/GrelhaOmbrix.h"
#include "ui/JanelaComum.h"
#include "ui/JanelaEstatisticas.h"
#include "ui/JanelaPrincipal.h"
#include "ui/OutrasJanelas.h"
#include "ui/Trabalho.h"

#include <QAction>
#include <QDate>
#include <QElapsedTimer>

#include <algorithm>

namespace ombrix {

// The window's grid must exist before this object is made, because its signals are connected here.
// The lambdas keep this, so the object has to live as long as the grid can emit.
TJogadasJanela::TJogadasJanela(TFormMain& AJanela) : FJanela(AJanela), FJogo(AJanela.Jogo()) {
    TGrelhaOmbrix* grelha = FJanela.Grelha();
    // A stroke paints every cell it passes as its first cell became.
    QObject::connect(grelha, &TGrelhaOmbrix::TracoComecou, &FJanela, [this, grelha](int r, int c) {
        // A stroke is refused for the same reason as a single move while a new board is being
        // made, and also when the session does not let the shading change.
        if (FJanela.TrabalhoActual() == blDuranteNovoTabuleiro || !FJogo.PodeMudarSombreado())
            return;
        // The colour is settled once, from the first cell: black gives white, anything else gives
        // black. A stroke over white, black, white therefore aims at black in all three instead of
        // inverting each. It must be read before the first cell is painted.
        FCorDoTraco = FJogo.Board()->GetState(r, c) == csBlack ? csWhite : csBlack;
        FJogo.ComecarTraco();
        // Only a cell for which the session returns true is spoken; a refused one stays silent.
        if (FJogo.PintarNoTraco(r, c, FCorDoTraco))
            grelha->AnunciarCelula(r, c);
    });
    QObject::connect(grelha, &TGrelhaOmbrix::TracoPassou, &FJanela, [this, grelha](int r, int c) {
        if (FJogo.PintarNoTraco(r, c, FCorDoTraco))
            grelha->AnunciarCelula(r, c);
    });
    QObject::connect(grelha, &TGrelhaOmbrix::TracoAcabou, &FJanela, [this] {
        // The stroke is closed in the session first, then the window is refreshed once for the
        // whole stroke rather than at each cell. The empty list leaves the information box as it
        // was.
        FJogo.AcabarTraco();
        FJanela.MostrarJogada({});
    });
    QObject::connect(grelha, &TGrelhaOmbrix::MarcaPedida, &FJanela,
                     [this](int r, int c) { MarcarCelula(r, c); });
    // The signal carries no position, so the grid's current cell is read when it arrives.
    QObject::connect(grelha, &TGrelhaOmbrix::AlternarActual, &FJanela, [this, grelha] {
        AlternarCelula(grelha->LinhaActual(), grelha->ColunaActual());
    });
}

// ------------------------------------------------------------------ moves

void TJogadasJanela::JogarNaCelula(int ARow, int ACol,
                                   bool (TJogo::*AJogada)(std::int32_t, std::int32_t)) {
    // A board on its way replaces this one: moves made meanwhile would be lost unasked.
    if (FJanela.TrabalhoActual() == blDuranteNovoTabuleiro)
        return;
    // AJogada is the session method to run, Alternar or AlternarMarca, so both share the same
    // guard and the same follow-up. When it returns false nothing is spoken or refreshed.
    if ((FJogo.*AJogada)(ARow, ACol)) {
        FJanela.Grelha()->AnunciarCelula(ARow, ACol);
        FJanela.MostrarJogada({});
    }
}

void TJogadasJanela::AlternarCelula(int ARow, int ACol) {
    JogarNaCelula(ARow, ACol, &TJogo::Alternar);
}

void TJogadasJanela::MarcarCelula(int ARow, int ACol) {
    JogarNaCelula(ARow, ACol, &TJogo::AlternarMarca);
}

void TJogadasJanela::MarcarCelulaActual() {
    MarcarCelula(FJanela.Grelha()->LinhaActual(), FJanela.Grelha()->ColunaActual());
}

void TJogadasJanela::Desfazer() {
    FJanela.MostrarJogada(FJogo.Desfazer());
}

void TJogadasJanela::Refazer() {
    FJanela.MostrarJogada(FJogo.Refazer());
}

// Derives the caption from the session's state instead of keeping a flag, so it has to run after
// the call that may change that state. The name must match a row of the command table, since Accao
// gives null for an unknown one. The side panel's button follows the action's text.
void TJogadasJanela::MostrarLegendaSolucao() {
    FJanela.Accao("BitBtnVerSolucao")
        ->setText(FJogo.Estado() == gsSolutionShown ? QStringLiteral("Esconder Solução")
                                                    : QStringLiteral("Ver Solução"));
}

void TJogadasJanela::VerSolucao() {
    FJanela.MostrarJogada(FJogo.AlternarSolucao());
    MostrarLegendaSolucao();
}

void TJogadasJanela::Verificar() {
    const TLinhas linhas = FJogo.Verificar();
    // Any state but solved takes the ordinary path, where the lines go to the box with the rest of
    // the refresh.
    if (FJogo.Estado() != gsSolved) {
        FJanela.MostrarJogada(linhas);
        return;
    }
    // The congratulations' box is what a screen reader says: the lines are shown, not announced.
    FJanela.MostrarNaInformacao(Linhas(linhas));
    // The lines are already in the box, and an empty list does not replace them; this call is for
    // the title, the autosave and the rest.
    FJanela.MostrarJogada({});
    // The box repeats only the first line, so a solved board must come with at least one.
    FJanela.Dialogos().Informar(QString::fromStdString(linhas.front()));
}

void TJogadasJanela::Limpar() {
    if (!FJogo.Board())
        return;
    FJanela.MostrarJogada(FJogo.Limpar());
    // The caption is worked out again from whatever state the clearing left.
    MostrarLegendaSolucao();
    FJanela.FocarGrelha();
}

void TJogadasJanela::Dica() {
    FJanela.MostrarJogada(FJogo.Dica());
    // There may be no hint on show, and then the current cell and the focus stay put. Otherwise
    // the hint's cell becomes the current one, so the next key toggles or marks that cell.
    if (const TOmbrixDica* dica = FJogo.DicaVisivel()) {
        FJanela.Grelha()->DefinirCelulaActual(dica->Celula.Row, dica->Celula.Col);
        FJanela.FocarGrelha();
    }
}

void TJogadasJanela::MarcarPonto() {
    // Without this test the message below would announce a checkpoint while the shading cannot be
    // changed.
    if (!FJogo.PodeMudarSombreado())
        return;
    FJogo.MarcarPonto();
    FJanela.Relatar({QStringLiteral("Ponto marcado: as células que mudar a seguir ficam "
                                    "contornadas a laranja; \"Voltar ao ponto\" repõe-nas.")});
}

void TJogadasJanela::VoltarAoPonto() {
    FJanela.MostrarJogada(FJogo.VoltarAoPonto());
}

// ------------------------------------------------------------------ new puzzles

void TJogadasJanela::Gerar() {
    if (FJanela.Ficheiros().PodeSubstituir())
        GerarNovoPuzzle();
}

namespace {

// What the job hands back in one piece: the board, null when none was made, the generator's
// account of it and the time spent.
struct TPuzzleGerado {
    std::unique_ptr<TOmbrixBoard> Board;
    TOmbrixResultadoGeracao Resultado;
    qint64 Milissegundos = 0;
};

} // namespace

// Size and level are read here, before the job starts, and copied into it, so a setting changed
// meanwhile does not affect a puzzle already on its way. The job itself touches the engine and its
// copies, no widget; everything visible is left to ATerminar.
void TJogadasJanela::IniciarGeracao(
    std::optional<std::uint64_t> ASemente,
    std::function<void(std::unique_ptr<TOmbrixBoard>, const TOmbrixResultadoGeracao&, qint64)>
        ATerminar) {
    const std::int32_t tamanho = TamanhoConfigurado();
    const TOmbrixDificuldade nivel = NivelConfigurado();
    // Blocking comes before the start, so no move can slip in between the two.
    FJanela.BloquearDuranteTrabalho(blDuranteNovoTabuleiro);
    TTrabalho& trabalho = FJanela.Trabalho();
    trabalho.Iniciar<TPuzzleGerado>(
        [&engine = FJanela.Engine(), tamanho, nivel, ASemente, cancelar = trabalho.Cancelamento()] {
            TPuzzleGerado gerado;
            QElapsedTimer cronometro;
            cronometro.start();
            // The test is whether a seed was given, not its value: a seed of 0 is used as it is
            // and does not fall to the engine's own choice.
            gerado.Board = ASemente ? engine.Gerador().GerarComDificuldade(
                                          tamanho, nivel, *ASemente, gerado.Resultado, cancelar)
                                    : engine.Gerar(tamanho, nivel, gerado.Resultado, cancelar);
            // Measured inside the job, so the time spent waiting to start or to deliver the result
            // is not counted.
            gerado.Milissegundos = cronometro.elapsed();
            return gerado;
        },
        [ATerminar = std::move(ATerminar)](TPuzzleGerado& AGerado) {
            ATerminar(std::move(AGerado.Board), AGerado.Resultado, AGerado.Milissegundos);
        });
}

// Replaces the board without asking, so callers settle unsaved moves first. The seed is kept in
// the callback only to word the final message.
void TJogadasJanela::GerarNovoPuzzle(std::optional<std::uint64_t> ASemente) {
    FJanela.Relatar({QStringLiteral("A gerar puzzle %1x%1 / %2...")
                         .arg(TamanhoConfigurado())
                         .arg(NomeNivel(NivelConfigurado()))});
    IniciarGeracao(ASemente, [this, ASemente](std::unique_ptr<TOmbrixBoard> ABoard,
                                              const TOmbrixResultadoGeracao& AResultado,
                                              qint64 AMilissegundos) {
        // A missing board has two causes, and cancelling is looked at first so that it is not
        // reported as a failure. A board finished in spite of a late cancel passes both tests and
        // is adopted.
        if (!ABoard && FJanela.Trabalho().Cancelado()) {
            FJanela.Relatar({QStringLiteral("Geração cancelada; o puzzle do tabuleiro continua.")});
            return;
        }
        if (!ABoard) {
            FJanela.Relatar(
                {QStringLiteral("Não foi possível gerar um puzzle com esta configuração."),
                 QStringLiteral("Tente outra vez, ou escolha outro tamanho."),
                 QStringLiteral("[Diagnóstico] Tempo até desistir: %1s.")
                     .arg(Segundos(AMilissegundos))});
            return;
        }
        // The board is moved away here, so the report below takes its size and level from the
        // session, which by then holds it.
        AdoptarTabuleiro(std::move(ABoard), AResultado.Dificuldade);
        const QString puzzle = QStringLiteral("%1x%1 / %2. Tempo: %3s.")
                                   .arg(FJogo.Board()->Size())
                                   .arg(NomeNivel(FJogo.Dificuldade()))
                                   .arg(Segundos(AMilissegundos));
        FJanela.Relatar({ASemente ? QStringLiteral("Puzzle n.º %1: ").arg(*ASemente) + puzzle
                                  : QStringLiteral("Puzzle gerado: ") + puzzle});
    });
}

void TJogadasJanela::GerarPrimeiroPuzzle(const QStringList& AAvisos) {
    // The notices are copied into the callback, because it runs after the caller has returned.
    IniciarGeracao(std::nullopt,
                   [this, AAvisos](std::unique_ptr<TOmbrixBoard> ABoard,
                                   const TOmbrixResultadoGeracao& AResultado, qint64) {
                       // The level found by the generator counts only on success; the blank board
                       // made below takes the configured one.
                       const TOmbrixDificuldade nivel =
                           AResultado.Sucesso ? AResultado.Dificuldade : NivelConfigurado();
                       if (!ABoard) {
                           // Numbers all 0: blank white cells, until the player generates again.
                           ABoard = std::make_unique<TOmbrixBoard>(TamanhoConfigurado());
                           ABoard->LimparJogada();
                       }
                       AdoptarTabuleiro(std::move(ABoard), nivel);
                       if (!AAvisos.isEmpty())
                           FJanela.Relatar(AAvisos);
                   });
}

void TJogadasJanela::PuzzleNumero() {
    QString texto;
    // The order matters: the number is asked for only once the present board may be replaced.
    // Refusing either question changes nothing.
    if (!FJanela.Ficheiros().PodeSubstituir() ||
        !FJanela.Dialogos().PedirTexto(
            QStringLiteral("Número do puzzle (o mesmo número dá o mesmo puzzle, no tamanho e no "
                           "nível seleccionados):"),
            texto))
        return;
    bool lido = false;
    // Surrounding blanks are dropped, so " 42 " reads as 42. An empty text, "12a" or a number
    // beyond 64 bits leaves lido false. The message quotes at most 40 characters, which keeps a
    // long paste from filling the box.
    const qulonglong numero = texto.trimmed().toULongLong(&lido);
    if (!lido) {
        FJanela.Relatar({QStringLiteral("\"%1\" não é um número de puzzle: escreva só algarismos.")
                             .arg(texto.trimmed().left(40))});
        return;
    }
    GerarNovoPuzzle(numero);
}

// The date is the computer's local one, and size and level still come from the settings. Typing
// 20261217 in PuzzleNumero therefore gives that day's puzzle at the same settings.
void TJogadasJanela::PuzzleDoDia() {
    if (!FJanela.Ficheiros().PodeSubstituir())
        return;
    // The date as a number, 20261217: every player gets the same puzzle on the same day.
    GerarNovoPuzzle(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toULongLong());
}

void TJogadasJanela::AdoptarTabuleiro(std::unique_ptr<TOmbrixBoard> ABoard,
                                      TOmbrixDificuldade ADificuldade) {
    // The session takes the board first, since the window draws what the session holds.
    FJogo.Adoptar(std::move(ABoard), ADificuldade);
    FJanela.MostrarNovoTabuleiro();
}

// ------------------------------------------------------------------ options and settings

void TJogadasJanela::AplicarOpcoes() {
    const TDefinicoes& d = FJanela.Definicoes();
    FJanela.Grelha()->DefinirCoordenadas(d.Inteiro(dfCoordenadas) != 0);
    // The three values go by position: errors while playing, gradual hints, errors first. Swapping
    // two would compile and exchange the options.
    FJogo.DefinirAjudas({d.Inteiro(dfErrosAoJogar) != 0, d.Inteiro(dfDicasGraduais) != 0,
                         d.Inteiro(dfErrosPrimeiro) != 0});
    FJanela.MostrarJogada({});
    FJanela.AjustarGrelha();
}

void TJogadasJanela::DefinirZoom(int AZoom) {
    const TDefinicao& definicao = Definicao(dfZoom);
    // Values are held to the setting's own limits, so Aumentar at the maximum stores the maximum
    // again.
    FJanela.Definicoes().DefinirInteiro(dfZoom,
                                        std::clamp(AZoom, definicao.Minimo, definicao.Maximo));
    FJanela.AjustarGrelha();
}

void TJogadasJanela::Aumentar() {
    DefinirZoom(FJanela.Definicoes().Inteiro(dfZoom) + 1);
}

void TJogadasJanela::Diminuir() {
    DefinirZoom(FJanela.Definicoes().Inteiro(dfZoom) - 1);
}

void TJogadasJanela::TamanhoNormal() {
    DefinirZoom(0);
}

// The setting is an index into the table of sizes, not a size; it must lie between 0 and
// UltimoIndiceTamanho, as nothing is checked here.
std::int32_t TJogadasJanela::TamanhoConfigurado() const {
    return TamanhosTabuleiro[static_cast<std::size_t>(
        FJanela.Definicoes().Inteiro(dfIndiceTamanho))];
}

TOmbrixDificuldade TJogadasJanela::NivelConfigurado() const {
    return static_cast<TOmbrixDificuldade>(FJanela.Definicoes().Inteiro(dfNivel));
}

void TJogadasJanela::Configurar() {
    TFormConfiguracao* janela = FJanela.Janelas().Configuracao();
    if (!janela)
        return;
    TDefinicoes& d = FJanela.Definicoes();
    const int tamanhoAntigo = d.Inteiro(dfIndiceTamanho);
    const TOmbrixDificuldade nivelAntigo = NivelConfigurado();
    janela->DefinirConfiguracaoPuzzle(tamanhoAntigo, nivelAntigo);
    janela->DefinirConfiguracaoLote(d.Inteiro(dfIndiceTamanhoLote),
                                    static_cast<TModoDificuldadeLote>(d.Inteiro(dfModoLote)),
                                    static_cast<TOmbrixDificuldade>(d.Inteiro(dfDificuldadeLote)),
                                    d.Inteiro(dfQuantidadeLote), d.Texto(dfTituloLote));
    if (FJanela.Dialogos().MostrarModal(*janela) != QDialog::Accepted)
        return;
    // Starting from the old values means that anything the dialog leaves untouched counts as
    // unchanged.
    int tamanhoNovo = tamanhoAntigo;
    TOmbrixDificuldade nivelNovo = nivelAntigo;
    janela->CarregarConfiguracaoPuzzle(tamanhoNovo, nivelNovo);
    // An index outside the table, such as -1, falls back to the old size, so TamanhoConfigurado is
    // not given it.
    if (tamanhoNovo < 0 || tamanhoNovo > UltimoIndiceTamanho)
        tamanhoNovo = tamanhoAntigo;
    int tamanhoLote = 1;
    TModoDificuldadeLote modoLote = mdlProgressivo;
    TOmbrixDificuldade nivelLote = odMedio;
    int quantidadeLote = QuantidadeMaximaLote;
    QString tituloLote;
    janela->CarregarConfiguracaoLote(tamanhoLote, modoLote, nivelLote, quantidadeLote, tituloLote);
    // The batch options are kept at once, whatever follows; a value out of range reads as its
    // default.
    d.DefinirInteiro(dfIndiceTamanhoLote, tamanhoLote);
    d.DefinirInteiro(dfModoLote, modoLote);
    d.DefinirInteiro(dfDificuldadeLote, nivelLote);
    d.DefinirInteiro(dfQuantidadeLote, quantidadeLote);
    d.DefinirTexto(dfTituloLote, tituloLote);
    // With size and level unchanged, say when only the batch title was edited, the board on screen
    // stays.
    if (tamanhoNovo == tamanhoAntigo && nivelNovo == nivelAntigo)
        return;
    // A solved board is replaced without the question, even with moves not saved.
    if (FJogo.HaJogadasPorGravar() && FJogo.Estado() != gsSolved &&
        !FJanela.Ficheiros().PerguntarJogadasPorGravar(QStringLiteral(
            "A nova configuração substitui o puzzle actual do ecrã.\nHá jogadas por gravar. "
            "Guardar antes de continuar?")))
        return;
    // Stored only after the question, so backing out keeps the old size and level, and before
    // GerarNovoPuzzle, which reads them from the settings.
    d.DefinirInteiro(dfIndiceTamanho, tamanhoNovo);
    d.DefinirInteiro(dfNivel, nivelNovo);
    FJanela.ActualizarLabelTamanho();
    GerarNovoPuzzle();
}

void TJogadasJanela::MostrarEstatisticas() {
    // As they are on disk: other windows' games too.
    TLinhas avisos;
    const TEstatisticas estatisticas = FJogo.Estatisticas(avisos);
    if (!avisos.empty())
        FJanela.Relatar(Linhas(avisos));
    // Lives on the stack for the length of the modal call; the window as parent only places it.
    TFormEstatisticas janela(estatisticas, &FJanela);
    FJanela.Dialogos().MostrarModal(janela);
}

} // namespace ombrix
