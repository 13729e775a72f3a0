// A game session on the example puzzle, with a temporary folder for its files.
#pragma once

#include "logic/jogo/Jogo.h"

#include "PastaTemporaria.h"
#include "TabuleiroTeste.h"
#include "logic/tabuleiro/TextoRegras.h"

#include <cstdint>
#include <string>

namespace ombrix {

class SessaoExemplo : public PastaTemporaria {
protected:
    void SetUp() override {
        PastaTemporaria::SetUp();
        Sessao.Adoptar(CriarTabuleiroExemplo(), odFacil);
    }

    std::string Estados() const { return EstadosDe(*Sessao.Board()); }

    TOmbrixEngine Engine;
    std::int64_t Agora = 0; // the session's clock reads this, in milliseconds
    TJogo Sessao{Engine, nullptr, [this] { return Agora; }};
};

} // namespace ombrix
