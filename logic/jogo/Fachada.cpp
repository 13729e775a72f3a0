/*
 * Passes the windows' requests on to the generator, the logic engine and the file functions,
 * adding little of its own: the check of the player's black cells and a single exception type for
 * failed loads. The generator and the logic engine are made once and live as long as this object.
 * The boards are passed in by the caller, and none is kept here.
 */
#include "logic/jogo/Fachada.h"

#include "logic/motores/MotorLogico.h"
#include "logic/sistema/Sistema.h"

namespace ombrix {

TOmbrixDica TOmbrixEngine::Dica(const TOmbrixBoard& ABoard, const TFonteExplicacao& AExplicacao) {
    return DarDica(ABoard, *FMotorLogico, AExplicacao);
}

TOmbrixEngine::TOmbrixEngine()
    : FGerador(std::make_unique<TOmbrixGerador>()),
      FMotorLogico(std::make_unique<TOmbrixMotorLogico>()) {
    // Set once, here, so Dica hands DarDica an engine with this setting already on.
    FMotorLogico->SetRegistarJogadas(true);
}

std::unique_ptr<TOmbrixBoard> TOmbrixEngine::Gerar(std::int32_t ATamanho,
                                                   TOmbrixDificuldade ADificuldade,
                                                   TOmbrixResultadoGeracao& AResultado,
                                                   const TOmbrixCancelar& AShouldCancel) {
    return FGerador->GerarComDificuldade(ATamanho, ADificuldade, AResultado, AShouldCancel);
}

bool TOmbrixEngine::CelulaErrada(const TOmbrixBoard& ABoard, std::int32_t ARow,
                                 std::int32_t ACol) const {
    // A solution cell still left white is not an error, only unfinished; just a black cell over a
    // solution white counts.
    return ABoard.GetState(ARow, ACol) == csBlack && ABoard.GetSolution(ARow, ACol) == csWhite;
}

TOmbrixResultadoVerificacao TOmbrixEngine::Verificar(const TOmbrixBoard& ABoard) const {
    TOmbrixResultadoVerificacao resultado;
    for (std::int32_t r = 0; r < ABoard.Size(); ++r)
        for (std::int32_t c = 0; c < ABoard.Size(); ++c)
            resultado.PretasErradas += CelulaErrada(ABoard, r, c) ? 1 : 0;
    // No wrong black cell is not enough, since an untouched board has none either;
    // TabuleiroResolvido must agree too, and it is asked only when the count is zero.
    resultado.Resolvido = resultado.PretasErradas == 0 && TabuleiroResolvido(ABoard);
    return resultado;
}

void TOmbrixEngine::GuardarFicheiro(const TOmbrixBoard& ABoard, TOmbrixDificuldade ADificuldade,
                                    const std::string& AFicheiro,
                                    const TExtrasJogo* AExtras) const {
    EscreverFicheiroInteiro(AFicheiro, AExtras ? TextoJogoObx(ABoard, ADificuldade, *AExtras)
                                               : TextoFicheiroObx(ABoard, ADificuldade));
}

std::unique_ptr<TOmbrixBoard> TOmbrixEngine::CarregarFicheiro(const std::string& AFicheiro,
                                                              TOmbrixDificuldade& ADificuldade,
                                                              TExtrasJogo* AExtras) const {
    try {
        const std::string conteudo = LerFicheiroLimitado(AFicheiro, LimiteFicheiroTexto);
        auto board = LerFicheiroObx(conteudo, ADificuldade);
        // Read from the same contents as the puzzle, and after it, because the marks' grid needs
        // the board's side.
        if (AExtras)
            *AExtras = LerExtrasJogo(conteudo, board->Size());
        return board;
    } catch (const EOmbrixFicheiro&) {
        // Already the type callers expect, so it goes on unchanged; this handler must stay ahead
        // of the general one, which would wrap it again.
        throw;
    } catch (const std::exception& e) {
        // Failures of other kinds, such as one from reading the file, become EOmbrixFicheiro too,
        // so a caller has one type to catch.
        throw EOmbrixFicheiro(MensagemDeErro(e));
    }
}

} // namespace ombrix
