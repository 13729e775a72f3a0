/*
 * Decides whether content is a saved game or a grid of numbers and calls the matching reader. The
 * header decides first; the name counts only once the grid reader has refused the content.
 */
#include "logic/ficheiros/LerPuzzle.h"

#include "logic/ficheiros/Codificacao.h"
#include "logic/ficheiros/FicheiroObx.h"
#include "logic/ficheiros/Importar.h"

#include <algorithm>
#include <cctype>

namespace ombrix {

namespace {

bool NomeDeJogo(std::string_view ANome) {
    constexpr std::string_view Extensao = ".obx";
    // The length test must come first, or the iterator would start before a short name.
    return ANome.size() >= Extensao.size() &&
           std::equal(Extensao.begin(), Extensao.end(), ANome.end() - Extensao.size(),
                      [](char AEsperado, char ALido) {
                          return AEsperado == std::tolower(static_cast<unsigned char>(ALido));
                      });
}

} // namespace

bool ComecaPorCabecalhoObx(std::string_view AConteudo) {
    const std::string texto = TextoUtf8(AConteudo);
    const std::size_t inicio = texto.find_first_not_of(" \t");
    // The npos test guards compare, which raises std::out_of_range for a start past the end.
    return inicio != std::string::npos && texto.compare(inicio, 7, "[OMBRIX") == 0;
}

TPuzzleLido LerPuzzle(std::string_view AConteudo, std::string_view ANome) {
    TPuzzleLido lido;
    if (!ComecaPorCabecalhoObx(AConteudo)) {
        try {
            lido.Board = LerGrelha(AConteudo);
            return lido;
        } catch (const EOmbrixGrelha&) {
            if (!NomeDeJogo(ANome))
                throw;
        }
    }
    lido.Board = LerFicheiroObx(AConteudo, lido.Dificuldade);
    lido.Jogo = true;
    return lido;
}

} // namespace ombrix
