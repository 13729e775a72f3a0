/*
 * Turns errno values and exceptions into Portuguese text for the user. MotivoSistema returns a
 * fragment with no capital or full stop, to be set inside a longer sentence, and MensagemDeErro
 * returns a whole message, adding the full stop itself when it builds on such a fragment.
 */
#include "logic/sistema/Sistema.h"

#include "logic/sistema/Formatar.h"

#include <cerrno>
#include <new>
#include <system_error>

namespace ombrix {

std::string MotivoSistema(int AErro) {
    switch (AErro) {
    case ENOENT:
        return "o ficheiro ou a pasta não existe";
    // Codes that mean the same to the user share one text, so the text cannot be mapped back to a
    // single errno.
    case EACCES:
    case EPERM:
        return "sem permissão de acesso";
    case EISDIR:
        return "é uma pasta";
    case ENOTDIR:
        return "uma parte do caminho não é uma pasta";
    case ENOSPC:
        return "não há espaço no disco";
    case EDQUOT:
        return "a quota de disco do utilizador está esgotada";
    case EROFS:
        return "o disco só permite leitura";
    case EFBIG:
        return "o ficheiro excede o tamanho máximo permitido";
    case ENAMETOOLONG:
        return "o nome do ficheiro é demasiado comprido";
    case ELOOP:
        return "há demasiadas ligações simbólicas no caminho";
    case EEXIST:
        return "o ficheiro já existe";
    case EBUSY:
    case ETXTBSY:
        return "o ficheiro está ocupado";
    case EMFILE:
    case ENFILE:
        return "há demasiados ficheiros abertos";
    case ENOMEM:
        return "memória insuficiente";
    case EIO:
        return "erro de entrada/saída no disco";
    case EXDEV:
        return "o ficheiro está noutro disco";
    case EAGAIN:
        return "o ficheiro não está pronto para ser lido";
    case EINTR:
        return "a operação foi interrompida";
    case ENXIO:
    case ENODEV:
        return "o dispositivo não existe";
    case EINVAL:
        return "argumento inválido";
    case EOVERFLOW:
        return "o ficheiro é demasiado grande";
    case EPIPE:
        return "a saída foi fechada";
    case ESTALE:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
        return "a pasta de rede não responde";
    default:
        // Codes without a text of their own keep their number, so the cause can still be looked
        // up.
        return Formatar("erro do sistema n.º %d", AErro);
    }
}

std::string MensagemDeErro(const std::exception& AErro) {
    // Handled apart because the what() text of bad_alloc is left to the library and would not be
    // in Portuguese.
    if (dynamic_cast<const std::bad_alloc*>(&AErro))
        return "Memória insuficiente.";
    // std::filesystem::filesystem_error derives from system_error, so it comes through here too,
    // and its what() text with the paths is not shown.
    if (const auto* sistema = dynamic_cast<const std::system_error*>(&AErro))
        return MotivoSistema(sistema->code().value()) + ".";
    // Other exceptions must already carry a complete message, as it is returned unchanged.
    return AErro.what();
}

} // namespace ombrix
