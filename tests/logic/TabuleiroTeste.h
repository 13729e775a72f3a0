// Boards written as text for the tests, an independent brute-force solver to check against, and
// equal-number tables built the generator's way.
#pragma once

#include "logic/motores/NumerosIguais.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

// Rows separated by blanks or '/', one character a cell: '1'-'9', then 'a'-'f' for 10-15.
// The optional states use the same layout: 'W' white, 'B' black, '.' undecided.
std::unique_ptr<TOmbrixBoard> TabuleiroDeTexto(std::string_view AValores,
                                               std::string_view AEstados = {});

// The numbers with the given shading as their solution, every cell white: a puzzle to play.
std::unique_ptr<TOmbrixBoard> PuzzleDeTexto(std::string_view AValores, std::string_view ASolucao);

// The states written back in that layout, rows separated by '/'.
std::string EstadosDe(const TOmbrixBoard& ABoard);

// Sets every State from the layout above.
void DefinirEstados(TOmbrixBoard& ABoard, std::string_view AEstados);

// Every complete shading of the board's numbers that obeys the three rules, found by plain
// enumeration with pruning; each solution written as by EstadosDe. Stops after ALimite.
std::vector<std::string> SolucoesPorForcaBruta(const TOmbrixBoard& ABoard, std::size_t ALimite);

// The board's equal-number tables built cell by cell, as the generator builds them (numbers 0-15).
TNumerosIguais IguaisCelulaACelula(const TOmbrixBoard& ABoard);

} // namespace ombrix
