/*
 * Runs a game session over one board: commands change the shading, the state and the marks, and
 * answer with the lines to show. Changes of shading take a snapshot before and after and hand both
 * to the history. Marks and hint outlines are kept apart from the board and merged with it only
 * when Aspecto is asked how a cell looks. A shown solution blocks toggling, undo, redo and hints.
 */
#include "logic/Jogo.h"

#include "logic/Formatar.h"
#include "logic/Sistema.h"

#include <utility>

// The board must be in place before LimparMarcas, which sizes the marks from it, and before the
// saved shading is taken from it.
void TJogo::Adoptar(std::unique_ptr<TOmbrixBoard> ABoard, TOmbrixDificuldade ADificuldade) {
    FBoard = std::move(ABoard);
    FDificuldade = ADificuldade;
    FEstado = gsPlaying;
    FHistorico.Limpar();
    LimparMarcas();
    FGravado = SombreadoDe(*FBoard);
}

void TJogo::LimparMarcas() {
    const std::size_t n = FBoard ? static_cast<std::size_t>(FBoard->Size()) : 0;
    FErradas.assign(n * n, false);
    FDicaVisivel = false;
}

// A wrong mark wins over the hint's outlines, and the hinted cell over its related ones. The index
// into the marks is not checked, so the coordinate must lie on the board.
TAspectoCelula TJogo::Aspecto(std::int32_t ARow, std::int32_t ACol) const {
    if (!FBoard || FEstado == gsSolutionShown)
        return acNormal;
    if (FErradas[static_cast<std::size_t>(ARow * FBoard->Size() + ACol)])
        return acErrada;
    if (!FDicaVisivel)
        return acNormal;
    const TCelula celula{ARow, ACol};
    if (celula == FDica.Celula)
        return acDica;
    if (celula == FDica.Relacionada || celula == FDica.Outra)
        return acRelacionada;
    return acNormal;
}

// Needs a board, unlike Aspecto, which answers acNormal without one.
bool TJogo::PretaVisivel(std::int32_t ARow, std::int32_t ACol) const {
    return (FEstado == gsSolutionShown ? FBoard->GetSolution(ARow, ACol)
                                       : FBoard->GetState(ARow, ACol)) == csBlack;
}

// Compares contents rather than counting moves: toggling a cell twice, or undoing back to the
// saved shading, leaves nothing to save.
bool TJogo::HaJogadasPorGravar() const {
    return FBoard && SombreadoDe(*FBoard) != FGravado;
}

// ------------------------------------------------------------------ play

bool TJogo::Alternar(std::int32_t ARow, std::int32_t ACol) {
    if (!PodeMudarSombreado() || !FBoard->IsValidCoordinate(ARow, ACol))
        return false;
    // The snapshot has to precede SetState, or both shadings would be equal and Registar would
    // drop the step.
    TSombreado antes = SombreadoDe(*FBoard);
    FBoard->SetState(ARow, ACol, FBoard->GetState(ARow, ACol) == csBlack ? csWhite : csBlack);
    FHistorico.Registar(tpJogada, std::move(antes), SombreadoDe(*FBoard));
    DepoisDeMudar({ARow * FBoard->Size() + ACol});
    return true;
}

// A change of the shading clears the changed cells' wrong marks and the hint's outlines, and a
// solved game is played again.
void TJogo::DepoisDeMudar(const std::vector<std::int32_t>& ACelulas) {
    for (const std::int32_t i : ACelulas)
        FErradas[static_cast<std::size_t>(i)] = false;
    FDicaVisivel = false;
    FEstado = gsPlaying;
}

TLinhas TJogo::MostrarMudanca(const TMudancaHistorico& AMudanca, bool ARefeita) {
    // With nothing undone or redone, the marks stay and a solved game stays solved.
    if (!AMudanca.Celulas.empty())
        DepoisDeMudar(AMudanca.Celulas);
    return {FraseHistorico(AMudanca, *FBoard, ARefeita)};
}

TLinhas TJogo::Desfazer() {
    if (!PodeMudarSombreado())
        return {};
    return MostrarMudanca(FHistorico.Desfazer(*FBoard), false);
}

TLinhas TJogo::Refazer() {
    if (!PodeMudarSombreado())
        return {};
    return MostrarMudanca(FHistorico.Refazer(*FBoard), true);
}

TLinhas TJogo::AlternarSolucao() {
    if (!FBoard)
        return {};
    FEstado = FEstado == gsSolutionShown ? gsPlaying : gsSolutionShown;
    if (FEstado == gsSolutionShown)
        return {"Solução revelada. Clique novamente para esconder."};
    return {"Solução escondida — as suas jogadas continuam como estavam."};
}

TLinhas TJogo::Verificar() {
    if (!FBoard)
        return {};
    if (FEstado == gsSolutionShown)
        return {"A solução já está visível — verificar não faz sentido agora."};
    // Drops the hint's outlines as well as the old marks, so only the result of this check is on
    // screen.
    LimparMarcas();
    const std::int32_t n = FBoard->Size();
    for (std::int32_t i = 0; i < n * n; ++i)
        FErradas[static_cast<std::size_t>(i)] = FEngine.CelulaErrada(*FBoard, i / n, i % n);
    const TOmbrixResultadoVerificacao resultado = FEngine.Verificar(*FBoard);
    if (resultado.Resolvido) {
        FEstado = gsSolved;
        return {"Parabéns! Puzzle resolvido correctamente."};
    }
    if (resultado.PretasErradas > 0)
        return {Formatar("Pretas mal colocadas: %d (assinaladas a vermelho).",
                         resultado.PretasErradas)};
    return {"Nenhuma preta mal colocada — mas o puzzle ainda não está resolvido."};
}

TLinhas TJogo::Limpar() {
    if (!FBoard)
        return {};
    TSombreado antes = SombreadoDe(*FBoard);
    FBoard->LimparJogada();
    // On a board already white this records no step, but the state and the marks are still reset
    // below.
    FHistorico.Registar(tpLimpeza, std::move(antes), SombreadoDe(*FBoard));
    // Also hides a shown solution, since clearing is allowed while it is visible.
    FEstado = gsPlaying;
    LimparMarcas();
    return {"Puzzle limpo — a solução mantém-se, só as jogadas foram apagadas."};
}

TLinhas TJogo::Dica() {
    if (!FBoard || FEstado == gsSolutionShown)
        return {};
    const TOmbrixDica dica = FEngine.Dica(*FBoard);
    // The hint plays the cell itself, as a step of its own kind that undo can name. When none is
    // found, the board and any earlier outlines stay as they are.
    if (dica.Encontrada) {
        TSombreado antes = SombreadoDe(*FBoard);
        FBoard->SetState(dica.Celula.Row, dica.Celula.Col, csBlack);
        FHistorico.Registar(tpDica, std::move(antes), SombreadoDe(*FBoard));
        FDica = dica;
        FDicaVisivel = true;
    }
    return {dica.Frase};
}

// ------------------------------------------------------------------ files

void TJogo::Guardar(const std::string& AFicheiro) {
    FEngine.GuardarFicheiro(*FBoard, FDificuldade, AFicheiro);
    // Updated only after the write returns, so a save that raises leaves the moves counted as
    // unsaved.
    FGravado = SombreadoDe(*FBoard);
}

void TJogo::Abrir(const std::string& AFicheiro) {
    TOmbrixDificuldade dificuldade = odFacil;
    // The file is loaded into a local board first; if this raises, Adoptar is not reached and the
    // current game remains.
    auto board = FEngine.CarregarFicheiro(AFicheiro, dificuldade);
    Adoptar(std::move(board), dificuldade);
}

TGrelhaImportada ImportarGrelha(const std::function<std::string()>& ALerTexto) {
    TGrelhaImportada grelha;
    TOmbrixImportacao importacao;
    // Covers the reading of the text, the parsing and the counting, so a std::exception from any
    // of them becomes Motivo instead of leaving the function.
    try {
        importacao = Importar(*LerGrelha(ALerTexto()));
    } catch (const std::exception& e) {
        grelha.Motivo = MensagemDeErro(e);
        return grelha;
    }
    if (!importacao.Unica()) {
        grelha.Motivo = importacao.Motivo();
        return grelha;
    }
    // A non-null Board is what marks the grid as playable; on the failed paths it stays null.
    grelha.Board = std::move(importacao.Board);
    grelha.Dificuldade = importacao.Dificuldade;
    return grelha;
}

bool TJogo::Importar(const std::function<std::string()>& ALerTexto, std::string& AMotivo) {
    TGrelhaImportada grelha = ImportarGrelha(ALerTexto);
    // Overwritten on success too, when it becomes empty.
    AMotivo = grelha.Motivo;
    return AdoptarImportada(grelha);
}

// Moves the board out of AGrelha, so a second call with the same grid returns false.
bool TJogo::AdoptarImportada(TGrelhaImportada& AGrelha) {
    if (!AGrelha.Board)
        return false;
    Adoptar(std::move(AGrelha.Board), AGrelha.Dificuldade);
    return true;
}
