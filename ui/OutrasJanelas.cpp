/*
 * Opens the windows that accompany the main one and fills the explanation window from work done on
 * another thread. Both explanation commands take the same path: a message, the main window locked,
 * the work started through Trabalho, then a handler on the window's thread that looks for a
 * cancellation before it touches a window. The help and "Sobre" windows are created elsewhere and
 * handed over by DefinirJanelas; until then their commands do nothing. The explanation window is
 * created here for each request and held by a QPointer, since it can vanish at any time by being
 * closed.
 */
#include "ui/OutrasJanelas.h"

#include "logic/analise/ExplicacaoDoJogador.h"
#include "logic/analise/ExplicacaoEmFundo.h"
#include "ui/Estilo.h"
#include "ui/JanelaAjuda.h"
#include "ui/JanelaExplicacao.h"
#include "ui/JanelaPrincipal.h"
#include "ui/JanelaSobre.h"
#include "ui/Trabalho.h"

#include <QScreen>

#include <algorithm>
#include <memory>

namespace ombrix {

void TOutrasJanelas::DefinirJanelas(TFormAjuda* AAjuda, TFormConfiguracao* AConfiguracao,
                                    TFormSobre* ASobre) {
    FFormAjuda = AAjuda;
    // A help window just handed over has not been placed yet, so its next opening puts it beside
    // the main window.
    FAjudaColocada = false;
    FFormConfiguracao = AConfiguracao;
    FFormSobre = ASobre;
}

void TOutrasJanelas::MostrarExplicacao() {
    if (!FJanela.Jogo().Board())
        return;
    FJanela.Relatar({QStringLiteral("A explicar a solução...")});
    FJanela.BloquearDuranteTrabalho(blDuranteTrabalho);
    // The session worked it out as the puzzle came on the board: this only waits for it.
    const std::shared_ptr<TExplicacaoEmFundo> emFundo = FJanela.Jogo().Explicacao();
    // Both lambdas hold emFundo by shared pointer, so the explanation and the numbers it belongs
    // to stay alive until the handler has run, even if the session lets go of them meanwhile.
    FJanela.Trabalho().Iniciar<std::shared_ptr<const TExplicacao>>(
        [emFundo] { return emFundo->Obter(); },
        [this, emFundo](std::shared_ptr<const TExplicacao>& AExplicacao) {
            if (FJanela.Trabalho().Cancelado()) {
                FJanela.Relatar({QStringLiteral("Explicação cancelada.")});
                return;
            }
            // One explanation open at a time, of the puzzle asked for last.
            if (FFormExplicacao)
                FFormExplicacao->close();
            FFormExplicacao = new TFormExplicacao(emFundo->Numeros(), *AExplicacao, &FJanela);
            // Closing deletes the window and the QPointer then reads null, which is what the tests
            // of FFormExplicacao in this class rely on.
            FFormExplicacao->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(FFormExplicacao, &TFormExplicacao::DoMeuTabuleiroPedido, &FJanela,
                             [this] { ExplicarDoMeuTabuleiro(); });
            FJanela.MostrarNaInformacao({});
            ColocarAoLado(*FFormExplicacao, FJanela);
            FFormExplicacao->show();
            FFormExplicacao->raise();
            FFormExplicacao->activateWindow();
        });
}

void TOutrasJanelas::ExplicarDoMeuTabuleiro() {
    // The request comes from the explanation window, not the main one, so running work is checked
    // here: TTrabalho takes one piece at a time and asserts it.
    if (!FJanela.Jogo().Board() || !FFormExplicacao || FJanela.Trabalho().EmCurso())
        return;
    // The explanation stays open while other puzzles are played: only its own puzzle's board
    // can be walked from.
    const TOmbrixBoard& numeros = FFormExplicacao->Numeros();
    const TOmbrixBoard& board = *FJanela.Jogo().Board();
    // The sizes are compared first: when they differ the loop does not run, and GetValue is not
    // asked for a cell outside the smaller board. The index goes row by row: on a board of side 5,
    // i = 13 is row 2, column 3.
    bool mesmo = numeros.Size() == board.Size();
    for (std::int32_t i = 0; mesmo && i < board.Size() * board.Size(); ++i)
        mesmo = numeros.GetValue(i / board.Size(), i % board.Size()) ==
                board.GetValue(i / board.Size(), i % board.Size());
    if (!mesmo) {
        FJanela.Relatar({QStringLiteral("A explicação aberta é de outro puzzle: peça-a de novo.")});
        return;
    }
    FJanela.Relatar({QStringLiteral("A explicar a partir do seu tabuleiro...")});
    FJanela.BloquearDuranteTrabalho(blDuranteTrabalho);
    // The thread works from a copy of the board and from the player's cells as they are now, so it
    // does not read the session's own board while it runs.
    const std::shared_ptr<const TOmbrixBoard> copia = board.Clone();
    const auto partida =
        std::make_shared<const TPartidaJogador>(PartidaDoJogador(board, FJanela.Jogo().Marcas()));
    // partida serves both ends: the work starts from its Conhecidas, and the handler shows its
    // Erros.
    FJanela.Trabalho().Iniciar<std::shared_ptr<const TExplicacao>>(
        [copia, partida] {
            return std::make_shared<const TExplicacao>(ExplicarDesde(*copia, partida->Conhecidas));
        },
        [this, partida](std::shared_ptr<const TExplicacao>& AExplicacao) {
            if (FJanela.Trabalho().Cancelado()) {
                FJanela.Relatar({QStringLiteral("Explicação cancelada.")});
                return;
            }
            FJanela.MostrarNaInformacao({});
            // The window may have been closed while the work ran; the result is then dropped.
            if (!FFormExplicacao)
                return;
            FFormExplicacao->MostrarDoTabuleiro(*AExplicacao, partida->Erros);
            FFormExplicacao->raise();
            FFormExplicacao->activateWindow();
        });
}

void TOutrasJanelas::Ajuda() {
    // Beside the board, not over it: the player plays while reading.
    if (!FFormAjuda)
        return;
    // Only the first time: later it opens where the reader left it.
    if (!FAjudaColocada) {
        ColocarAoLado(*FFormAjuda, FJanela);
        FAjudaColocada = true;
    }
    FFormAjuda->show();
    FFormAjuda->raise();
    FFormAjuda->activateWindow();
}

void TOutrasJanelas::Sobre() {
    // Modal, unlike the help, which is shown and left open.
    if (FFormSobre)
        FJanela.Dialogos().MostrarModal(*FFormSobre);
}

} // namespace ombrix
