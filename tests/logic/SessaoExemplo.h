// A game session on the example puzzle, with a temporary folder for its files.
#pragma once

#include "logic/Jogo.h"

#include "PastaTemporaria.h"
#include "TabuleiroTeste.h"
#include "logic/TextoRegras.h"

#include <string>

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
