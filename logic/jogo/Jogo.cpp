/*
 * Runs one game at a time: the board, the player's marks, the undo history, the hints, the clock
 * and the player's files. A new board comes in through AdoptarComExtras, which resets all the
 * state tied to the previous one. A recorded change takes the picture of the board first, alters
 * shading and marks, hands both pictures to the history, then clears stale highlights and tests
 * for a solution. Avisar closes the path: it compares what is visible now with what it last
 * reported and calls the listeners only for the differences. A solution found on the way only
 * raises a flag, which Avisar turns into statistics and an event once the clock has stopped.
 */
#include "logic/jogo/Jogo.h"

#include "logic/analise/ExplicacaoEmFundo.h"
#include "logic/jogo/FicheirosJogador.h"
#include "logic/sistema/Formatar.h"
#include "logic/sistema/Sistema.h"
#include "logic/tabuleiro/FraseJogada.h"

#include <algorithm>
#include <utility>

namespace ombrix {

// AFicheiros may be null: the game then plays as usual, but resumes nothing, keeps nothing and
// gives empty statistics.
TJogo::TJogo(TOmbrixEngine& AEngine, std::unique_ptr<TFicheirosJogador> AFicheiros,
             TRelogioJogo::TAgora AAgora)
    : FEngine(AEngine), FFicheiros(std::move(AFicheiros)), FRelogio(std::move(AAgora)) {}

TJogo::~TJogo() = default;

void TJogo::Adoptar(std::unique_ptr<TOmbrixBoard> ABoard, TOmbrixDificuldade ADificuldade) {
    AdoptarComExtras(std::move(ABoard), ADificuldade, {});
    Avisar();
}

// True means a kept game is now on the board; each false leaves it to the caller to start a
// puzzle. The kept game is claimed even when ARetomar is false, before any reading.
bool TJogo::Comecar(bool ARetomar, TLinhas& AAvisos) {
    if (!FFicheiros)
        return false;
    try {
        if (!FFicheiros->TomarEmCurso()) {
            AAvisos.push_back("O jogo em curso está aberto noutra janela do Ombrix: esta começa um "
                              "puzzle novo e deixa esse jogo como está.");
            return false;
        }
    } catch (const std::exception& e) {
        AAvisos.push_back("O jogo em curso não pode ser guardado na pasta de dados.");
        AAvisos.push_back(MensagemDeErro(e));
        return false;
    }
    if (!ARetomar)
        return false;
    std::optional<std::string> texto;
    try {
        // Reading and resuming have separate handlers because their failures end differently: a
        // text that cannot be read is left alone, one that was read but cannot be resumed is
        // deleted.
        texto = FFicheiros->LerEmCurso();
    } catch (const std::exception& e) {
        // Not damaged, only unreadable now: kept as it is, and never written over by this run.
        FFicheiros->LargarEmCurso();
        AAvisos.push_back("Não foi possível ler o último jogo; fica como estava e começa um "
                          "puzzle novo.");
        AAvisos.push_back(MensagemDeErro(e));
        return false;
    }
    // Having no kept game is an ordinary start, so nothing is added to the warnings.
    if (!texto)
        return false;
    try {
        Retomar(*texto);
        return true;
    } catch (const std::exception& e) {
        // Deleted so that the next start does not trip over the same text again.
        FFicheiros->ApagarEmCurso();
        AAvisos.push_back("Não foi possível retomar o último jogo; começa um puzzle novo.");
        AAvisos.push_back(MensagemDeErro(e));
        return false;
    }
}

// The flag enters the clock's condition in Avisar, so calling it here starts or stops the clock at
// once.
void TJogo::DefinirPodeJogar(bool APodeJogar) {
    FPodeJogar = APodeJogar;
    Avisar();
}

// Packs what each cell shows into one byte, so that Avisar can find changes by comparing bytes.
// Bit 0 is black, bits 1 to 3 the aspect, bit 4 the mark and bit 5 a change since the marked
// point. A black cell of aspect 2 changed since the point gives 1 + 4 + 32 = 37. An aspect above 7
// would spill into the mark's bit.
std::vector<std::uint8_t> TJogo::Vista() const {
    std::vector<std::uint8_t> vista;
    if (!FBoard)
        return vista;
    const std::int32_t n = FBoard->Size();
    vista.reserve(static_cast<std::size_t>(n * n));
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            vista.push_back(static_cast<std::uint8_t>(
                (PretaVisivel(r, c) ? 1 : 0) | (Aspecto(r, c) << 1) | (Marcada(r, c) ? 16 : 0) |
                (MudouDesdeOPonto(r, c) ? 32 : 0)));
    return vista;
}

// Each remembered value is updated before its listener is called, so a listener that leads back
// here finds the news already delivered and does not get it twice.
void TJogo::Avisar() {
    std::vector<std::uint8_t> vista = Vista();
    if (FVistaNova) {
        FVistaNova = false;
        FVistaAvisada = std::move(vista);
        if (FOuvintes.NovoTabuleiro)
            FOuvintes.NovoTabuleiro();
    } else if (vista != FVistaAvisada) {
        // Row-major indexes of the cells whose byte differs: if only row 1, column 2 of a board of
        // size 8 changed, the list is just 10.
        std::vector<std::int32_t> mudadas;
        for (std::size_t i = 0; i < vista.size(); ++i)
            if (i >= FVistaAvisada.size() || vista[i] != FVistaAvisada[i])
                mudadas.push_back(static_cast<std::int32_t>(i));
        FVistaAvisada = std::move(vista);
        if (FOuvintes.Celulas)
            FOuvintes.Celulas(mudadas);
    }
    // Only a solved board stops the clock by its state; while the solution is shown it keeps
    // running.
    const bool corre = FBoard && FEstado != gsSolved && FPodeJogar;
    if (corre != FRelogio.ACorrer()) {
        FRelogio.Correr(corre);
        if (FOuvintes.Relogio)
            FOuvintes.Relogio(corre);
    }
    // Comes after the clock has been stopped, so the time read in ContarResolucao is final. The
    // flag is lowered first so that one solution is reported once.
    if (FResolucaoPorAvisar) {
        FResolucaoPorAvisar = false;
        ContarResolucao();
    }
    const bool modificado = HaJogadasPorGravar();
    if (modificado != FModificadoAvisado) {
        FModificadoAvisado = modificado;
        if (FOuvintes.Modificado)
            FOuvintes.Modificado(modificado);
    }
}

// Reports a solution, and adds it to the statistics only the first time for this board. Undoing
// the last move and solving again calls the listener again, but FResolucaoContada keeps the game
// from being counted twice.
void TJogo::ContarResolucao() {
    TResolucao resolucao{FRelogio.Milissegundos(), FExtras.Dicas, {}};
    if (FFicheiros && !FResolucaoContada) {
        try {
            FFicheiros->JuntarPartida({FBoard->Size(), FDificuldade, resolucao.Milissegundos,
                                       resolucao.Dicas, FExtras.SolucaoVista},
                                      resolucao.Avisos);
        } catch (const std::exception& e) {
            // A failure to store the statistics travels as a warning inside the result; the player
            // is still told the puzzle is solved.
            resolucao.Avisos.push_back("Não foi possível guardar as estatísticas.");
            resolucao.Avisos.push_back(MensagemDeErro(e));
        }
        // A solved game is no longer one to resume.
        FFicheiros->ApagarEmCurso();
    }
    FResolucaoContada = true;
    if (FOuvintes.Resolvido)
        FOuvintes.Resolvido(resolucao);
}

// A solved game is skipped because ContarResolucao has removed it from the games to resume;
// writing it here would bring it back.
void TJogo::GuardarEmCurso() {
    if (FFicheiros && FBoard && FEstado != gsSolved)
        FFicheiros->GuardarEmCurso(TextoEmCurso());
}

void TJogo::LargarEmCurso() {
    if (FFicheiros)
        FFicheiros->LargarEmCurso();
}

// Without files, or when reading throws, the answer is empty statistics; only the failure leaves a
// warning.
TEstatisticas TJogo::Estatisticas(TLinhas& AAvisos) const {
    if (!FFicheiros)
        return {};
    try {
        return FFicheiros->LerEstatisticas(AAvisos);
    } catch (const std::exception& e) {
        AAvisos.push_back("Não foi possível ler as estatísticas.");
        AAvisos.push_back(MensagemDeErro(e));
        return {};
    }
}

// The single entrance for every board, new, opened, imported or resumed. ABoard must not be null.
// The board is set first because most of what follows reads it. FFicheiro is emptied here, so
// callers that have a file name set it afterwards, and telling the listeners is also left to them.
void TJogo::AdoptarComExtras(std::unique_ptr<TOmbrixBoard> ABoard, TOmbrixDificuldade ADificuldade,
                             const TExtrasJogo& AExtras) {
    FBoard = std::move(ABoard);
    FDificuldade = ADificuldade;
    FEstado = gsPlaying;
    FHistorico.Limpar();
    FAntesDoTraco.reset();
    FExtras = AExtras;
    FFicheiro.clear();
    FRelogio.Recomecar(AExtras.TempoMs);
    FResolucaoContada = false;
    FResolucaoPorAvisar = false;
    FExplicacao = std::make_shared<TExplicacaoEmFundo>(*FBoard);
    FVistaNova = true; // a new board: every cell is news
    const auto celulas = static_cast<std::size_t>(FBoard->Size() * FBoard->Size());
    // Marks are accepted only when there is exactly one per cell: a board of size 8 needs 64.
    // Otherwise, as with the empty extras from Adoptar, the board starts unmarked.
    FMarcas = FExtras.Marcas.size() == celulas ? FExtras.Marcas : TMarcas(celulas, false);
    // From here on the marks live in FMarcas alone; ExtrasAGravar puts them back when the game is
    // written.
    FExtras.Marcas.clear();
    FExtras.Ficheiro.clear();
    // A mark on a black cell cannot be: the cell's shading wins.
    for (std::size_t i = 0; i < celulas; ++i)
        if (FBoard->GetState(static_cast<std::int32_t>(i) / FBoard->Size(),
                             static_cast<std::int32_t>(i) % FBoard->Size()) == csBlack)
            FMarcas[i] = false;
    LimparMarcas();
    // The board as adopted counts as saved. This has to follow the removal of marks on black
    // cells, or the game would look modified before the first move.
    FGravado = Quadro();
    FAcabouDeResolver = false;
    FPonto.reset();
}

// Replaces any earlier point. It changes nothing on the board, so it is no step in the history.
void TJogo::MarcarPonto() {
    const TAvisoNoFim aviso(*this);
    if (FBoard)
        FPonto = Quadro();
}

bool TJogo::MudouDesdeOPonto(std::int32_t ARow, std::int32_t ACol) const {
    if (!FPonto || FEstado == gsSolutionShown)
        return false;
    const auto i = static_cast<std::size_t>(ARow * FBoard->Size() + ACol);
    return FPonto->Estados[i] != FBoard->GetState(ARow, ACol) || FPonto->Marcas[i] != FMarcas[i];
}

// Goes back to the point as one step that can itself be undone. The point stays set, so the player
// can try another hypothesis and return again.
TLinhas TJogo::VoltarAoPonto() {
    const TAvisoNoFim aviso(*this);
    if (!FPonto || !PodeMudarSombreado())
        return {"Não há ponto marcado: use \"Marcar ponto\" antes de arriscar uma hipótese."};
    TQuadroJogo antes = Quadro();
    std::vector<std::int32_t> mudadas;
    const std::int32_t n = FBoard->Size();
    for (std::int32_t i = 0; i < n * n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (FPonto->Estados[k] != FBoard->GetState(i / n, i % n) ||
            FPonto->Marcas[k] != FMarcas[k]) {
            FBoard->SetState(i / n, i % n, FPonto->Estados[k]);
            FMarcas[k] = FPonto->Marcas[k];
            mudadas.push_back(i);
        }
    }
    FAcabouDeResolver = false;
    // With no cell different there is nothing to record, and the highlights stay as they are.
    if (mudadas.empty())
        return {"O tabuleiro já está no ponto marcado."};
    Registar(tpPonto, std::move(antes));
    DepoisDeMudar(mudadas);
    return {
        Formatar("De volta ao ponto marcado: %s.", Contagem(static_cast<long long>(mudadas.size()),
                                                            "célula reposta", "células repostas")
                                                       .c_str())};
}

// Resets what is painted over the board (wrong cells, outlines, the hint and its stage), not the
// player's own marks in FMarcas. Conflitos reads those marks, so a caller that changes them does
// so before coming here. Without a board the vectors end up empty.
void TJogo::LimparMarcas() {
    const std::size_t n = FBoard ? static_cast<std::size_t>(FBoard->Size()) : 0;
    FErradas.assign(n * n, false);
    FRealce.assign(n * n, false);
    FGrauDica = 0;
    FDicaVisivel = false;
    FConflitos = FMostrarConflitos && FBoard ? Conflitos() : std::vector<bool>(n * n, false);
}

TQuadroJogo TJogo::Quadro() const {
    return {SombreadoDe(*FBoard), FMarcas};
}

// A cell has one aspect, so the order of the tests is the priority: wrong, the hint's cell, cells
// related to the hint, outlined region, conflict. Under the shown solution none applies, since
// they all speak of the player's own shading.
TAspectoCelula TJogo::Aspecto(std::int32_t ARow, std::int32_t ACol) const {
    if (!FBoard || FEstado == gsSolutionShown)
        return acNormal;
    const auto i = static_cast<std::size_t>(ARow * FBoard->Size() + ACol);
    if (FErradas[i])
        return acErrada;
    if (FDicaVisivel) {
        const TCelula celula{ARow, ACol};
        if (celula == FDica.Celula)
            return acDica;
        if (celula == FDica.Relacionada || celula == FDica.Outra ||
            std::find(FDica.Encaixadas.begin(), FDica.Encaixadas.end(), celula) !=
                FDica.Encaixadas.end())
            return acRelacionada;
    }
    if (FRealce[i])
        return acRelacionada;
    return FConflitos[i] ? acConflito : acNormal;
}

// Needs a board. The solution is only looked at instead of the shading, so hiding it again needs
// no restoring.
bool TJogo::PretaVisivel(std::int32_t ARow, std::int32_t ACol) const {
    return (FEstado == gsSolutionShown ? FBoard->GetSolution(ARow, ACol)
                                       : FBoard->GetState(ARow, ACol)) == csBlack;
}

bool TJogo::Marcada(std::int32_t ARow, std::int32_t ACol) const {
    return FBoard && FEstado != gsSolutionShown &&
           FMarcas[static_cast<std::size_t>(ARow * FBoard->Size() + ACol)];
}

// Compares whole pictures instead of counting moves, so undoing back to the saved position makes
// the game unmodified again.
bool TJogo::HaJogadasPorGravar() const {
    return FBoard && Quadro() != FGravado;
}

// Flags cells that break a rule as the board stands, without consulting the solution: touching
// blacks, numbers repeated among marked whites, and whites cut off from the largest region.
std::vector<bool> TJogo::Conflitos() const {
    const std::int32_t n = FBoard->Size();
    std::vector<bool> conflitos(static_cast<std::size_t>(n * n), false);
    const auto marcar = [&](std::int32_t r, std::int32_t c) {
        conflitos[static_cast<std::size_t>(r * n + c)] = true;
    };
    const auto marcada = [&](std::int32_t r, std::int32_t c) {
        return FBoard->GetState(r, c) != csBlack && FMarcas[static_cast<std::size_t>(r * n + c)];
    };
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c) {
            if (FBoard->GetState(r, c) == csBlack) {
                // Two black neighbours: both.
                if ((r + 1 < n && FBoard->GetState(r + 1, c) == csBlack) ||
                    (c + 1 < n && FBoard->GetState(r, c + 1) == csBlack) ||
                    (r > 0 && FBoard->GetState(r - 1, c) == csBlack) ||
                    (c > 0 && FBoard->GetState(r, c - 1) == csBlack))
                    marcar(r, c);
                continue;
            }
            // A number repeated among the cells the player marked white in its row or column.
            // Unmarked white cells repeat numbers in every unsolved puzzle: not yet an error.
            if (!marcada(r, c))
                continue;
            // Each cell flags only itself, and its twin is flagged on its own turn. In a row 5 3
            // 5, both fives are flagged if both are marked and neither if only one is.
            for (std::int32_t k = 0; k < n; ++k) {
                if (k != c && marcada(r, k) && FBoard->GetValue(r, k) == FBoard->GetValue(r, c))
                    marcar(r, c);
                if (k != r && marcada(k, c) && FBoard->GetValue(k, c) == FBoard->GetValue(r, c))
                    marcar(r, c);
            }
        }
    // White cells cut off from the largest white region.
    std::vector<std::int32_t> regiao(static_cast<std::size_t>(n * n), -1);
    std::vector<std::int32_t> tamanhos;
    // Flood fill with an explicit stack. In regiao, -1 stands for a black cell or one not reached
    // yet; other values are an index into tamanhos.
    for (std::int32_t i = 0; i < n * n; ++i) {
        if (regiao[static_cast<std::size_t>(i)] >= 0 || FBoard->GetState(i / n, i % n) == csBlack)
            continue;
        const auto id = static_cast<std::int32_t>(tamanhos.size());
        std::vector<std::int32_t> pilha{i};
        regiao[static_cast<std::size_t>(i)] = id;
        std::int32_t tamanho = 0;
        while (!pilha.empty()) {
            const std::int32_t k = pilha.back();
            pilha.pop_back();
            ++tamanho;
            const std::int32_t r = k / n;
            const std::int32_t c = k % n;
            for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const std::int32_t rr = r + dr;
                const std::int32_t cc = c + dc;
                if (rr < 0 || cc < 0 || rr >= n || cc >= n || FBoard->GetState(rr, cc) == csBlack ||
                    regiao[static_cast<std::size_t>(rr * n + cc)] >= 0)
                    continue;
                // Labelled when pushed, not when popped: otherwise a cell reached from two
                // neighbours would be stacked and counted twice.
                regiao[static_cast<std::size_t>(rr * n + cc)] = id;
                pilha.push_back(rr * n + cc);
            }
        }
        tamanhos.push_back(tamanho);
    }
    // One region, or none, means nothing is cut off. With sizes 20, 3 and 1 the last 4 cells are
    // flagged; on a tie max_element keeps the region met first in row-major order.
    if (tamanhos.size() > 1) {
        const auto maior = static_cast<std::int32_t>(
            std::max_element(tamanhos.begin(), tamanhos.end()) - tamanhos.begin());
        for (std::int32_t i = 0; i < n * n; ++i)
            if (regiao[static_cast<std::size_t>(i)] >= 0 &&
                regiao[static_cast<std::size_t>(i)] != maior)
                conflitos[static_cast<std::size_t>(i)] = true;
    }
    return conflitos;
}

// Conflicts are computed or wiped at once, without waiting for the next move. Going back to stage
// 0 drops a gradual hint already begun, so the next one follows the new settings.
void TJogo::DefinirAjudas(const TAjudasJogo& AAjudas) {
    const TAvisoNoFim aviso(*this);
    FMostrarConflitos = AAjudas.ErrosAoJogar;
    if (FBoard)
        FConflitos = FMostrarConflitos ? Conflitos() : std::vector<bool>(FConflitos.size(), false);
    FDicasGraduais = AAjudas.DicasGraduais;
    FErrosPrimeiro = AAjudas.ErrosPrimeiro;
    FGrauDica = 0;
}

// ------------------------------------------------------------------ play

void TJogo::Registar(TTipoPasso ATipo, TQuadroJogo AAntes) {
    // The picture after the change is taken here, so shading and marks must both be in their final
    // state before the call.
    FHistorico.Registar(ATipo, std::move(AAntes), Quadro());
}

bool TJogo::Alternar(std::int32_t ARow, std::int32_t ACol) {
    const TAvisoNoFim aviso(*this);
    if (!PodeMudarSombreado() || !FBoard->IsValidCoordinate(ARow, ACol))
        return false;
    TQuadroJogo antes = Quadro();
    FBoard->SetState(ARow, ACol, FBoard->GetState(ARow, ACol) == csBlack ? csWhite : csBlack);
    // Black cells carry no mark, and a cell turned back to white starts unmarked too.
    FMarcas[static_cast<std::size_t>(ARow * FBoard->Size() + ACol)] = false;
    Registar(tpJogada, std::move(antes));
    DepoisDeMudar({ARow * FBoard->Size() + ACol});
    return true;
}

bool TJogo::AlternarMarca(std::int32_t ARow, std::int32_t ACol) {
    const TAvisoNoFim aviso(*this);
    if (!PodeMudarSombreado() || !FBoard->IsValidCoordinate(ARow, ACol))
        return false;
    TQuadroJogo antes = Quadro();
    const auto i = static_cast<std::size_t>(ARow * FBoard->Size() + ACol);
    // A black cell becomes white and marked in one go; a white cell just flips its mark.
    FMarcas[i] = FBoard->GetState(ARow, ACol) == csBlack || !FMarcas[i];
    FBoard->SetState(ARow, ACol, csWhite);
    Registar(tpMarca, std::move(antes));
    DepoisDeMudar({ARow * FBoard->Size() + ACol});
    return true;
}

// Keeps the board as it was before the stroke. PintarNoTraco records nothing, so the whole stroke
// becomes one step in AcabarTraco.
void TJogo::ComecarTraco() {
    if (PodeMudarSombreado())
        FAntesDoTraco = Quadro();
}

bool TJogo::PintarNoTraco(std::int32_t ARow, std::int32_t ACol, TCellState AEstado) {
    const TAvisoNoFim aviso(*this);
    if (!FAntesDoTraco || !PodeMudarSombreado() || !FBoard->IsValidCoordinate(ARow, ACol))
        return false;
    const auto i = static_cast<std::size_t>(ARow * FBoard->Size() + ACol);
    // Passing again over a cell already painted does nothing, but painting white over a marked
    // white cell still removes its mark.
    if (FBoard->GetState(ARow, ACol) == AEstado && !FMarcas[i])
        return false;
    FBoard->SetState(ARow, ACol, AEstado);
    FMarcas[i] = false;
    DepoisDeMudar({ARow * FBoard->Size() + ACol});
    return true;
}

void TJogo::AcabarTraco() {
    const TAvisoNoFim aviso(*this);
    if (!FAntesDoTraco)
        return;
    TQuadroJogo antes = std::move(*FAntesDoTraco);
    FAntesDoTraco.reset();
    // Counts against the board before the stroke, so a cell painted and then painted back does not
    // count. Three cells touched with one restored gives 2, a stroke; 1 is recorded as a plain
    // move, and 0 is dropped by the history.
    std::int32_t mudadas = 0;
    const TQuadroJogo depois = Quadro();
    for (std::size_t i = 0; i < depois.Estados.size(); ++i)
        mudadas += depois.Estados[i] != antes.Estados[i] || depois.Marcas[i] != antes.Marcas[i];
    FHistorico.Registar(mudadas > 1 ? tpTraco : tpJogada, std::move(antes), depois);
}

// A change of the shading clears the changed cells' wrong marks and the hint's outlines, and a
// solved game is played again, unless the change completed it.
void TJogo::DepoisDeMudar(const std::vector<std::int32_t>& ACelulas) {
    // The indexes are row-major and must lie on the board.
    for (const std::int32_t i : ACelulas)
        FErradas[static_cast<std::size_t>(i)] = false;
    FDicaVisivel = false;
    FGrauDica = 0;
    FRealce.assign(FRealce.size(), false);
    // Set before the test below, which may turn it into gsSolved.
    FEstado = gsPlaying;
    VerSeResolveu();
    // The whole board is computed again, since one black cell can cut off whites far from it.
    if (FMostrarConflitos)
        FConflitos = Conflitos();
}

// Only raises flags; the listeners and the statistics wait for Avisar. That lets Retomar lower
// them again for a game solved earlier.
void TJogo::VerSeResolveu() {
    FAcabouDeResolver = FEngine.Verificar(*FBoard).Resolvido;
    if (FAcabouDeResolver) {
        FEstado = gsSolved;
        FDicaVisivel = false;
        FResolucaoPorAvisar = true;
    }
}

// The history has already put the board and marks back by now. An empty change had nothing to undo
// or redo, so the state and highlights are kept and only the sentence is given.
TLinhas TJogo::MostrarMudanca(const TMudancaHistorico& AMudanca, bool ARefeita) {
    FAcabouDeResolver = false;
    if (!AMudanca.Celulas.empty())
        DepoisDeMudar(AMudanca.Celulas);
    return {FraseHistorico(AMudanca, *FBoard, FMarcas, ARefeita)};
}

TLinhas TJogo::Desfazer() {
    const TAvisoNoFim aviso(*this);
    if (!PodeMudarSombreado())
        return {};
    return MostrarMudanca(FHistorico.Desfazer(*FBoard, FMarcas), false);
}

TLinhas TJogo::Refazer() {
    const TAvisoNoFim aviso(*this);
    if (!PodeMudarSombreado())
        return {};
    return MostrarMudanca(FHistorico.Refazer(*FBoard, FMarcas), true);
}

TLinhas TJogo::AlternarSolucao() {
    const TAvisoNoFim aviso(*this);
    if (!FBoard)
        return {};
    FAcabouDeResolver = false;
    FEstado = FEstado == gsSolutionShown ? gsPlaying : gsSolutionShown;
    // Once seen, the solution stays noted until another board is adopted, even when hidden again;
    // the note goes into the statistics.
    if (FEstado == gsSolutionShown)
        FExtras.SolucaoVista = true;
    if (FEstado == gsSolutionShown)
        return {"Solução revelada. Clique novamente para esconder."};
    return {"Solução escondida — as suas jogadas continuam como estavam."};
}

TLinhas TJogo::Verificar() {
    const TAvisoNoFim aviso(*this);
    if (!FBoard)
        return {};
    FAcabouDeResolver = false;
    if (FEstado == gsSolutionShown)
        return {"A solução já está visível — verificar não faz sentido agora."};
    LimparMarcas();
    const std::int32_t n = FBoard->Size();
    for (std::int32_t i = 0; i < n * n; ++i)
        FErradas[static_cast<std::size_t>(i)] = FEngine.CelulaErrada(*FBoard, i / n, i % n);
    const TOmbrixResultadoVerificacao resultado = FEngine.Verificar(*FBoard);
    if (resultado.Resolvido) {
        // FResolucaoPorAvisar is not raised: checking a solved board congratulates in the returned
        // line but does not report or count the solution again.
        FEstado = gsSolved;
        return {"Parabéns! Puzzle resolvido correctamente."};
    }
    if (resultado.PretasErradas > 0)
        return {Formatar("Pretas mal colocadas: %d (assinaladas a vermelho).",
                         resultado.PretasErradas)};
    return {"Nenhuma preta mal colocada — mas o puzzle ainda não está resolvido."};
}

// Recorded as one step, so an undo brings shading and marks back. The clock, the number of hints
// used and the marked point are kept.
TLinhas TJogo::Limpar() {
    const TAvisoNoFim aviso(*this);
    if (!FBoard)
        return {};
    FAcabouDeResolver = false;
    TQuadroJogo antes = Quadro();
    FBoard->LimparJogada();
    FMarcas.assign(FMarcas.size(), false);
    Registar(tpLimpeza, std::move(antes));
    FEstado = gsPlaying;
    LimparMarcas();
    return {"Puzzle limpo — a solução mantém-se, só as jogadas foram apagadas."};
}

// Either points out a wrong cell, gives a stage of a gradual hint, or paints a cell. Only the last
// changes the board and counts as a hint used.
TLinhas TJogo::Dica() {
    const TAvisoNoFim aviso(*this);
    if (!FBoard || FEstado == gsSolutionShown)
        return {};
    FAcabouDeResolver = false;
    // While a wrong cell remains, no new hint is given. DicaDeErro also resets the gradual stage,
    // so the next hint starts from the beginning.
    if (FErrosPrimeiro)
        if (TLinhas erro = DicaDeErro(); !erro.empty())
            return erro;
    if (FDicasGraduais && FGrauDica < 2) {
        // First where to look, then the rule at work; only the third hint names the cell and
        // paints it.
        if (FGrauDica == 0) {
            // Kept so that all three stages speak of the same cell. A move, a check or a clearing
            // in between sets FGrauDica to 0, so a pending hint is not used on a changed board.
            FDicaPendente = FEngine.Dica(*FBoard, Explicada());
            if (!FDicaPendente.Encontrada)
                return {FDicaPendente.Frase};
            FGrauDica = 1;
            return {OndeOlhar(FDicaPendente)};
        }
        FGrauDica = 2;
        return {MostrarRegra(FDicaPendente)};
    }
    // Marks are the player's notes: the hint reads the board as it is, marks as white.
    const TOmbrixDica dica = FGrauDica == 2 ? FDicaPendente : FEngine.Dica(*FBoard, Explicada());
    FGrauDica = 0;
    if (dica.Encontrada) {
        TQuadroJogo antes = Quadro();
        FBoard->SetState(dica.Celula.Row, dica.Celula.Col, csBlack);
        FMarcas[static_cast<std::size_t>(dica.Celula.Row * FBoard->Size() + dica.Celula.Col)] =
            false;
        Registar(tpDica, std::move(antes));
        FExtras.Dicas = std::min(FExtras.Dicas + 1, DicasMaximas);
        DepoisDeMudar({dica.Celula.Row * FBoard->Size() + dica.Celula.Col});
        // Has to follow DepoisDeMudar, which hides any hint. If this cell completed the puzzle, no
        // hint is outlined on the solved board.
        FDica = dica;
        FDicaVisivel = !FAcabouDeResolver;
    }
    return {dica.Frase};
}

// The function holds its own share of the explanation instead of this game, so it stays valid if
// another board replaces FExplicacao. Obter runs only when the function is called.
TFonteExplicacao TJogo::Explicada() const {
    return [explicacao = FExplicacao] { return explicacao->Obter(); };
}

std::string TJogo::OndeOlhar(const TOmbrixDica& ADica) {
    const std::int32_t n = FBoard->Size();
    const TCelula celula = ADica.Celula;
    const bool naLinha = ADica.Relacionada.Row == celula.Row;
    const bool naColuna = !naLinha && ADica.Relacionada.Col == celula.Col;
    FRealce.assign(static_cast<std::size_t>(n * n), false);
    for (std::int32_t k = 0; k < n; ++k) {
        if (!naColuna)
            FRealce[static_cast<std::size_t>(celula.Row * n + k)] = true;
        if (!naLinha)
            FRealce[static_cast<std::size_t>(k * n + celula.Col)] = true;
    }
    if (naLinha)
        return Formatar("Olhe para a linha %d: há lá uma célula que tem de ser preta.",
                        celula.Row + 1);
    if (naColuna)
        return Formatar("Olhe para a coluna %d: há lá uma célula que tem de ser preta.",
                        celula.Col + 1);
    return Formatar("Olhe para a linha %d e para a coluna %d: onde se cruzam há trabalho.",
                    celula.Row + 1, celula.Col + 1);
}

// The cells the rule leans on join the region already outlined; the hint's own cell stays as it
// was, so the rule can be found at work before the cell is shown.
std::string TJogo::MostrarRegra(const TOmbrixDica& ADica) {
    const std::int32_t n = FBoard->Size();
    std::vector<TCelula> apoios = ADica.Encaixadas;
    apoios.insert(apoios.end(), {ADica.Relacionada, ADica.Outra});
    // Supports off the board are skipped before they could become an index into FRealce.
    for (const TCelula apoio : apoios)
        if (FBoard->IsValidCoordinate(apoio.Row, apoio.Col) && !(apoio == ADica.Celula))
            FRealce[static_cast<std::size_t>(apoio.Row * n + apoio.Col)] = true;
    return ADica.FraseSemCelula;
}

// Shows the first wrong cell in row-major order, one per request. An empty result tells Dica that
// nothing is wrong and a normal hint can follow.
TLinhas TJogo::DicaDeErro() {
    const std::int32_t n = FBoard->Size();
    for (std::int32_t i = 0; i < n * n; ++i) {
        const std::int32_t r = i / n;
        const std::int32_t c = i % n;
        if (!FEngine.CelulaErrada(*FBoard, r, c))
            continue;
        LimparMarcas();
        FErradas[static_cast<std::size_t>(i)] = true;
        TPretaErrada erro = ExplicarPretaErrada(*FBoard, {r, c});
        if (erro.Tocada.Row >= 0) {
            // Borrows the hint's outlines to show the touched cell. The position -1, -1 matches no
            // cell, so none is painted as the hint's own.
            FDica = TOmbrixDica{};
            FDica.Celula = {-1, -1};
            FDica.Relacionada = erro.Tocada;
            FDicaVisivel = true;
        }
        return {std::move(erro.Frase)};
    }
    return {};
}

// ------------------------------------------------------------------ files

TExtrasJogo TJogo::ExtrasAGravar() const {
    // During play FExtras holds the time the board started with and no marks, so both are filled
    // in from their live sources. The file name stays empty here.
    TExtrasJogo extras = FExtras;
    extras.Marcas = FMarcas;
    extras.TempoMs = FRelogio.Milissegundos();
    return extras;
}

// Needs a board. The saved picture and the file name change only after the write returns, so an
// exception leaves the game still modified.
void TJogo::Guardar(const std::string& AFicheiro) {
    const TAvisoNoFim aviso(*this);
    const TExtrasJogo extras = ExtrasAGravar();
    FEngine.GuardarFicheiro(*FBoard, FDificuldade, AFicheiro, &extras);
    FGravado = Quadro();
    FFicheiro = AFicheiro;
}

// Handing out the text counts as saving, but the game keeps the file name it had.
std::string TJogo::GuardarTexto() {
    const TAvisoNoFim aviso(*this);
    std::string texto = TextoJogoObx(*FBoard, FDificuldade, ExtrasAGravar());
    FGravado = Quadro();
    return texto;
}

// Everything is parsed before the board is adopted, so a text that throws leaves the current game
// as it was. The new game has no file name.
void TJogo::AbrirTexto(std::string_view ATexto) {
    const TAvisoNoFim aviso(*this);
    TOmbrixDificuldade dificuldade = odFacil;
    auto board = LerFicheiroObx(ATexto, dificuldade);
    const TExtrasJogo extras = LerExtrasJogo(ATexto, board->Size());
    AdoptarComExtras(std::move(board), dificuldade, extras);
}

void TJogo::Abrir(const std::string& AFicheiro) {
    const TAvisoNoFim aviso(*this);
    TOmbrixDificuldade dificuldade = odFacil;
    TExtrasJogo extras;
    auto board = FEngine.CarregarFicheiro(AFicheiro, dificuldade, &extras);
    AdoptarComExtras(std::move(board), dificuldade, extras);
    // Set last because AdoptarComExtras clears it.
    FFicheiro = AFicheiro;
}

// Unlike a normal save, this carries the file name, so that Retomar can find the file again.
// FGravado is untouched: keeping the game does not count as saving it.
std::string TJogo::TextoEmCurso() const {
    TExtrasJogo extras = ExtrasAGravar();
    extras.Ficheiro = FFicheiro;
    return TextoJogoObx(*FBoard, FDificuldade, extras, true);
}

void TJogo::Retomar(std::string_view ATexto) {
    const TAvisoNoFim aviso(*this);
    TOmbrixDificuldade dificuldade = odFacil;
    auto board = LerFicheiroObx(ATexto, dificuldade);
    const TExtrasJogo extras = LerExtrasJogo(ATexto, board->Size());
    // What counts as saved: the shading and marks of the game's own file, when it still reads;
    // else nothing, so that every move asks before it is lost.
    TQuadroJogo gravado{TSombreado(board->Celulas().size(), csWhite),
                        TMarcas(board->Celulas().size(), false)};
    std::string ficheiro = extras.Ficheiro;
    if (!ficheiro.empty()) {
        try {
            TOmbrixDificuldade nivel = odFacil;
            TExtrasJogo doFicheiro;
            const auto lido = FEngine.CarregarFicheiro(ficheiro, nivel, &doFicheiro);
            // A file that now holds a board of another size cannot be compared cell by cell, so it
            // is let go as if it were missing.
            if (lido->Size() == board->Size()) {
                gravado.Estados = SombreadoDe(*lido);
                // A file without marks leaves the unmarked vector prepared above, which already
                // has one entry per cell.
                if (!doFicheiro.Marcas.empty())
                    gravado.Marcas = doFicheiro.Marcas;
            } else {
                ficheiro.clear();
            }
        } catch (const std::exception&) {
            // Gone or changed since: the game is resumed without its file.
            ficheiro.clear();
        }
    }
    AdoptarComExtras(std::move(board), dificuldade, extras);
    // Adopting cleared the file name and took the resumed board as saved. Both are replaced here,
    // or moves missing from the player's file would pass for saved.
    FFicheiro = std::move(ficheiro);
    FGravado = std::move(gravado);
    VerSeResolveu();
    // Solved before it was kept: neither congratulated nor counted again.
    FAcabouDeResolver = false;
    FResolucaoPorAvisar = false;
    FResolucaoContada = FEstado == gsSolved;
}

// Works without a TJogo, so a grid can be read and judged before the current game is touched. The
// text is fetched inside the try, so a failed read becomes Motivo just like a malformed grid.
TGrelhaImportada ImportarGrelha(const std::function<std::string()>& ALerTexto) {
    TGrelhaImportada grelha;
    TOmbrixImportacao importacao;
    try {
        importacao = Importar(*LerGrelha(ALerTexto()));
    } catch (const std::exception& e) {
        grelha.Motivo = MensagemDeErro(e);
        return grelha;
    }
    // A grid is refused unless Unica holds; Board then stays empty and Motivo says why.
    if (!importacao.Unica()) {
        grelha.Motivo = importacao.Motivo();
        return grelha;
    }
    grelha.Board = std::move(importacao.Board);
    grelha.Dificuldade = importacao.Dificuldade;
    return grelha;
}

// AMotivo is overwritten in either case. When the grid is refused, the current game goes on
// unchanged.
bool TJogo::Importar(const std::function<std::string()>& ALerTexto, std::string& AMotivo) {
    TGrelhaImportada grelha = ImportarGrelha(ALerTexto);
    AMotivo = grelha.Motivo;
    return AdoptarImportada(grelha);
}

// Takes the board out of AGrelha, so a second call with the same grid returns false.
bool TJogo::AdoptarImportada(TGrelhaImportada& AGrelha) {
    if (!AGrelha.Board)
        return false;
    Adoptar(std::move(AGrelha.Board), AGrelha.Dificuldade);
    return true;
}

} // namespace ombrix
