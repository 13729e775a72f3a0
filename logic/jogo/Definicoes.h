// The settings kept between runs, each declared once with its key, its type, its range and its
// default: the window reads and writes them, the configuration dialog takes its ranges from
// them, and the command line checks its options against the same ranges.
#pragma once

#include "logic/geracao/Lote.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <array>
#include <cstdint>

namespace ombrix {

enum TTipoDefinicao : std::uint8_t { tdInteiro, tdTexto, tdBytes };

struct TDefinicao {
    const char* Chave;
    TTipoDefinicao Tipo;
    std::int32_t Minimo = 0; // whole numbers only
    std::int32_t Maximo = 0;
    std::int32_t Padrao = 0; // texts and bytes start empty
};

enum TChaveDefinicao : std::uint8_t {
    dfIndiceTamanho,     // of new puzzles, into TamanhosTabuleiro
    dfNivel,             // of new puzzles
    dfIndiceTamanhoLote, // of the batch PDF
    dfModoLote,
    dfDificuldadeLote, // of a fixed batch
    dfQuantidadeLote,
    dfTituloLote,
    dfPastaJogos, // the folders the file dialogs used last
    dfPastaPdf,
    dfPastaLote,
    dfGeometriaJanela, // the main window's, as Qt saves it
    dfCoordenadas,     // the rows' and columns' numbers along the board
    dfErrosAoJogar,    // cells that break a rule shown as they happen
    dfRelogio,         // the clock shown on the status bar
    dfContinuar,       // the last unfinished game resumed at start
    dfZoom,            // steps of the cells' size away from the size that fits
    dfDicasGraduais,   // a hint says where, then the rule, then paints
    dfErrosPrimeiro,   // a hint names a wrong black cell before any new one
};

inline constexpr std::int32_t UltimoIndiceTamanho =
    static_cast<std::int32_t>(TamanhosTabuleiro.size()) - 1;

inline constexpr std::array<TDefinicao, 18> Definicoes = {{
    {"novo-puzzle/tamanho", tdInteiro, 0, UltimoIndiceTamanho, 1},
    {"novo-puzzle/nivel", tdInteiro, odFacil, odMuitoDificil, odMedio},
    {"lote/tamanho", tdInteiro, 0, UltimoIndiceTamanho, 1},
    {"lote/modo", tdInteiro, mdlFixa, mdlProgressivo, mdlProgressivo},
    {"lote/nivel", tdInteiro, odFacil, odMuitoDificil, odMedio},
    {"lote/quantidade", tdInteiro, 1, QuantidadeMaximaLote, QuantidadeMaximaLote},
    {"lote/titulo", tdTexto},
    {"pastas/jogos", tdTexto},
    {"pastas/pdf", tdTexto},
    {"pastas/lote", tdTexto},
    {"janela/geometria", tdBytes},
    {"ajudas/coordenadas", tdInteiro, 0, 1, 1},
    {"ajudas/erros-ao-jogar", tdInteiro, 0, 1, 0},
    {"ajudas/relogio", tdInteiro, 0, 1, 1},
    {"ajudas/continuar", tdInteiro, 0, 1, 1},
    {"janela/zoom", tdInteiro, -6, 10, 0},
    {"ajudas/dicas-graduais", tdInteiro, 0, 1, 0},
    {"ajudas/erros-primeiro", tdInteiro, 0, 1, 0},
}};

constexpr const TDefinicao& Definicao(TChaveDefinicao AChave) {
    return Definicoes[AChave];
}

} // namespace ombrix
