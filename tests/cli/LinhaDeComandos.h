// ombrix-cli run as a user would, in a fresh folder: arguments in; stdout, stderr and the exit
// code out.
#pragma once

#include "logic/jogo/Fachada.h"
#include "logic/tabuleiro/TextoRegras.h"

#include "PastaTemporaria.h"
#include "Processo.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ombrix {

struct Execucao {
    int Codigo = -1;
    std::string Saida;
    std::string Erro;
};

class LinhaDeComandos : public PastaTemporaria {
protected:
    // Arguments are the test's own, quoted for the shell; APrefixo runs before the program in
    // the same shell (a limit, an environment) and ARedirecao follows it (where stdout goes).
    Execucao Correr(const std::vector<std::string>& AArgumentos, const std::string& APrefixo = "",
                    const std::string& ARedirecao = "") const {
        std::string comando = APrefixo + " '" + OMBRIX_CLI + "'";
        for (const std::string& argumento : AArgumentos)
            comando += " '" + argumento + "'";
        const std::filesystem::path erro = Pasta / "stderr.txt";
        comando += " 2>'" + erro.string() + "' " + ARedirecao;
        const TExecucao processo = CorrerComando(comando);
        Execucao execucao;
        execucao.Codigo = processo.Codigo;
        execucao.Saida = processo.Saida;
        execucao.Erro = LerTudo(erro);
        return execucao;
    }

    std::string Exemplo() const {
        const std::filesystem::path caminho = Pasta / "exemplo.obx";
        TOmbrixEngine().GuardarFicheiro(*CriarTabuleiroExemplo(), odFacil, caminho.string());
        return caminho.string();
    }
};

} // namespace ombrix
