// libFuzzer target for the record of solved games: any input either reads to records whose
// values are within their bounds and which are written back and read again unchanged, or fails
// with EOmbrixFicheiro; anything else is a fault.
#include "logic/ficheiros/FicheiroObx.h"
#include "logic/jogo/Estatisticas.h"
#include "logic/jogo/FicheiroJogo.h"

#include <cstdint>
#include <cstdlib>

using namespace ombrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATamanho) {
    TEstatisticas lidas;
    try {
        lidas =
            TEstatisticas::Ler(std::string_view(reinterpret_cast<const char*>(AData), ATamanho));
    } catch (const EOmbrixFicheiro&) {
        return 0;
    }
    for (const TPartidaResolvida& p : lidas.Partidas())
        if (p.Milissegundos < 0 || p.Milissegundos > TempoMaximoJogo || p.Dicas < 0 ||
            p.Dicas > DicasMaximas || p.Tamanho < TamanhoMinimo || p.Tamanho > TamanhoMaximo)
            std::abort();
    if (TEstatisticas::Ler(lidas.Texto()).Texto() != lidas.Texto())
        std::abort();
    return 0;
}
