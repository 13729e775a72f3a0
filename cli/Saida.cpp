/*
 * Writes straight to the descriptor with no buffer between, so a failure shows at once with its
 * own errno.
 */
#include "cli/Saida.h"

#include <unistd.h>

#include <cerrno>

namespace ombrix {

void EscreverSaida(std::string_view ATexto) {
    while (!ATexto.empty()) {
        const ssize_t escritos = ::write(STDOUT_FILENO, ATexto.data(), ATexto.size());
        if (escritos < 0 && errno == EINTR)
            continue;
        if (escritos < 0) {
            const std::string motivo =
                errno == EBADF ? "a saída padrão está fechada" : MotivoSistema(errno);
            throw EOmbrixSaida("ombrix-cli: não foi possível escrever a saída: " + motivo + ".");
        }
        // write may take only part of the text; the loop sends the rest.
        ATexto.remove_prefix(static_cast<std::size_t>(escritos));
    }
}

} // namespace ombrix
