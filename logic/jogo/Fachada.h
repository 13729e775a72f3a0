// The one object through which the windows reach the puzzle logic: generation, verification of
// the player's shading, hints, and the .obx puzzle file.
#pragma once

#include "logic/analise/Dica.h"
#include "logic/ficheiros/FicheiroObx.h"
#include "logic/geracao/Gerador.h"
#include "logic/jogo/FicheiroJogo.h"
#include "logic/motores/Procura.h"
#include "logic/tabuleiro/Tabuleiro.h"
#include "logic/tabuleiro/Validador.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ombrix {

struct TOmbrixResultadoVerificacao {
    std::int32_t PretasErradas = 0;
    bool Resolvido = false;
};

class TOmbrixEngine {
public:
    TOmbrixEngine();
    TOmbrixEngine(const TOmbrixEngine&) = delete;
    TOmbrixEngine& operator=(const TOmbrixEngine&) = delete;

    // A puzzle of the level from a fresh seed, or nothing when the budget ran out.
    std::unique_ptr<TOmbrixBoard> Gerar(std::int32_t ATamanho, TOmbrixDificuldade ADificuldade,
                                        TOmbrixResultadoGeracao& AResultado,
                                        const TOmbrixCancelar& AShouldCancel = {});

    // Black on the player's board where the solution is white.
    bool CelulaErrada(const TOmbrixBoard& ABoard, std::int32_t ARow, std::int32_t ACol) const;
    TOmbrixResultadoVerificacao Verificar(const TOmbrixBoard& ABoard) const;

    // The earliest black cell of the deduction that the player lacks, explained; ABoard is read
    // only. AExplicacao gives the puzzle's explained solution where the rules stall.
    TOmbrixDica Dica(const TOmbrixBoard& ABoard, const TFonteExplicacao& AExplicacao = {});

    // Replaces the file whole or not at all (EscreverFicheiroInteiro); reads at most
    // LimiteFicheiroTexto bytes of a regular file. AFicheiro is the path's bytes.
    // With AExtras, the game's marks, time and hints are written after the puzzle (when it has
    // a mark) and read back from there.
    void GuardarFicheiro(const TOmbrixBoard& ABoard, TOmbrixDificuldade ADificuldade,
                         const std::string& AFicheiro, const TExtrasJogo* AExtras = nullptr) const;
    std::unique_ptr<TOmbrixBoard> CarregarFicheiro(const std::string& AFicheiro,
                                                   TOmbrixDificuldade& ADificuldade,
                                                   TExtrasJogo* AExtras = nullptr) const;

    TOmbrixGerador& Gerador() { return *FGerador; }

private:
    std::unique_ptr<TOmbrixGerador> FGerador;
    std::unique_ptr<TOmbrixMotorLogico> FMotorLogico;
};

} // namespace ombrix
