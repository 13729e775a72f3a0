// The generator's full output for a few seeds, pinned in files: any change that alters a puzzle
// or a counter shows here. Run with OMBRIX_ACTUALIZAR_GOLDEN=1 to rewrite the files after a
// deliberate change.
#include "Golden.h"
#include "logic/ficheiros/FicheiroObx.h"
#include "logic/geracao/Gerador.h"
#include "logic/motores/Procura.h"
#include "logic/tabuleiro/Tabuleiro.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace ombrix;

namespace {

// Runs the generator on a fixed table of cases and turns each outcome into one text, which goes to
// CompararComGolden under the case's name. The sign of Nivel picks between Gerar and
// GerarComDificuldade; Descrever then writes the result's fields, followed by the board's file
// text when there is a board. One TOmbrixGerador serves the whole table in order, so anything it
// carried from one call to the next would show in the later texts.
struct CasoGolden {
    const char* Nome;
    std::int32_t Tamanho;
    int Nivel; // -1 for Gerar
    std::uint64_t Semente;
};

std::string Descrever(const TOmbrixBoard* ABoard, const TOmbrixResultadoGeracao& R) {
    std::ostringstream texto;
    // Seventeen significant digits tell any two IEEE doubles apart; with the stream's default of
    // six, a small change in a fraction could go unseen.
    texto.precision(17);
    const TOmbrixMedidasDificuldade& m = R.Medidas;
    const TOmbrixSolverStats& s = R.EstatisticasSolver;
    // The labels and their order are part of the pinned text, so renaming or moving one changes
    // the files of all the cases.
    texto << "Sucesso=" << R.Sucesso << "\nSemente=" << R.Semente
          << "\nDificuldade=" << int(R.Dificuldade)
          << "\nDificuldadePedida=" << int(R.DificuldadePedida) << "\nRecurso=" << R.Recurso
          << "\nMedidas.ResolvidoPorLogica=" << m.ResolvidoPorLogica
          << "\nMedidas.JogadasLogica=" << m.JogadasLogica
          << "\nMedidas.JogadasPadroes=" << m.JogadasPadroes
          << "\nMedidas.JogadasConectividade=" << m.JogadasConectividade
          << "\nMedidas.FraccaoConectividade=" << m.FraccaoConectividade
          << "\nMedidas.FraccaoPorDecidir=" << m.FraccaoPorDecidir
          << "\nMedidas.NosProcura=" << m.NosProcura << "\nMedidas.Decisoes=" << m.Decisoes
          << "\nMedidas.Recuos=" << m.Recuos
          << "\nMedidas.ProfundidadeProcura=" << m.ProfundidadeProcura
          << "\nPuzzlesGerados=" << R.PuzzlesGerados << "\nTentativas=" << R.Tentativas
          << "\nTentativasPadrao=" << R.TentativasPadrao << "\nPretas=" << R.Pretas
          << "\nDensidade=" << R.Densidade << "\nNosTotais=" << R.NosTotais
          << "\nEstatisticasSolver.NosVisitados=" << s.NosVisitados
          << "\nEstatisticasSolver.Decisoes=" << s.Decisoes
          << "\nEstatisticasSolver.Recuos=" << s.Recuos
          << "\nEstatisticasSolver.Propagacoes=" << s.Propagacoes
          << "\nEstatisticasSolver.ProfundidadeMaxima=" << s.ProfundidadeMaxima
          << "\nEstatisticasSolver.SolucoesEncontradas=" << s.SolucoesEncontradas << "\n";
    // Without a board the text ends after the counters, so a failed generation can still be
    // described.
    if (ABoard) {
        // The first three bytes of the file text are left out, whatever they hold; substr would
        // throw on a text shorter than that.
        std::string obx = TextoFicheiroObx(*ABoard, R.Dificuldade).substr(3);
        // After an erase the next character sits at i, so the search resumes at i and not at i +
        // 1: of "\r\r\n" only "\n" remains.
        for (std::size_t i = obx.find('\r'); i != std::string::npos; i = obx.find('\r', i))
            obx.erase(i, 1);
        texto << obx;
    }
    return texto.str();
}

} // namespace

TEST(Golden, GeneratorOutputForFixedSeedsIsPinned) {
    const CasoGolden casos[] = {
        {"gerar-7-semente-1", 7, -1, 1},
        {"gerar-15-semente-2026", 15, -1, 2026},
        {"facil-9-semente-5", 9, odFacil, 5},
        {"medio-12-semente-3", 12, odMedio, 3},
        {"dificil-9-semente-42", 9, odDificil, 42},
        {"muito-dificil-15-semente-7", 15, odMuitoDificil, 7},
    };
    TOmbrixGerador gerador;
    for (const CasoGolden& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TOmbrixResultadoGeracao resultado;
        const auto board =
            caso.Nivel < 0
                ? gerador.Gerar(caso.Tamanho, caso.Semente, resultado)
                : gerador.GerarComDificuldade(caso.Tamanho, TOmbrixDificuldade(caso.Nivel),
                                              caso.Semente, resultado);
        CompararComGolden(caso.Nome, Descrever(board.get(), resultado));
    }
}
