// libFuzzer target for the picture reader: any input gives a reading or a reason, never an
// exception of the image library, a crash or a sanitizer report; a reading has a grid of 5 to 15
// cells a side, one reading a cell, and a picture within the sizes the reader takes.
#include "foto/LerFoto.h"

#include <cstdint>
#include <cstdlib>

using namespace ombrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATamanho) {
    const TFotoLida foto =
        LerFoto(std::string_view(reinterpret_cast<const char*>(AData), ATamanho));
    if (!foto.Lida())
        return 0; // refused, with its reason
    if (foto.Tamanho < TamanhoMinimoFoto || foto.Tamanho > TamanhoMaximoFoto ||
        foto.Celulas.size() != static_cast<std::size_t>(foto.Tamanho * foto.Tamanho) ||
        foto.Largura < LadoMinimoFoto || foto.Altura < LadoMinimoFoto ||
        static_cast<std::uint64_t>(foto.Largura) * static_cast<std::uint64_t>(foto.Altura) >
            PixeisMaximosFoto)
        std::abort();
    return 0;
}
