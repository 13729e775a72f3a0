// A game session on the example puzzle, with a temporary folder for its files.
#pragma once

#include "logic/jogo/Jogo.h"

#include "PastaTemporaria.h"
#include "TabuleiroTeste.h"
#include "logic/tabuleiro/TextoRegras.h"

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
    TJogo Sessao{Engine};
};

} // namespace ombrix
