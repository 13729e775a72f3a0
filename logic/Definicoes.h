// The settings kept between runs, each declared once with its key, its type, its range and its
// default: the window reads and writes them, the configuration dialog takes its ranges from
// them, and the command line checks its options against the same ranges.
#pragma once

#include "logic/Lote.h"
#include "logic/Tabuleiro.h"

#include <array>
#include <cstdint>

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
};

inline constexpr std::int32_t UltimoIndiceTamanho =
    static_cast<std::int32_t>(TamanhosTabuleiro.size()) - 1;

inline constexpr std::array<TDefinicao, 11> Definicoes = {{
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
}};

constexpr const TDefinicao& Definicao(TChaveDefinicao AChave) {
    return Definicoes[AChave];
}
