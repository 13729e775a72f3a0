// ombrix-cli's standard output: each piece goes out whole, at once, and a failure says why.
#pragma once

#include "logic/sistema/Sistema.h"

#include <string_view>

namespace ombrix {

// Standard output could not be written; the message is whole, program name first.
class EOmbrixSaida : public EOmbrixSistema {
public:
    using EOmbrixSistema::EOmbrixSistema;
};

// Writes the whole text to standard output now. Raises EOmbrixSaida ("ombrix-cli: não foi possível
// escrever a saída: …") with the reason of the failed write itself.
void EscreverSaida(std::string_view ATexto);

} // namespace ombrix
