// libFuzzer target for a saved game's extra section and the game in progress taken back: any
// input either resumes a game whose time and hints are within their bounds and whose text resumes
// again to the same game, or fails with the reader's own exception; anything else (another
// exception, a crash, a sanitizer report) is a fault.
#include "logic/ficheiros/FicheiroObx.h"
#include "logic/jogo/Jogo.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace ombrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATamanho) {
    const std::string_view texto(reinterpret_cast<const char*>(AData), ATamanho);
    // The section alone, for a board of every side.
    for (const std::int32_t lado : {1, 5, 15}) {
        const TExtrasJogo extras = LerExtrasJogo(texto, lado);
        if (extras.TempoMs < 0 || extras.TempoMs > TempoMaximoJogo || extras.Dicas < 0 ||
            extras.Dicas > DicasMaximas ||
            (!extras.Marcas.empty() &&
             extras.Marcas.size() != static_cast<std::size_t>(lado * lado)))
            std::abort();
    }
    static TOmbrixEngine engine;
    TJogo jogo(engine);
    try {
        jogo.Retomar(texto);
    } catch (const EOmbrixFicheiro&) {
        return 0;
    }
    if (jogo.TempoJogado() < 0 || jogo.TempoJogado() > TempoMaximoJogo || jogo.DicasUsadas() < 0 ||
        jogo.DicasUsadas() > DicasMaximas)
        std::abort();
    // Kept again and taken back: the same game.
    const std::string emCurso = jogo.TextoEmCurso();
    TJogo outra(engine);
    outra.Retomar(emCurso);
    if (outra.TextoEmCurso() != emCurso)
        std::abort();
    return 0;
}
