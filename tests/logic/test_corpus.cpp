// Every board of the corpus through the search, the logic engine and the validator, which must
// agree with each other and with plain enumeration.
#include "logic/motores/Procura.h"

#include "TabuleiroTeste.h"
#include "logic/tabuleiro/Validador.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace ombrix;

namespace {

// The three fields are split at blanks, so Valores is a single token: anything after a space
// inside the board text would be left out.
struct EntradaCorpus {
    std::string Nome;
    std::string Esperado; // "0", "1" or "2+"
    std::string Valores;
};

// A file that cannot be opened gives an empty list rather than an error, so the caller has to
// check the size.
std::vector<EntradaCorpus> LerCorpus() {
    std::ifstream ficheiro(OMBRIX_FIXTURES "/corpus.txt");
    std::vector<EntradaCorpus> entradas;
    std::string linha;
    while (std::getline(ficheiro, linha)) {
        if (linha.empty() || linha[0] == '#')
            continue;
        std::istringstream campos(linha);
        EntradaCorpus entrada;
        campos >> entrada.Nome >> entrada.Esperado >> entrada.Valores;
        entradas.push_back(entrada);
    }
    return entradas;
}

} // namespace

TEST(Corpus, SearchEngineAndValidatorAgree) {
    const std::vector<EntradaCorpus> corpus = LerCorpus();
    // Without this floor an empty list would run the loop zero times and the test would pass
    // having checked nothing.
    ASSERT_GE(corpus.size(), 10u);
    for (const EntradaCorpus& entrada : corpus) {
        SCOPED_TRACE(entrada.Nome);
        const auto board = TabuleiroDeTexto(entrada.Valores);
        board->LimparParaMotor();
        // Two is enough to tell none, one and several apart: a board with five solutions stops at
        // two and counts as "2+".
        const std::vector<std::string> enumeradas = SolucoesPorForcaBruta(*board, 2);
        const std::string contagem =
            enumeradas.size() >= 2 ? "2+" : std::to_string(enumeradas.size());
        // Ends the whole test, since the checks below take the enumeration as the truth.
        ASSERT_EQ(contagem, entrada.Esperado) << "the corpus entry is wrong";

        TOmbrixMotorProcura procura;
        EXPECT_EQ(procura.ContarSolucoes(*board, 2), static_cast<std::int32_t>(enumeradas.size()));
        EXPECT_FALSE(procura.Desistiu());

        if (enumeradas.size() == 1) {
            auto solucao = board->Clone();
            for (std::int32_t r = 0; r < board->Size(); ++r)
                for (std::int32_t c = 0; c < board->Size(); ++c)
                    solucao->SetState(r, c, procura.SolucaoEncontrada(r, c));
            EXPECT_EQ(EstadosDe(*solucao), enumeradas.front());
            EXPECT_TRUE(TabuleiroResolvido(*solucao));
        }

        // The rules write into a copy, so board keeps the state the solutions were enumerated
        // from.
        auto trabalho = board->Clone();
        TOmbrixMotorLogico motor;
        const TResultadoLogico resultado = motor.Aplicar(*trabalho, true);
        if (resultado == rlResolvido) {
            EXPECT_TRUE(TabuleiroResolvido(*trabalho));
            EXPECT_EQ(enumeradas.size(), 1u) << "the rules solved a board that is not unique";
            if (!enumeradas.empty()) {
                EXPECT_EQ(EstadosDe(*trabalho), enumeradas.front());
            }
        }
        if (enumeradas.empty()) {
            EXPECT_NE(resultado, rlResolvido);
        }
        // The rules are sound: whatever they decided is part of every solution.
        const std::string parcial = EstadosDe(*trabalho);
        // With two solutions both are compared, so a cell where they differ must still be '.': B
        // in one and W in the other would make either colour fail. With none, a contradiction is a
        // valid result.
        for (const std::string& s : enumeradas) {
            EXPECT_NE(resultado, rlContradicao);
            for (std::size_t i = 0; i < s.size(); ++i) {
                if (parcial[i] != '.') {
                    EXPECT_EQ(parcial[i], s[i]) << "cell " << i;
                }
            }
        }
    }
}
