// The rules of the puzzle, a few tips, and a small example puzzle, as constant data shown by the
// help window and the rules page of the batch PDF.
#pragma once

#include "logic/tabuleiro/Tabuleiro.h"

#include <array>
#include <memory>
#include <string_view>

namespace ombrix {

enum TTipoLinhaRegra : std::uint8_t { tlTitulo, tlParagrafo, tlItem, tlEspaco };

struct TLinhaRegra {
    TTipoLinhaRegra Tipo;
    std::string_view Texto; // UTF-8; empty for tlEspaco
};

inline constexpr std::array<TLinhaRegra, 10> LinhasRegras = {{
    {tlTitulo, "Regras do Ombrix"},
    {tlEspaco, ""},
    {tlParagrafo, "O objectivo é pintar de preto algumas células da grelha, de modo que:"},
    {tlEspaco, ""},
    {tlItem,
     "1. Nenhum número se repita entre as células brancas, em cada linha e em cada coluna."},
    {tlItem, "2. Duas células pretas nunca fiquem lado a lado: nem na horizontal, nem na vertical "
             "(na diagonal podem)."},
    {tlItem,
     "3. Todas as células brancas formem uma só região, ligada na horizontal e na vertical."},
    {tlEspaco, ""},
    {tlParagrafo, "Cada puzzle tem uma única solução, e chega-se a ela por dedução."},
    {tlEspaco, ""},
}};

inline constexpr std::array<TLinhaRegra, 6> LinhasPistas = {{
    {tlTitulo, "Algumas pistas para começar"},
    {tlEspaco, ""},
    {tlItem,
     "- Dois números iguais separados por uma só célula (5 3 5): a do meio é sempre branca."},
    {tlItem, "- Dois números iguais lado a lado (5 5): qualquer outro 5 dessa linha ou coluna é "
             "preto."},
    {tlItem, "- À volta de uma célula preta, as quatro vizinhas são sempre brancas."},
    {tlEspaco, ""},
}};

// The example puzzle, one string a row: digits for the numbers, "B" for a black cell.
inline constexpr std::array<std::string_view, 4> ExemploValores = {"2213", "1233", "4142", "4311"};
inline constexpr std::array<std::string_view, 4> ExemploSolucao = {"WBWW", "WWWB", "BWWW", "WWBW"};

// The example as a 4 x 4 board: numbers, Solution from the example, every State csWhite.
std::unique_ptr<TOmbrixBoard> CriarTabuleiroExemplo();

} // namespace ombrix
