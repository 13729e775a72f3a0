// The player's record of solved puzzles, per size and level: how many, the best and the median
// time, how many without a hint or the solution. Kept as text, one solved game a line.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

struct TPartidaResolvida {
    std::int32_t Tamanho = 0;
    TOmbrixDificuldade Nivel = odFacil;
    std::int64_t Milissegundos = 0;
    std::int32_t Dicas = 0;
    bool SolucaoVista = false;
};

struct TResumoEstatisticas {
    std::int32_t Resolvidos = 0;
    std::int32_t SemAjuda = 0;  // without a hint and without seeing the solution
    std::int64_t MelhorMs = -1; // -1: none solved
    std::int64_t MedianaMs = -1;
};

class TEstatisticas {
public:
    void Juntar(const TPartidaResolvida& APartida) { FPartidas.push_back(APartida); }
    TResumoEstatisticas Resumo(std::int32_t ATamanho, TOmbrixDificuldade ANivel) const;
    const std::vector<TPartidaResolvida>& Partidas() const { return FPartidas; }

    std::string Texto() const;
    // Raises EOmbrixFicheiro when the text is not such a record, whole. Times and hint counts
    // past their bounds (FicheiroJogo.h) read as the bounds.
    static TEstatisticas Ler(std::string_view ATexto);

private:
    std::vector<TPartidaResolvida> FPartidas;
};

} // namespace ombrix
