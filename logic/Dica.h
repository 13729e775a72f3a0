// A hint: the earliest black cell of the logic engine's deduction that the player lacks, with
// the cells that force it and the sentence that explains it.
#pragma once

#include <cstdint>
#include <string>

struct TOmbrixDica {
    bool Encontrada = false;
    bool Explicada = false;
    std::int32_t Row = -1;
    std::int32_t Col = -1;
    std::int32_t RelacionadaRow = -1;
    std::int32_t RelacionadaCol = -1;
    std::int32_t OutraRow = -1;
    std::int32_t OutraCol = -1;
    std::string Frase;
};

// "linha R, coluna C", counted from 1.
std::string NomeCelula(std::int32_t ARow, std::int32_t ACol);
