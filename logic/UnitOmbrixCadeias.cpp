#include "UnitOmbrixCadeias.h"

void TCadeiasPretas::Reiniciar(std::int32_t AN) {
    FLargura = AN + 2;
    const std::int32_t l = FLargura;
    FAnel = {-l, -l + 1, 1, l + 1, l, l - 1, -1, -l - 1};
    for (std::int32_t i = 0; i < l * l; ++i) {
        const std::int32_t r = i / l;
        const std::int32_t c = i % l;
        const bool moldura = r == 0 || c == 0 || r == l - 1 || c == l - 1;
        FPai[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(moldura ? 0 : i);
        FFechada[static_cast<std::size_t>(i)] = moldura ? 1 : 0;
    }
}

std::int16_t TCadeiasPretas::Encontrar(std::int16_t ANo) {
    while (FPai[static_cast<std::size_t>(ANo)] != ANo) {
        auto& pai = FPai[static_cast<std::size_t>(ANo)];
        pai = FPai[static_cast<std::size_t>(pai)];
        ANo = pai;
    }
    return ANo;
}

bool TCadeiasPretas::FechaCiclo(std::int32_t ARow, std::int32_t ACol) {
    const std::int32_t centro = (ARow + 1) * FLargura + ACol + 1;
    // The ring in order; consecutive closed cells are one stretch. Starting just after an open
    // cell, no stretch is split by the wrap.
    std::array<std::int16_t, 8> raiz{};
    std::size_t partida = 8;
    for (std::size_t k = 0; k < 8; ++k) {
        raiz[k] = Raiz(centro + FAnel[k]);
        if (raiz[k] < 0 && partida == 8)
            partida = (k + 1) % 8;
    }
    if (partida == 8)
        return false; // closed all round: a single stretch
    std::array<std::int16_t, 4> trechos{};
    std::size_t quantos = 0;
    bool dentro = false;
    for (std::size_t passo = 0; passo < 8; ++passo) {
        const std::int16_t r = raiz[(partida + passo) % 8];
        if (r < 0) {
            dentro = false;
            continue;
        }
        if (dentro)
            continue;
        dentro = true;
        for (std::size_t t = 0; t < quantos; ++t)
            if (trechos[t] == r)
                return true;
        trechos[quantos++] = r;
    }
    return false;
}

void TCadeiasPretas::Juntar(std::int32_t ARow, std::int32_t ACol) {
    const std::int32_t centro = (ARow + 1) * FLargura + ACol + 1;
    FFechada[static_cast<std::size_t>(centro)] = 1;
    const auto eu = Encontrar(static_cast<std::int16_t>(centro));
    for (const std::int32_t passo : FAnel) {
        const std::int16_t r = Raiz(centro + passo);
        if (r >= 0 && r != eu)
            FPai[static_cast<std::size_t>(r)] = eu;
    }
}
